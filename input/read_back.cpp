/*
 * Feeds a string held in memory through scanNumber, by way of a buffer whose fill hands the text
 * out block by block, and collects the numbers until the text ends or one cannot be taken.
 */
#include "input/read_back.hpp"

#include <algorithm>
#include <cstring>
#include <istream>
#include <memory>

#include "input/block_input_buffer.hpp"
#include "input/number_grammar.hpp"

namespace cramer {
namespace {

// The text as the one block of an input.
class TextBlockBuffer : public BlockInputBuffer {
public:
    // Only a view is kept: the characters must outlive the buffer.
    explicit TextBlockBuffer(std::string_view text) : text_(text) {}

protected:
    std::size_t fill(char* data, std::size_t capacity) override {
        const std::size_t count = std::min(capacity, text_.size());
        std::memcpy(data, text_.data(), count);
        text_.remove_prefix(count);
        return count;
    }

private:
    std::string_view text_;
};

}  // namespace

ReadBack readBack(std::string_view text, std::size_t limit) {
    ReadBack result;
    // The buffer holds a block of 64 KiB: not on the stack.
    const auto buffer = std::make_unique<TextBlockBuffer>(text);
    std::istream in(buffer.get());
    for (;;) {
        ScannedNumber number = scanNumber(in, *buffer);
        if (number.failure == ScanFailure::noInput) {
            return result;  // the text is used up
        }
        // The limit is tested after a further scan, so white space after the last number is fine:
        // with limit 1, "5 " is clean and "5 6" gives notANumber.
        if (number.failure != ScanFailure::none || result.numbers.size() == limit) {
            result.failure =
                number.failure == ScanFailure::none ? ScanFailure::notANumber : number.failure;
            return result;
        }
        // For "3x" the 3 is not kept.
        if (const std::string_view rest = buffer->unread();
            !rest.empty() && !isWhiteSpace(rest[0])) {
            result.runInto = true;
            return result;
        }
        result.numbers.push_back(number);
    }
}

}  // namespace cramer
