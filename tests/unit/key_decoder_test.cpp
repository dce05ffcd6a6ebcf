#include <gtest/gtest.h>

#include <string>

#include "console/key_decoder.hpp"

namespace {

using cramer::SpecialKey;

struct Case {
    std::string bytes;
    bool quiet;
    std::size_t length;  // 0: incomplete
    char32_t character;
    SpecialKey special;
    bool alt;
};

TEST(DecodeKey, KeystrokesTable) {
    const SpecialKey none = SpecialKey::none;
    const Case cases[] = {
        {"a", false, 1, U'a', none, false},
        {"\x03", false, 1, 3, none, false},                 // Ctrl+C
        {"\x1a", false, 1, 0x1a, none, false},              // Ctrl+Z
        {"ab", false, 1, U'a', none, false},                // one key at a time
        {"\xc3\xa9", false, 2, 0xe9, none, false},          // é
        {"\xe2\x82\xac", false, 3, 0x20ac, none, false},    // €
        {"\xf0\x9f\x98\x80", false, 4, 0x1f600, none, false},
        {"\xc3", false, 0, 0, none, false},                 // more to come
        {"\xc3", true, 1, 0xc3, none, false},               // it did not come
        {"\xe2\x82", true, 2, 0xe2, none, false},
        {"\xc3" "A", false, 1, 0xc3, none, false},          // broken off
        {"\xe0\x80\x80", false, 1, 0xe0, none, false},      // overlong
        {"\xed\xa0\x80", false, 1, 0xed, none, false},      // surrogate
        // The edges of each lead's second-byte range: overlong forms,
        // surrogates and code points past U+10FFFF are cut short.
        {"\xe0\x9f\xbf", false, 1, 0xe0, none, false},      // overlong U+07FF
        {"\xe0\xa0\x80", false, 3, 0x800, none, false},
        {"\xed\x9f\xbf", false, 3, 0xd7ff, none, false},    // last before the surrogates
        {"\xf0\x8f\xbf\xbf", false, 1, 0xf0, none, false}, // overlong U+FFFF
        {"\xf0\x90\x80\x80", false, 4, 0x10000, none, false},
        {"\xf1\x80\x80\x80", false, 4, 0x40000, none, false},
        {"\xf4\x8f\xbf\xbf", false, 4, 0x10ffff, none, false},
        {"\xf4\x90\x80\x80", false, 1, 0xf4, none, false}, // past U+10FFFF
        {"\xff", false, 1, 0xff, none, false},
        {"\x1b", false, 0, 0, none, false},                 // Esc or a sequence?
        {"\x1b", true, 1, 0x1b, none, false},               // lone Esc
        {"\x1b\x1b[A", false, 1, 0x1b, none, false},
        {"\x1b[A", false, 3, 0, SpecialKey::up, false},
        {"\x1b[B", false, 3, 0, SpecialKey::down, false},
        {"\x1b[C", false, 3, 0, SpecialKey::right, false},
        {"\x1b[D", false, 3, 0, SpecialKey::left, false},
        {"\x1b[Aq", false, 3, 0, SpecialKey::up, false},
        {"\x1b[1;5C", false, 6, 0, SpecialKey::right, false},  // Ctrl+Right
        {"\x1bOA", false, 3, 0, SpecialKey::up, false},        // application mode
        {"\x1bOP", false, 3, 0, SpecialKey::f1, false},
        {"\x1bOH", false, 3, 0, SpecialKey::home, false},
        {"\x1b[H", false, 3, 0, SpecialKey::home, false},
        {"\x1b[F", false, 3, 0, SpecialKey::end, false},
        {"\x1b[2~", false, 4, 0, SpecialKey::insert, false},
        {"\x1b[3~", false, 4, 0, SpecialKey::del, false},
        {"\x1b[5~", false, 4, 0, SpecialKey::pageUp, false},
        {"\x1b[6~", false, 4, 0, SpecialKey::pageDown, false},
        {"\x1b[15~", false, 5, 0, SpecialKey::f5, false},
        {"\x1b[24;2~", false, 7, 0, SpecialKey::f12, false},
        {"\x1b[[A", false, 4, 0, SpecialKey::f1, false},       // Linux console
        {"\x1b[[E", false, 4, 0, SpecialKey::f5, false},
        {"\x1b[99~", false, 5, 0, SpecialKey::other, false},
        {"\x1b[Z", false, 3, 0, SpecialKey::other, false},     // Shift+Tab
        {"\x1b[1\x01", false, 3, 0, SpecialKey::other, false}, // cut by a stray byte
        {"\x1b[", false, 0, 0, none, false},
        {"\x1b[1;", false, 0, 0, none, false},
        {"\x1b[1;", true, 4, 0, SpecialKey::other, false},
        {"\x1b[" + std::string(40, '1'), false, 32, 0, SpecialKey::other, false},
        {"\x1bO", false, 0, 0, none, false},
        {"\x1b[", true, 2, U'[', none, true},                  // Alt+[
        {"\x1bx", false, 2, U'x', none, true},                 // Alt+x
        {"\x1b\xc3\xa9", false, 3, 0xe9, none, true},          // Alt+é
        {"", true, 0, 0, none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes) + (c.quiet ? " quiet" : ""));
        const cramer::KeyDecoding d = cramer::decodeKey(c.bytes, c.quiet);
        EXPECT_EQ(d.complete, c.length != 0);
        EXPECT_EQ(d.length, c.length);
        EXPECT_EQ(static_cast<unsigned>(d.key.character), static_cast<unsigned>(c.character));
        EXPECT_EQ(d.key.special, c.special);
        EXPECT_EQ(d.key.alt, c.alt);
    }
}

}  // namespace
