#include "input/typed_text.hpp"

#include <algorithm>

#include "input/block_input_buffer.hpp"
#include "input/number_scanner.hpp"

namespace cramer {

// One byte past the quote tells that it was cut.
static_assert(BlockInputBuffer::keptSinceMark > TypedText::maxBytes);
static_assert(BlockInputBuffer::maxReadOn > TypedText::maxBytes);

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

}  // namespace

TypedText typedText(std::string_view taken, std::string_view following) {
    TypedText typed;
    for (const std::string_view part : {taken, following}) {
        const auto count = static_cast<std::size_t>(
            std::find_if(part.begin(), part.end(), isWhiteSpace) - part.begin());
        std::size_t room = TypedText::maxBytes - typed.bytes.size();
        if (count > room) {
            // A cut never falls inside a UTF-8 character: it moves back to
            // the character's first byte (a character has at most three more).
            for (int back = 0; back < 3 && room > 0 && isContinuation(part[room]); ++back) {
                --room;
            }
        }
        typed.bytes.append(part.substr(0, std::min(count, room)));
        if (count > room) {
            typed.cut = true;
            return typed;
        }
        if (count < part.size()) {
            return typed;  // white space ends it
        }
    }
    return typed;
}

TypedText readTypedText(std::string_view taken, BlockInputBuffer& input) {
    // The byte at maxBytes decides the cut; the cut moves back over the
    // bytes before it, which are already there.
    const std::size_t needed =
        taken.size() > TypedText::maxBytes ? 0 : TypedText::maxBytes + 1 - taken.size();
    std::string_view following = input.unread();
    while (std::none_of(following.begin(), following.end(), isWhiteSpace) && input.readOn(needed)) {
        following = input.unread();
    }
    return typedText(taken, following);
}

}  // namespace cramer
