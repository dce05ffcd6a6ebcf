/*
 * Turns the outcome of a run into at most two lines on the error stream and an exit status. An
 * input failure is described in place of the solution, which is then not checked; a write error is
 * reported after either one and sets the status itself. Each line is built up in a MessageLine by
 * the describing functions and reaches the stream only in writeTo.
 */
#include "app/outcome.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <string_view>

#include "solver/solution_trust.hpp"

namespace cramer {
namespace {

// One message line, put together before it is written in one write, so
// that another writer to the same place cannot split it. The longest line
// (a quote of 40 bytes, each written \xHH) is far shorter than the room.
class MessageLine {
public:
    // Text beyond the 512 bytes is cut off without notice: count is what still fits, so size_
    // never passes the end of room_ and a full line takes nothing more.
    MessageLine& operator<<(std::string_view text) {
        const std::size_t count = std::min(text.size(), room_.size() - size_);
        text.copy(room_.data() + size_, count);
        size_ += count;
        return *this;
    }
    MessageLine& operator<<(char c) { return *this << std::string_view(&c, 1); }

    // To be called once per line: the line feed joins the stored text, and a second call would
    // send the whole text again.
    void writeTo(std::ostream& errors) {
        *this << '\n';
        errors.write(room_.data(), static_cast<std::streamsize>(size_));
    }

private:
    std::array<char, 512> room_;  // written before it is read: no need to clear it
    std::size_t size_ = 0;
};

// What was typed, between double quotes, in printable ASCII: any other
// byte, and the quote and the backslash themselves, written \xHH.
void writeQuoted(MessageLine& line, const TypedText& typed) {
    // 17 places: sixteen digits and the closing null of the literal.
    constexpr std::array<char, 17> hex{"0123456789ABCDEF"};
    line << '"';
    for (const char c : typed.bytes) {
        // Unsigned, since a negative char would spoil the shift and the index: byte 0xE9 takes
        // hex[14] and hex[9], written \xE9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            line << c;
        } else {
            line << "\\x" << hex[byte >> 4U] << hex[byte & 0xFU];
        }
    }
    line << '"' << (typed.cut ? "..." : "");
}

// Text after a number comes first and returns. For the rest, UTF-16 and a read error go before the
// scan's reason, and that reason stands alone when there are no typed bytes to quote.
void describeInputFailure(MessageLine& line, const InputFailure& failure) {
    if (failure.followedByText) {
        line << failure.name << " is followed by ";
        writeQuoted(line, failure.typed);
        line << ", which is not part of a number";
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
    }
}

// Used for digitsNotVouched; gives "y" whenever x is not doubtful, without a test that y is.
const char* doubtfulUnknowns(const SolutionCheck& check) {
    if (check.xDoubtful && check.yDoubtful) {
        return "x and y";
    }
    return check.xDoubtful ? "x" : "y";
}

// What is wrong with the solution shown, said on the line; false for
// nothing.
bool describeSolution(MessageLine& line, const EquationInput& input,
                      const CramerSolution& solution) {
    const SolutionCheck check = checkSolution(input.pair, input.typed, solution);
    constexpr std::string_view notReliable = ": the solution shown is not reliable";
    switch (check.cause) {
        case SolutionCause::none:
            // Nothing has been added to the line, so the caller can drop it unwritten.
            return false;
        case SolutionCause::operationOverflows:
        case SolutionCause::operationUnderflows:
            line << check.operation
                 << (check.cause == SolutionCause::operationOverflows ? " overflows" : " underflows")
                 << " a double" << notReliable;
            break;
        case SolutionCause::zeroDeterminant:
            line << "no unique solution: the determinant is 0";
            break;
        case SolutionCause::zeroTypedDeterminant:
            line << "no unique solution: the determinant of the numbers typed is 0";
            break;
        case SolutionCause::determinantWithinRounding:
            line << "the determinant is 0 within rounding" << notReliable;
            break;
        case SolutionCause::determinantRoundedToZero:
            line << "the determinant is 0 only after rounding (the numbers typed give one that"
                    " is not 0)"
                 << notReliable;
            break;
        case SolutionCause::outOfRange:
            line << "the solution is out of the range of a double";
            break;
        case SolutionCause::digitsNotVouched:
            line << "the digits of " << doubtfulUnknowns(check) << " cannot be vouched for"
                 << notReliable;
            break;
    }
    return true;
}

}  // namespace

int reportOutcome(std::ostream& errors, const EquationInput& input,
                  const CramerSolution& solution, int writeError) {
    int status = 0;
    MessageLine line;
    line << "cramer: ";
    if (input.failure) {
        describeInputFailure(line, *input.failure);
        line.writeTo(errors);
        status = 1;
    } else if (describeSolution(line, input, solution)) {
        line.writeTo(errors);
        status = 2;
    }
    // Outside the chain above: a zero determinant together with a failed write gives two lines,
    // and status 1 replaces the 2.
    if (writeError != 0) {
        MessageLine writeFailure;
        writeFailure << "cramer: write error: " << std::strerror(writeError);
        writeFailure.writeTo(errors);
        status = 1;
    }
    errors.flush();
    return status;
}

}  // namespace cramer
