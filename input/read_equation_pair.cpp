#include "input/read_equation_pair.hpp"

#include <string_view>
#include <utility>

#include "input/number_scanner.hpp"

namespace cramer {
namespace {

// What was typed where a number failed, for the message: read on as far
// as the quote needs for the failure that it names (quoted), else only
// what was read already.
QuotedBytes quotedThere(std::string_view taken, BlockInputBuffer& input, bool quoted) {
    return quoted ? readQuotedBytes(taken, input) : quotedBytes(taken, input.unread());
}

// Holds the number just scanned from input in its record: what was taken
// since the mark is the number itself.
void hold(TypedNumber& number, const ScannedNumber& scanned, const BlockInputBuffer& input) {
    number.typed = input.sinceMark();
    number.decimal = scanned.decimal;
    number.value = scanned.value;
}

// Why the number just scanned from input cannot be taken, if it cannot.
std::optional<InputFailure::Kind> checkNumber(const TypedNumber& number, ScanFailure failure,
                                              BlockInputBuffer& input, bool quoted) {
    if (const int error = input.readError(); error != 0) {
        return InputFailure::ReadError{error};
    }
    if (failure != ScanFailure::none && input.utf16()) {
        return InputFailure::Utf16Text{};
    }
    if (failure != ScanFailure::none) {
        return InputFailure::Unreadable{failure, quotedThere(number.typed.view(), input, quoted)};
    }
    // The character that ended the number was looked at already; the
    // input past it is read only for a quote.
    if (const std::string_view following = input.unread();
        !following.empty() && !isWhiteSpace(following.front())) {
        return InputFailure::RunInto{number, quotedThere({}, input, quoted)};
    }
    return std::nullopt;
}

}  // namespace

EquationInput readEquationPair(CoefficientSource source, PromptWriter writePrompt) {
    EquationInput input;
    bool stopped = false;  // a number could not be read: nothing more is
    for (std::size_t place = 0; place < coefficientCount; ++place) {
        writePrompt(coefficientNames[place]);
        if (stopped) {
            continue;
        }
        const ScannedNumber scanned = scanNumber(source.stream, source.buffer);
        TypedNumber& number = input.numbers.all[place];
        hold(number, scanned, source.buffer);
        std::optional<InputFailure::Kind> failure =
            checkNumber(number, scanned.failure, source.buffer, !input.failure);
        if (!failure) {
            continue;
        }
        if (std::holds_alternative<InputFailure::ReadError>(*failure)) {
            number = TypedNumber{};  // whatever was scanned before the failure
            number.place = place;
        }
        const InputFailure failed{place, std::move(*failure)};
        stopped = failed.stopsReading();
        if (stopped) {
            input.unreadFrom = place;
        }
        if (!input.failure) {
            input.failure = failed;  // the first is the one a message names
        }
    }
    return input;
}

}  // namespace cramer
