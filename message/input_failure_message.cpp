#include "message/input_failure_message.hpp"

#include <cstring>

#include "hint/slip_hint.hpp"
#include "text/quoted_text.hpp"

namespace cramer {
namespace {

// What was typed, quoted as quoteTyped says.
void writeQuoted(MessageLine& line, const TypedText& typed) {
    line << quoteTyped(typed.bytes, typed.cut, errorsShowUtf8());
}

// What to type instead, for a usual slip.
void writeHint(MessageLine& line, const TypedText& typed, const SlipPlace& place) {
    if (const std::string hint = slipHint(typed.bytes, typed.cut, place, errorsShowUtf8());
        !hint.empty()) {
        line << ": " << hint;
    }
}

}  // namespace

// "; the report took 0 for Q and Y2": what the report holds for the numbers
// that were not read. The first of them holds the largest double of its
// sign when it was too large; every other one, 0.
void writeUnread(MessageLine& line, const EquationInput& input) {
    const std::size_t from = input.unreadFrom;
    if (from >= coefficients.size()) {
        return;  // every number was read
    }
    line << "; the report took ";
    std::size_t zeros = from;
    if (const double first = input.pair.*coefficients[from].field; first != 0.0) {
        line << (first < 0.0 ? "minus the largest double" : "the largest double") << " for "
             << coefficients[from].name;
        if (++zeros == coefficients.size()) {
            return;
        }
        line << " and ";
    }
    line << "0 for ";
    if (zeros == 0) {
        line << "every number";
        return;
    }
    for (std::size_t i = zeros; i < coefficients.size(); ++i) {
        const bool last = i + 1 == coefficients.size();
        line << (i == zeros ? "" : last ? " and " : ", ") << coefficients[i].name;
    }
}

void describeInputFailure(MessageLine& line, const InputFailure& failure) {
    if (failure.followedByText) {
        line << failure.name << " is followed by ";
        writeQuoted(line, failure.typed);
        line << ", which is not part of a number";
        writeHint(line, failure.typed,
                  SlipPlace{true, failure.numberTyped, failure.numberCut, failure.name,
                            failure.typed.next});
        return;
    }
    line << "cannot read " << failure.name << ": ";
    if (failure.utf16) {
        line << "the input is UTF-16 text; save it as UTF-8";
    } else if (failure.readError != 0) {
        line << std::strerror(failure.readError);
    } else if (failure.reason == ScanFailure::noInput || failure.typed.bytes.empty()) {
        line << describe(failure.reason);
    } else {
        writeQuoted(line, failure.typed);
        line << " is " << describe(failure.reason);
        if (failure.reason == ScanFailure::notANumber) {
            writeHint(line, failure.typed,
                      SlipPlace{false, {}, false, failure.name, failure.typed.next});
        }
    }
}

}  // namespace cramer
