#include "text/quoted_text.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "text/quoting_table.hpp"
#include "text/utf8_decoder.hpp"

namespace cramer {
namespace {

// The table starts past ASCII, and its last run, which goes on past
// U+10FFFF, is of characters written \xHH.
static_assert(quotingRuns.front().first == 0x80);
static_assert(quotingRuns.back().kind == QuotingClass::escaped);

void appendEscaped(std::string& text, std::string_view bytes) {
    constexpr std::array<char, 17> hex{"0123456789ABCDEF"};
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += "\\x";
        text += hex[byte >> 4U];
        text += hex[byte & 0xFU];
    }
}

// One character of a quote (or one byte that is not valid UTF-8), with its
// class where it stands on its own.
struct QuotedCharacter {
    std::string_view bytes;
    QuotingClass kind;
};

QuotingClass classOf(const Utf8Decoding& decoded, bool utf8) {
    if (decoded.form != Utf8Decoding::Form::valid) {
        return QuotingClass::escaped;
    }
    if (decoded.value < 0x80) {
        // Printable ASCII; C0 controls and DEL are not, and the quote and
        // the backslash would read as the end of the quote or an escape.
        const bool printable = decoded.value >= 0x20 && decoded.value < 0x7F &&
                               decoded.value != '"' && decoded.value != '\\';
        return printable ? QuotingClass::shown : QuotingClass::escaped;
    }
    return utf8 ? quotingClass(decoded.value) : QuotingClass::escaped;
}

}  // namespace

QuotingClass quotingClass(char32_t character) {
    // The last run that starts at or below the character.
    const auto* const after =
        std::upper_bound(quotingRuns.begin(), quotingRuns.end(), character,
                         [](char32_t c, const QuotingRun& run) { return c < run.first; });
    if (after == quotingRuns.begin()) {
        return QuotingClass::escaped;  // not a character beyond ASCII
    }
    return std::prev(after)->kind;
}

std::string quoteTyped(std::string_view bytes, bool cut, bool utf8) {
    std::vector<QuotedCharacter> characters;
    while (!bytes.empty()) {
        const Utf8Decoding decoded = decodeUtf8(bytes);
        characters.push_back({bytes.substr(0, decoded.length), classOf(decoded, utf8)});
        bytes.remove_prefix(decoded.length);
    }
    // Whether each stands as itself. A Prepend character needs one after it
    // that does (from the end, so that a run of them is decided); a mark one
    // before it that does. Neither ever needs the other back: a Prepend
    // character is never a mark.
    std::vector<bool> shown(characters.size());
    bool nextShown = false;  // the closing quote mark
    for (std::size_t i = characters.size(); i-- > 0;) {
        const QuotingClass kind = characters[i].kind;
        shown[i] = kind != QuotingClass::escaped && (kind != QuotingClass::joinsAfter || nextShown);
        nextShown = shown[i];
    }
    bool previousShown = false;  // the opening quote mark
    std::string text = "\"";
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].kind == QuotingClass::joinsBefore && !previousShown) {
            shown[i] = false;
        }
        if (shown[i]) {
            text += characters[i].bytes;
        } else {
            appendEscaped(text, characters[i].bytes);
        }
        previousShown = shown[i];
    }
    text += '"';
    if (cut) {
        text += "...";
    }
    return text;
}

}  // namespace cramer
