#pragma once

#include <cstdint>

namespace cramer {

// Keys that give no character of their own.
enum class SpecialKey : std::uint8_t {
    none,
    up, down, right, left,
    home, end, insert, del, pageUp, pageDown,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    other,  // a complete escape sequence this program has no name for
};

// One whole keystroke: either a character (a code point, or a raw byte
// that was no valid UTF-8) or a special key.
struct KeyPress {
    char32_t character = 0;
    SpecialKey special = SpecialKey::none;
    bool alt = false;  // the key came behind Esc, as terminals send Alt+key
    unsigned code = 0;  // the platform's own code for a special key, where it has one
};

}  // namespace cramer
