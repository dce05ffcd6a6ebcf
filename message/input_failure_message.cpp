#include "message/input_failure_message.hpp"

#include <cstring>
#include <variant>

#include "hint/slip_hint.hpp"
#include "input/number_scanner.hpp"
#include "text/quoted_text.hpp"

namespace cramer {
namespace {

// What was typed, quoted as quoteTyped says.
void writeQuoted(MessageLine& line, const QuotedBytes& quoted) {
    line << quoteTyped(quoted.bytes, quoted.cut, errorsShowUtf8());
}

// What to type instead, for a usual slip.
void writeHint(MessageLine& line, const QuotedBytes& quoted, const SlipPlace& place) {
    if (const std::string hint = slipHint(quoted.bytes, quoted.cut, place, errorsShowUtf8());
        !hint.empty()) {
        line << ": " << hint;
    }
}

// The sentence for each kind of failure, at the number of this name.
struct FailureSentence {
    MessageLine& line;
    const char* name;

    void operator()(const InputFailure::ReadError& failure) const {
        line << "cannot read " << name << ": " << std::strerror(failure.error);
    }
    void operator()(const InputFailure::Utf16Text& /*failure*/) const {
        line << "cannot read " << name << ": the input is UTF-16 text; save it as UTF-8";
    }
    void operator()(const InputFailure::Unreadable& failure) const {
        line << "cannot read " << name << ": ";
        if (failure.reason == ScanFailure::noInput || failure.there.bytes.empty()) {
            line << describe(failure.reason);
            return;
        }
        writeQuoted(line, failure.there);
        line << " is " << describe(failure.reason);
        if (failure.reason == ScanFailure::notANumber) {
            writeHint(line, failure.there, SlipPlace{false, {}, false, name, failure.there.next});
        }
    }
    void operator()(const InputFailure::RunInto& failure) const {
        line << name << " is followed by ";
        writeQuoted(line, failure.following);
        line << ", which is not part of a number";
        const TypedNumber& number = failure.number;
        writeHint(
            line, failure.following,
            SlipPlace{true, number.typed.view(), number.typed.cut, name, failure.following.next});
    }
};

}  // namespace

// "; the report took 0 for Q and Y2": what the report holds for the numbers
// that were not read. The first of them holds the largest double of its
// sign when it was too large; every other one, 0.
void writeUnread(MessageLine& line, const EquationInput& input) {
    const std::size_t from = input.unreadFrom;
    if (from >= coefficientCount) {
        return;  // every number was read
    }
    line << "; the report took ";
    std::size_t zeros = from;
    if (const double first = input.numbers.all[from].value; first != 0.0) {
        line << (first < 0.0 ? "minus the largest double" : "the largest double") << " for "
             << coefficientNames[from];
        if (++zeros == coefficientCount) {
            return;
        }
        line << " and ";
    }
    line << "0 for ";
    if (zeros == 0) {
        line << "every number";
        return;
    }
    for (std::size_t i = zeros; i < coefficientCount; ++i) {
        const bool last = i + 1 == coefficientCount;
        line << (i == zeros ? "" : last ? " and " : ", ") << coefficientNames[i];
    }
}

void describeInputFailure(MessageLine& line, const InputFailure& failure) {
    std::visit(FailureSentence{line, failure.name()}, failure.kind);
}

}  // namespace cramer
