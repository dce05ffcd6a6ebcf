#include <gtest/gtest.h>

#include <string>

#include "console/key_decoder.hpp"

namespace key_decoder_test {

namespace {

struct Case {
    std::string bytes;
    bool quiet;
    std::size_t length;  // 0: not yet, more bytes may belong to the keystroke
};

TEST(KeystrokeLength, KeystrokesTable) {
    const Case cases[] = {
        {"a", false, 1},
        {"\x03", false, 1},          // Ctrl+C
        {"\x1a", false, 1},          // Ctrl+Z
        {"ab", false, 1},            // one key at a time
        {"\xc3\xa9", false, 2},      // é
        {"\xe2\x82\xac", false, 3},  // €
        {"\xf0\x9f\x98\x80", false, 4},
        {"\xc3", false, 0},  // more to come
        {"\xc3", true, 1},   // it did not come
        {"\xe2\x82", true, 2},
        {"\xf0\x9f\x98", false, 0},  // in pieces
        {"\xc3"
         "A",
         false, 1},                  // broken off
        {"\xe0\x80\x80", false, 1},  // overlong
        {"\xed\xa0\x80", false, 1},  // surrogate
        // The edges of each lead's second-byte range: overlong forms,
        // surrogates and code points past U+10FFFF are cut short.
        {"\xe0\x9f\xbf", false, 1},  // overlong U+07FF
        {"\xe0\xa0\x80", false, 3},
        {"\xed\x9f\xbf", false, 3},      // last before the surrogates
        {"\xf0\x8f\xbf\xbf", false, 1},  // overlong U+FFFF
        {"\xf0\x90\x80\x80", false, 4},
        {"\xf1\x80\x80\x80", false, 4},
        {"\xf4\x8f\xbf\xbf", false, 4},  // U+10FFFF
        {"\xf4\x90\x80\x80", false, 1},  // past U+10FFFF
        {"\xff", false, 1},
        {"\x1b", false, 0},        // Esc or a sequence?
        {"\x1b", true, 1},         // lone Esc
        {"\x1b\x1b[A", false, 1},  // Esc pressed twice
        {"\x1b[A", false, 3},      // the arrows
        {"\x1b[B", false, 3},
        {"\x1b[C", false, 3},
        {"\x1b[D", false, 3},
        {"\x1b[Aq", false, 3},
        {"\x1b[1;5C", false, 6},  // Ctrl+Right
        {"\x1bOA", false, 3},     // application mode
        {"\x1bOP", false, 3},     // F1
        {"\x1bOH", false, 3},     // Home
        {"\x1b[H", false, 3},
        {"\x1b[F", false, 3},
        {"\x1b[2~", false, 4},  // Insert, Delete, Page Up and Down
        {"\x1b[3~", false, 4},
        {"\x1b[5~", false, 4},
        {"\x1b[6~", false, 4},
        {"\x1b[15~", false, 5},    // F5
        {"\x1b[24;2~", false, 7},  // Shift+F12
        {"\x1b[[A", false, 4},     // Linux console F1
        {"\x1b[[E", false, 4},
        {"\x1b[[", false, 0},
        {"\x1b[[", true, 3},
        {"\x1b[99~", false, 5},
        {"\x1b[Z", false, 3},  // Shift+Tab
        // The edges of the byte ranges: parameters and intermediates from
        // ' ' to '?', a final byte from '@' to '~', any other byte stray.
        {"\x1b[ ?@", false, 5},
        {"\x1b[1\x01", false, 3},  // cut by a stray byte
        {"\x1b[1\x1f", false, 3},
        {"\x1b[1\x7f", false, 3},
        {"\x1b[", false, 0},  // in pieces
        {"\x1b[1;", false, 0},
        {"\x1b[1;", true, 4},
        // The longest sequence waited for is 32 bytes.
        {"\x1b[" + std::string(29, '1'), false, 0},
        {"\x1b[" + std::string(29, '1') + "A", false, 32},
        {"\x1b[" + std::string(30, '1'), false, 32},
        {"\x1b[" + std::string(40, '1'), false, 32},
        {"\x1bO", false, 0},
        {"\x1b[", true, 2},          // Alt+[
        {"\x1bx", false, 2},         // Alt+x
        {"\x1b\xc3\xa9", false, 3},  // Alt+é
        {"\x1b\xc3", false, 0},
        {"\x1b\xc3", true, 2},
        {"", false, 0},
        {"", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes) + (c.quiet ? " quiet" : ""));
        const cramer::KeystrokeLength d = cramer::keystrokeLength(c.bytes, c.quiet);
        EXPECT_EQ(d.complete, c.length != 0);
        EXPECT_EQ(d.length, c.length);
    }
}

}  // namespace

}  // namespace key_decoder_test
