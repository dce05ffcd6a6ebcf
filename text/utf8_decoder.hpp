#pragma once

#include <cstddef>
#include <string_view>

namespace cramer {

// The first character of some bytes, read as UTF-8.
struct Utf8Decoding {
    enum class Form {
        valid,      // a whole, well-formed character
        broken,     // not one: overlong, a surrogate, past U+10FFFF, a stray byte
        truncated,  // a well-formed start whose other bytes are not there (yet)
    };
    Form form = Form::broken;
    std::size_t length = 1;  // bytes of the character, or of the broken or truncated start
    char32_t value = 0;      // the code point, when valid
};

// bytes must not be empty.
Utf8Decoding decodeUtf8(std::string_view bytes);

}  // namespace cramer
