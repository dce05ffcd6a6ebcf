#include "message/outcome.hpp"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstring>
#include <ostream>
#include <string_view>

#include "message/quoted_text.hpp"
#include "message/slip_hint.hpp"
#include "message/typed_number_text.hpp"
#include "console/error_console.hpp"
#include "numeric/number_text.hpp"
#include "solver/solution_trust.hpp"

namespace cramer {
namespace {

// One message line, put together before it is written in one write, so
// that another writer to the same place cannot split it. The longest line
// is an equation of three numbers as typed (at most 807 bytes each, see
// TypedNumberText) among fewer than 400 bytes of words, an operation, a
// factor and a determinant shown: below 2,900 bytes, well within the room,
// as a quote of 40 bytes, each written \xHH, with a hint that names two
// readings of a number and its quote, and the numbers the report took as
// 0, is.
class MessageLine {
public:
    MessageLine& operator<<(std::string_view text) {
        const std::size_t count = std::min(text.size(), room_.size() - size_);
        text.copy(room_.data() + size_, count);
        size_ += count;
        return *this;
    }
    MessageLine& operator<<(char c) { return *this << std::string_view(&c, 1); }

    void writeTo(std::ostream& errors) {
        *this << '\n';
        writeErrorLine(errors, std::string_view(room_.data(), size_));
    }

private:
    std::array<char, 4096> room_;  // written before it is read: no need to clear it
    std::size_t size_ = 0;
};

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
        writeHint(line, failure.typed, SlipPlace{true, failure.numberTyped, failure.numberCut});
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
            writeHint(line, failure.typed, SlipPlace{});
        }
    }
}

const char* doubtfulUnknowns(const SolutionCheck& check) {
    if (check.xDoubtful && check.yDoubtful) {
        return "x and y";
    }
    return check.xDoubtful ? "x" : "y";
}

MessageLine& operator<<(MessageLine& line, const NumberText& number) {
    return line << number.view();
}

// "A*Q overflows a double".
void describeOperation(MessageLine& line, const SolutionCheck& check) {
    line << check.operation << (check.overflows ? " overflows" : " underflows") << " a double";
}

MessageLine& operator<<(MessageLine& line, const TypedNumberText& number) {
    return line << number.view();
}

// "2x + 4y = 6", "2x - 4y = 6": an equation as typed, every digit of it.
void writeEquation(MessageLine& line, const TypedDecimal& x, const TypedDecimal& y,
                   const TypedDecimal& right) {
    line << TypedNumberText(x) << "x " << (y.negative && !y.isZero() ? "- " : "+ ")
         << TypedNumberText(y, true) << "y = " << TypedNumberText(right);
}

// A factor of exactly 1: the second left side is the first.
bool isOne(const RoundedQuotient& factor) {
    return factor.exact && !factor.nearest.negative && factor.nearest.digits == 100'000U &&
           factor.nearest.exponent == 0;
}

const char* ordinal(int equation) { return equation == 1 ? "first" : "second"; }

// What a determinant of exactly 0 means: no solution, or the line of them.
void describeZeroDeterminant(MessageLine& line, const SolutionCheck& check,
                             const TypedPair& typed) {
    const ZeroDeterminant& zero = check.zero;
    using Shape = ZeroDeterminant::Shape;
    line << (zero.solvable ? "infinitely many solutions: " : "no solution: ");
    if (zero.shape == Shape::allZero) {
        if (zero.solvable) {
            line << "every coefficient and both right sides are 0, so every x and y is a solution";
        } else {
            const bool first = !typed.Y1.isZero();
            line << "every coefficient is 0, and the " << ordinal(first ? 1 : 2)
                 << " equation reads 0 = " << TypedNumberText(first ? typed.Y1 : typed.Y2);
        }
        return;
    }
    if (zero.shape == Shape::multiple && isOne(zero.factor)) {
        line << (zero.solvable ? "the two equations are the same"
                               : "the two equations have the same left side but not the same"
                                 " right side: the lines are parallel");
    } else if (zero.shape == Shape::multiple) {
        const SixDigits& factor = zero.factor.nearest;
        line << (zero.solvable ? "the second equation is the first times "
                               : "the left side of the second equation is the first's times ")
             << (zero.factor.exact ? "" : "about ") << NumberText(factor)
             << (zero.solvable ? "" : ", but its right side is not: the lines are parallel");
    } else {
        const int equation = zero.shape == Shape::firstZero ? 1 : 2;
        line << "the " << ordinal(equation) << " equation reads 0 = "
             << TypedNumberText(equation == 1 ? typed.Y1 : typed.Y2)
             << (zero.solvable ? "" : ", which no x and y satisfy");
    }
    if (zero.solvable) {
        const bool first = zero.shape != Shape::firstZero;  // the line of a left side not 0
        line << ", so every ";
        if (zero.xFree || zero.yFree) {
            line << (zero.xFree ? "x, with y = " : "y, with x = ")
                 << (zero.value.exact ? "" : "about ") << NumberText(zero.value.nearest) << ",";
        } else {
            line << "x and y with ";
            writeEquation(line, first ? typed.A : typed.B, first ? typed.K : typed.Q,
                          first ? typed.Y1 : typed.Y2);
        }
        line << " is a solution";
    }
}

// What is wrong with the solution shown, said on the line; false for
// nothing.
bool describeSolution(MessageLine& line, const EquationInput& input,
                      const CramerSolution& solution) {
    const SolutionCheck check = checkSolution(input.pair, input.typed, solution);
    constexpr std::string_view notReliable = ": the solution shown is not reliable";
    switch (check.cause) {
        case SolutionCause::none:
            return false;
        case SolutionCause::noSolution:
        case SolutionCause::infinitelyManySolutions:
            describeZeroDeterminant(line, check, input.typed);
            if (check.operation != nullptr) {
                line << " (";
                describeOperation(line, check);
                line << ", and the determinant shown is " << NumberText(solution.det) << ")";
            } else if (solution.det != 0.0) {
                line << " (rounding made the determinant shown " << NumberText(solution.det)
                     << ", not 0)";
            }
            return true;
        case SolutionCause::operationOverflows:
        case SolutionCause::operationUnderflows:
            describeOperation(line, check);
            line << notReliable;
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
        case SolutionCause::digitsWrong:
            line << "the digits of " << doubtfulUnknowns(check) << " shown are wrong";
            break;
        case SolutionCause::digitsNotVouched:
            line << "the digits of " << doubtfulUnknowns(check) << " cannot be vouched for"
                 << notReliable;
            break;
    }
    if (check.exactKnown) {
        line << ": for the numbers typed, x = " << NumberText(check.exactX)
             << " and y = " << NumberText(check.exactY);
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
        writeUnread(line, input);
        line.writeTo(errors);
        status = 1;
    } else if (describeSolution(line, input, solution)) {
        line.writeTo(errors);
        status = 2;
    }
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
