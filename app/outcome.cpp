#include "app/outcome.hpp"

#include <array>
#include <cstring>
#include <ostream>

#include "solver/solution_check.hpp"

namespace cramer {
namespace {

// What was typed, between double quotes, in printable ASCII: any other
// byte, and the quote and the backslash themselves, written \xHH.
void writeQuoted(std::ostream& errors, const TypedText& typed) {
    constexpr std::array<char, 17> hex{"0123456789ABCDEF"};
    errors << '"';
    for (const char c : typed.bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            errors << c;
        } else {
            errors << "\\x" << hex[byte >> 4U] << hex[byte & 0xFU];
        }
    }
    errors << '"' << (typed.cut ? "..." : "");
}

void reportInputFailure(std::ostream& errors, const InputFailure& failure) {
    if (failure.followedByText) {
        errors << "cramer: " << failure.name << " is followed by ";
        writeQuoted(errors, failure.typed);
        errors << ", which is not part of a number\n";
        return;
    }
    errors << "cramer: cannot read " << failure.name << ": ";
    if (failure.readError != 0) {
        errors << std::strerror(failure.readError);
    } else if (failure.reason == ScanFailure::noInput || failure.typed.bytes.empty()) {
        errors << describe(failure.reason);
    } else {
        writeQuoted(errors, failure.typed);
        errors << " is " << describe(failure.reason);
    }
    errors << '\n';
}

const char* doubtfulUnknowns(const SolutionCheck& check) {
    if (check.xDoubtful && check.yDoubtful) {
        return "x and y";
    }
    return check.xDoubtful ? "x" : "y";
}

// The status for the solution; its message, if any, written.
int reportSolution(std::ostream& errors, const EquationInput& input,
                   const CramerSolution& solution) {
    const SolutionCheck check = checkSolution(input.pair, input.typed, solution);
    constexpr const char* notReliable = ": the solution shown is not reliable\n";
    switch (check.cause) {
        case SolutionCause::none:
            return 0;
        case SolutionCause::operationOverflows:
        case SolutionCause::operationUnderflows:
            errors << "cramer: " << check.operation
                   << (check.cause == SolutionCause::operationOverflows ? " overflows"
                                                                         : " underflows")
                   << " a double" << notReliable;
            break;
        case SolutionCause::zeroDeterminant:
            errors << "cramer: no unique solution: the determinant is 0\n";
            break;
        case SolutionCause::zeroTypedDeterminant:
            errors << "cramer: no unique solution: the determinant of the numbers typed is 0\n";
            break;
        case SolutionCause::determinantWithinRounding:
            errors << "cramer: the determinant is 0 within rounding" << notReliable;
            break;
        case SolutionCause::outOfRange:
            errors << "cramer: the solution is out of the range of a double\n";
            break;
        case SolutionCause::digitsNotVouched:
            errors << "cramer: the digits of " << doubtfulUnknowns(check)
                   << " cannot be vouched for" << notReliable;
            break;
    }
    return 2;
}

}  // namespace

int reportOutcome(std::ostream& errors, const EquationInput& input,
                  const CramerSolution& solution, int writeError) {
    int status = 0;
    if (input.failure) {
        reportInputFailure(errors, *input.failure);
        status = 1;
    } else {
        status = reportSolution(errors, input, solution);
    }
    if (writeError != 0) {
        errors << "cramer: write error: " << std::strerror(writeError) << '\n';
        status = 1;
    }
    errors.flush();
    return status;
}

}  // namespace cramer
