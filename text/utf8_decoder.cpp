#include "text/utf8_decoder.hpp"

namespace cramer {
namespace {

// How many bytes a UTF-8 character with this lead byte has, 0 if none.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xc2 && lead <= 0xdf) {
        return 2;
    }
    if (lead >= 0xe0 && lead <= 0xef) {
        return 3;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        return 4;
    }
    return 0;
}

// Whether b may follow lead as the second byte: excludes overlong forms,
// surrogates and code points above U+10FFFF.
bool validSecondByte(unsigned char lead, unsigned char b) {
    const unsigned char low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    return b >= low && b <= high;
}

}  // namespace

Utf8Decoding decodeUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = utf8Length(lead);
    if (length == 0) {
        return {};  // not a lead byte: broken, one byte long
    }
    char32_t value = lead & (0xffU >> (length + 1));
    if (length == 1) {
        return {Utf8Decoding::Form::valid, 1, lead};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) {
            return {Utf8Decoding::Form::truncated, bytes.size(), 0};
        }
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool valid = i == 1 ? validSecondByte(lead, b) : (b & 0xc0U) == 0x80;
        if (!valid) {
            return {Utf8Decoding::Form::broken, i, 0};  // cut short: what came so far
        }
        value = (value << 6) | (b & 0x3fU);
    }
    return {Utf8Decoding::Form::valid, length, value};
}

}  // namespace cramer
