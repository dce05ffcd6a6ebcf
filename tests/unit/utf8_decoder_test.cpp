// The first character of some bytes, read as UTF-8: the ends of each
// length, and each way a start can be broken or cut.
#include <gtest/gtest.h>

#include <string>

#include "text/utf8_decoder.hpp"

namespace utf8_decoder_test {

namespace {

using Form = cramer::Utf8Decoding::Form;

TEST(Utf8Decoder, FirstCharacter) {
    const struct {
        std::string bytes;
        Form form;
        std::size_t length;
        char32_t value;  // when valid
    } cases[] = {
        {"A", Form::valid, 1, U'A'},
        {std::string(1, '\0'), Form::valid, 1, 0},
        {"\x7F", Form::valid, 1, 0x7F},
        {"\xC2\x80", Form::valid, 2, 0x80},  // the first of two bytes
        {"\xDF\xBF", Form::valid, 2, 0x7FF},
        {"\xE0\xA0\x80", Form::valid, 3, 0x800},  // the first of three
        {"\xE2\x88\x92"
         "3",
         Form::valid, 3, 0x2212},                  // "−3": the minus sign only
        {"\xED\x9F\xBF", Form::valid, 3, 0xD7FF},  // just below the surrogates
        {"\xEF\xBF\xBF", Form::valid, 3, 0xFFFF},
        {"\xF0\x90\x80\x80", Form::valid, 4, 0x10000},
        {"\xF4\x8F\xBF\xBF", Form::valid, 4, 0x10FFFF},
        {"\x80", Form::broken, 1, 0},      // a stray continuation byte
        {"\xC0\x80", Form::broken, 1, 0},  // overlong
        {"\xC1\xBF", Form::broken, 1, 0},
        {"\xE0\x9F\xBF", Form::broken, 1, 0},      // overlong three
        {"\xF0\x8F\xBF\xBF", Form::broken, 1, 0},  // overlong four
        {"\xED\xA0\x80", Form::broken, 1, 0},      // a surrogate
        {"\xF4\x90\x80\x80", Form::broken, 1, 0},  // past U+10FFFF
        {"\xF5\x80\x80\x80", Form::broken, 1, 0},
        {"\xFF", Form::broken, 1, 0},
        {"\xC2"
         "A",
         Form::broken, 1, 0},             // a start, then not a continuation
        {"\xC2", Form::truncated, 1, 0},  // the other bytes not there
        {"\xE2\x88", Form::truncated, 2, 0},
        {"\xF0\x90\x80", Form::truncated, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const cramer::Utf8Decoding decoded = cramer::decodeUtf8(c.bytes);
        EXPECT_EQ(decoded.form, c.form);
        EXPECT_EQ(decoded.length, c.length);
        if (c.form == Form::valid) {
            EXPECT_EQ(decoded.value, c.value);
        }
    }
}

}  // namespace

}  // namespace utf8_decoder_test
