#include "input/read_equation_pair.hpp"

#include <array>
#include <string>
#include <utility>

namespace cramer {
namespace {

// What was typed where a number failed, for the message: read on as far
// as the quote needs for the failure that it names (quoted), else only
// what was read already.
TypedText typedThere(std::string_view taken, BlockInputBuffer& input, bool quoted) {
    return quoted ? readTypedText(taken, input) : typedText(taken, input.unread());
}

// Why the number just scanned from input cannot be taken, if it cannot.
std::optional<InputFailure> checkNumber(const Coefficient& coefficient, const ScannedNumber& number,
                                        BlockInputBuffer& input, bool quoted) {
    if (const int error = input.readError(); error != 0) {
        return InputFailure::readFailed(coefficient.name, error);
    }
    if (number.failure != ScanFailure::none && input.utf16()) {
        return InputFailure::utf16Text(coefficient.name, number.failure);
    }
    if (number.failure != ScanFailure::none) {
        return InputFailure::unreadable(coefficient.name, number.failure,
                                        typedThere(input.sinceMark(), input, quoted));
    }
    // The character that ended the number was looked at already; the
    // input past it is read only for a quote.
    if (const std::string_view following = input.unread();
        !following.empty() && !isWhiteSpace(following.front())) {
        // What was taken since the mark is the number itself.
        const std::string typed = input.sinceMark();
        return InputFailure::runInto(coefficient.name, typedThere({}, input, quoted), number.value,
                                     typed, typed.size() >= BlockInputBuffer::keptSinceMark);
    }
    return std::nullopt;
}

}  // namespace

EquationInput readEquationPair(CoefficientSource source, PromptWriter writePrompt) {
    EquationInput input;
    bool stopped = false;  // a number could not be read: nothing more is
    for (std::size_t index = 0; index < coefficients.size(); ++index) {
        const Coefficient& coefficient = coefficients[index];
        writePrompt(coefficient.name);
        if (stopped) {
            continue;
        }
        const ScannedNumber number = scanNumber(source.stream, source.buffer);
        std::optional<InputFailure> failure =
            checkNumber(coefficient, number, source.buffer, !input.failure);
        // A number run into the next text was still read, as the stream
        // reads it: the reading goes on from that text.
        stopped = failure && !failure->followedByText;
        if (stopped) {
            input.unreadFrom = index;
        }
        if (!failure || failure->readError == 0) {
            input.pair.*coefficient.field = number.value;
            input.typed.*coefficient.typed = number.typed;
        }
        if (!input.failure) {
            input.failure = std::move(failure);  // the first is the one a message names
        }
    }
    return input;
}

}  // namespace cramer
