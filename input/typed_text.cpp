#include "input/typed_text.hpp"

#include <algorithm>

#include "input/block_input_buffer.hpp"
#include "input/number_scanner.hpp"

namespace cramer {

// One byte past the quote tells that it was cut.
static_assert(BlockInputBuffer::keptSinceMark > TypedText::maxBytes);

TypedText typedText(std::string_view taken, std::string_view following) {
    TypedText typed;
    for (const std::string_view part : {taken, following}) {
        const auto count = static_cast<std::size_t>(
            std::find_if(part.begin(), part.end(), isWhiteSpace) - part.begin());
        const std::size_t room = TypedText::maxBytes - typed.bytes.size();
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

}  // namespace cramer
