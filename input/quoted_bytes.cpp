#include "input/quoted_bytes.hpp"

#include <algorithm>
#include <optional>

#include "input/block_input_buffer.hpp"
#include "input/number_grammar.hpp"

namespace cramer {

// One byte past the quote tells that it was cut.
static_assert(BlockInputBuffer::keptSinceMark > QuotedBytes::maxBytes);
static_assert(BlockInputBuffer::maxReadOn > QuotedBytes::maxBytes);

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text after the quote on its line (QuotedBytes::next), from following,
// what came after the characters taken: none while that is not known from
// the first maxReadOn characters of following and more may come (ended:
// the input ends after following).
std::optional<std::string> nextOnLine(std::string_view following, bool ended) {
    constexpr std::size_t most = BlockInputBuffer::maxReadOn;
    const std::string_view window = following.substr(0, most);
    const bool all = ended || following.size() >= most;  // nothing past window is looked at
    const auto from = [window](std::size_t at, auto test) {
        return static_cast<std::size_t>(
            std::find_if(window.begin() + static_cast<long>(at), window.end(), test) -
            window.begin());
    };
    const std::size_t start = from(from(0, isWhiteSpace), [](char c) { return !isBlank(c); });
    if (start == window.size()) {
        return all ? std::optional<std::string>("") : std::nullopt;
    }
    if (isWhiteSpace(window[start])) {
        return "";  // a line feed, a carriage return, ...: the line ends
    }
    const std::size_t end = from(start, isWhiteSpace);
    if (end == window.size() && !(ended && window.size() == following.size())) {
        return all ? std::optional<std::string>("") : std::nullopt;
    }
    return end - start > QuotedBytes::maxBytes ? std::string()
                                               : std::string(window.substr(start, end - start));
}

}  // namespace

QuotedBytes quotedBytes(std::string_view taken, std::string_view following) {
    QuotedBytes quote;
    for (const std::string_view part : {taken, following}) {
        const auto count = static_cast<std::size_t>(
            std::find_if(part.begin(), part.end(), isWhiteSpace) - part.begin());
        std::size_t room = QuotedBytes::maxBytes - quote.bytes.size();
        if (count > room) {
            // A cut never falls inside a UTF-8 character: it moves back to
            // the character's first byte (a character has at most three more).
            for (int back = 0; back < 3 && room > 0 && isContinuation(part[room]); ++back) {
                --room;
            }
        }
        quote.bytes.append(part.substr(0, std::min(count, room)));
        if (count > room) {
            quote.cut = true;
            return quote;
        }
        if (count < part.size()) {
            return quote;  // white space ends it
        }
    }
    return quote;
}

QuotedBytes readQuotedBytes(std::string_view taken, BlockInputBuffer& input) {
    // The byte at maxBytes decides the cut; the cut moves back over the
    // bytes before it, which are already there.
    const std::size_t needed =
        taken.size() > QuotedBytes::maxBytes ? 0 : QuotedBytes::maxBytes + 1 - taken.size();
    std::string_view following = input.unread();
    while (std::none_of(following.begin(), following.end(), isWhiteSpace) && input.readOn(needed)) {
        following = input.unread();
    }
    QuotedBytes quote = quotedBytes(taken, following);
    if (quote.cut) {
        return quote;
    }
    for (;;) {
        if (std::optional<std::string> next = nextOnLine(input.unread(), false)) {
            quote.next = std::move(*next);
            return quote;
        }
        if (!input.readOn(BlockInputBuffer::maxReadOn)) {  // the input ends
            quote.next = nextOnLine(input.unread(), true).value_or(std::string());
            return quote;
        }
    }
}

}  // namespace cramer
