#include "console/key_decoder.hpp"

#include "text/utf8_decoder.hpp"

namespace cramer {
namespace {

constexpr unsigned char escape = 0x1b;
// Longer than any sequence a terminal sends for one key; past it the
// bytes are taken as one unknown key instead of waiting for more.
constexpr std::size_t longestSequence = 32;

unsigned char byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

KeyDecoding incomplete() { return KeyDecoding{}; }

KeyDecoding character(std::size_t length, char32_t value) {
    return {true, length, KeyPress{value}};
}

KeyDecoding special(std::size_t length, SpecialKey key) {
    return {true, length, KeyPress{0, key}};
}

// The key named by "ESC [ n ~".
SpecialKey tildeKey(unsigned number) {
    switch (number) {
        case 1: case 7: return SpecialKey::home;
        case 2: return SpecialKey::insert;
        case 3: return SpecialKey::del;
        case 4: case 8: return SpecialKey::end;
        case 5: return SpecialKey::pageUp;
        case 6: return SpecialKey::pageDown;
        case 11: return SpecialKey::f1;
        case 12: return SpecialKey::f2;
        case 13: return SpecialKey::f3;
        case 14: return SpecialKey::f4;
        case 15: return SpecialKey::f5;
        case 17: return SpecialKey::f6;
        case 18: return SpecialKey::f7;
        case 19: return SpecialKey::f8;
        case 20: return SpecialKey::f9;
        case 21: return SpecialKey::f10;
        case 23: return SpecialKey::f11;
        case 24: return SpecialKey::f12;
        default: return SpecialKey::other;
    }
}

// The key named by the final letter of "ESC [ ... X" or "ESC O X".
SpecialKey letterKey(unsigned char letter) {
    switch (letter) {
        case 'A': return SpecialKey::up;
        case 'B': return SpecialKey::down;
        case 'C': return SpecialKey::right;
        case 'D': return SpecialKey::left;
        case 'H': return SpecialKey::home;
        case 'F': return SpecialKey::end;
        case 'P': return SpecialKey::f1;
        case 'Q': return SpecialKey::f2;
        case 'R': return SpecialKey::f3;
        case 'S': return SpecialKey::f4;
        default: return SpecialKey::other;
    }
}

// The Linux console sends F1 to F5 as "ESC [ [ A" to "ESC [ [ E".
KeyDecoding linuxFunctionKey(std::string_view bytes, bool quiet) {
    if (bytes.size() < 4) {
        return quiet ? special(bytes.size(), SpecialKey::other) : incomplete();
    }
    const unsigned char letter = byteAt(bytes, 3);
    const bool known = letter >= 'A' && letter <= 'E';
    return special(4, known ? static_cast<SpecialKey>(static_cast<unsigned>(SpecialKey::f1) +
                                                      (letter - 'A'))
                            : SpecialKey::other);
}

// "ESC [", then parameter bytes, intermediate bytes and one final byte.
KeyDecoding controlSequence(std::string_view bytes, bool quiet) {
    if (bytes.size() > 2 && byteAt(bytes, 2) == '[') {
        return linuxFunctionKey(bytes, quiet);
    }
    unsigned firstNumber = 0;
    bool inFirstNumber = true;
    for (std::size_t i = 2; i < bytes.size() && i < longestSequence; ++i) {
        const unsigned char b = byteAt(bytes, i);
        if (b >= '0' && b <= '9') {
            if (inFirstNumber && firstNumber < 1000) {
                firstNumber = firstNumber * 10 + (b - '0');
            }
        } else if (b >= 0x20 && b <= 0x3f) {
            inFirstNumber = false;  // ';' and the rest end the first parameter
        } else if (b >= 0x40 && b <= 0x7e) {
            return special(i + 1, b == '~' ? tildeKey(firstNumber) : letterKey(b));
        } else {
            return special(i, SpecialKey::other);  // broken off by a stray byte
        }
    }
    if (quiet || bytes.size() >= longestSequence) {
        return special(bytes.size() < longestSequence ? bytes.size() : longestSequence,
                       SpecialKey::other);
    }
    return incomplete();
}

KeyDecoding utf8Character(std::string_view bytes, bool quiet) {
    const Utf8Decoding decoded = decodeUtf8(bytes);
    switch (decoded.form) {
        case Utf8Decoding::Form::valid:
            return character(decoded.length, decoded.value);
        case Utf8Decoding::Form::truncated:
            if (!quiet) {
                return incomplete();
            }
            break;
        case Utf8Decoding::Form::broken:
            break;  // not UTF-8, or cut short: what came so far is one key
    }
    return character(decoded.length, byteAt(bytes, 0));
}

KeyDecoding plainKey(std::string_view bytes, bool quiet) {
    const unsigned char first = byteAt(bytes, 0);
    if (first < 0x80) {
        return character(1, first);
    }
    return utf8Character(bytes, quiet);
}

KeyDecoding escapeSequence(std::string_view bytes, bool quiet) {
    if (bytes.size() == 1) {
        return quiet ? character(1, escape) : incomplete();
    }
    const unsigned char second = byteAt(bytes, 1);
    if (second == escape) {
        return character(1, escape);  // Esc pressed twice: the first is a key
    }
    if ((second == '[' || second == 'O') && (bytes.size() > 2 || !quiet)) {
        if (second == '[') {
            return controlSequence(bytes, quiet);
        }
        if (bytes.size() == 2) {
            return incomplete();
        }
        return special(3, letterKey(byteAt(bytes, 2)));
    }
    // Esc and then a key: how terminals send that key with Alt held.
    KeyDecoding rest = plainKey(bytes.substr(1), quiet);
    if (rest.complete) {
        rest.length += 1;
        rest.key.alt = true;
    }
    return rest;
}

}  // namespace

KeyDecoding decodeKey(std::string_view bytes, bool quiet) {
    if (bytes.empty()) {
        return incomplete();
    }
    if (byteAt(bytes, 0) == escape) {
        return escapeSequence(bytes, quiet);
    }
    return plainKey(bytes, quiet);
}

}  // namespace cramer
