#include "console/key_decoder.hpp"

#include "text/utf8_decoder.hpp"

namespace cramer {
namespace {

constexpr unsigned char escape = 0x1b;
// Longer than any sequence a terminal sends for one key; past it the
// bytes are taken as one keystroke instead of waiting for more.
constexpr std::size_t longestSequence = 32;

unsigned char byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

constexpr KeystrokeLength notYet{};

constexpr KeystrokeLength complete(std::size_t length) { return {true, length}; }

// What came so far, when it is quiet; else wait for more.
KeystrokeLength asItStands(std::string_view bytes, bool quiet) {
    return quiet ? complete(bytes.size()) : notYet;
}

// The Linux console sends F1 to F5 as "ESC [ [ A" to "ESC [ [ E".
KeystrokeLength linuxFunctionKey(std::string_view bytes, bool quiet) {
    return bytes.size() < 4 ? asItStands(bytes, quiet) : complete(4);
}

// "ESC [", then parameter bytes, intermediate bytes and one final byte.
KeystrokeLength controlSequence(std::string_view bytes, bool quiet) {
    if (bytes.size() > 2 && byteAt(bytes, 2) == '[') {
        return linuxFunctionKey(bytes, quiet);
    }
    for (std::size_t i = 2; i < bytes.size() && i < longestSequence; ++i) {
        const unsigned char b = byteAt(bytes, i);
        if (b >= 0x40 && b <= 0x7e) {
            return complete(i + 1);  // the final byte
        }
        if (b < 0x20 || b > 0x3f) {
            return complete(i);  // broken off by a stray byte
        }
    }
    if (bytes.size() >= longestSequence) {
        return complete(longestSequence);
    }
    return asItStands(bytes, quiet);
}

KeystrokeLength plainKey(std::string_view bytes, bool quiet) {
    if (byteAt(bytes, 0) < 0x80) {
        return complete(1);
    }
    const Utf8Decoding decoded = decodeUtf8(bytes);
    if (decoded.form == Utf8Decoding::Form::truncated && !quiet) {
        return notYet;
    }
    // Valid; or not UTF-8, or cut short: what came so far is one key.
    return complete(decoded.length);
}

KeystrokeLength escapeSequence(std::string_view bytes, bool quiet) {
    if (bytes.size() == 1) {
        return asItStands(bytes, quiet);
    }
    const unsigned char second = byteAt(bytes, 1);
    if (second == escape) {
        return complete(1);  // Esc pressed twice: the first is a key
    }
    if ((second == '[' || second == 'O') && (bytes.size() > 2 || !quiet)) {
        if (second == '[') {
            return controlSequence(bytes, quiet);
        }
        return bytes.size() == 2 ? notYet : complete(3);  // "ESC O X"
    }
    // Esc and then a key: how terminals send that key with Alt held.
    KeystrokeLength rest = plainKey(bytes.substr(1), quiet);
    if (rest.complete) {
        rest.length += 1;
    }
    return rest;
}

}  // namespace

KeystrokeLength keystrokeLength(std::string_view bytes, bool quiet) {
    if (bytes.empty()) {
        return notYet;
    }
    if (byteAt(bytes, 0) == escape) {
        return escapeSequence(bytes, quiet);
    }
    return plainKey(bytes, quiet);
}

}  // namespace cramer
