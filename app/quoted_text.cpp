#include "app/quoted_text.hpp"

#include <algorithm>
#include <array>

#include "console/utf8_decoder.hpp"

namespace cramer {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The characters beyond ASCII that are written \xHH, from their Unicode
// categories; in order, for a binary search. Every other valid UTF-8
// character is written as itself: letters, marks, digits, punctuation and
// symbols (L, M, N, P, S), and unassigned code points, which a terminal
// draws as a box.
constexpr std::array<Range, 22> escaped{{
    {0x0080, 0x00A0},    // C1 controls (Cc); no-break space (Zs): a space that is not white space here
    {0x00AD, 0x00AD},    // soft hyphen (Cf): invisible
    {0x0590, 0x08FF},    // Hebrew, Arabic, Syriac, Thaana, NKo, Samaritan, Mandaic: right to left,
                         // which a bidirectional terminal reorders the text around; with
                         // Arabic's format characters (Cf 0600-0605, 061C, 06DD, 070F, 08E2)
    {0x1680, 0x1680},    // ogham space mark (Zs)
    {0x180E, 0x180E},    // Mongolian vowel separator (Cf)
    {0x2000, 0x200F},    // spaces (Zs); zero-width space, joiners, direction marks (Cf)
    {0x2028, 0x202F},    // line and paragraph separators (Zl, Zp): they move the cursor;
                         // embeddings and overrides (Cf); narrow no-break space (Zs)
    {0x205F, 0x206F},    // medium mathematical space (Zs); word joiner, invisible
                         // operators, isolates and their pops, deprecated formats (Cf)
    {0x3000, 0x3000},    // ideographic space (Zs)
    {0xD800, 0xF8FF},    // surrogates (Cs, never valid UTF-8); private use (Co): drawn as
                         // the terminal's font pleases
    {0xFB1D, 0xFDFF},    // Hebrew and Arabic presentation forms: right to left; with the
                         // non-characters FDD0-FDEF
    {0xFE70, 0xFEFF},    // Arabic presentation forms: right to left; byte-order mark (Cf)
    {0xFFF9, 0xFFFB},    // interlinear annotation (Cf)
    {0x10800, 0x10FFF},  // the right-to-left scripts of the first supplementary plane
    {0x110BD, 0x110BD},  // Kaithi number sign (Cf)
    {0x110CD, 0x110CD},  // Kaithi number sign above (Cf)
    {0x13430, 0x1343F},  // Egyptian hieroglyph format controls (Cf)
    {0x1BCA0, 0x1BCA3},  // shorthand format controls (Cf)
    {0x1D173, 0x1D17A},  // musical symbol format controls (Cf)
    {0x1E800, 0x1EFFF},  // Mende Kikakui, Adlam, Arabic mathematical symbols: right to left
    {0xE0000, 0xE0FFF},  // tags (Cf) and variation selectors of the fourteenth plane
    {0xF0000, 0x10FFFF}, // supplementary private use (Co)
}};

void appendEscaped(std::string& text, std::string_view bytes) {
    constexpr std::array<char, 17> hex{"0123456789ABCDEF"};
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += "\\x";
        text += hex[byte >> 4U];
        text += hex[byte & 0xFU];
    }
}

}  // namespace

bool shownAsItself(char32_t character) {
    if (character < 0x80) {
        // Printable ASCII; C0 controls and DEL are not.
        return character >= 0x20 && character < 0x7F;
    }
    if ((character & 0xFFFEU) == 0xFFFEU) {
        return false;  // the non-characters at the end of every plane
    }
    // The last range that starts at or below the character, if any.
    const auto* const after = std::upper_bound(
        escaped.begin(), escaped.end(), character,
        [](char32_t c, const Range& range) { return c < range.first; });
    if (after == escaped.begin()) {
        return true;
    }
    const Range& range = *std::prev(after);
    return character > range.last;
}

std::string quoteTyped(std::string_view bytes, bool cut, bool utf8) {
    std::string text = "\"";
    while (!bytes.empty()) {
        const Utf8Decoding decoded = decodeUtf8(bytes);
        const std::string_view character = bytes.substr(0, decoded.length);
        const bool plain = decoded.form == Utf8Decoding::Form::valid &&
                           (decoded.value < 0x80 || utf8) && shownAsItself(decoded.value) &&
                           decoded.value != '"' && decoded.value != '\\';
        if (plain) {
            text += character;
        } else {
            appendEscaped(text, character);
        }
        bytes.remove_prefix(decoded.length);
    }
    text += '"';
    if (cut) {
        text += "...";
    }
    return text;
}

}  // namespace cramer
