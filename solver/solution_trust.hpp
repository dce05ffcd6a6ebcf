#pragma once

#include "input/equation_pair.hpp"
#include "input/typed_decimal.hpp"
#include "solver/cramer.hpp"

namespace cramer {

// Why the solution shown cannot be trusted, if it cannot. It can only if
// each of x and y, as the report shows it (six significant digits), is
// within one unit of its sixth significant digit of the exact solution of
// the numbers as typed, and an exact 0 is shown as 0.
enum class SolutionCause {
    none,
    operationOverflows,         // an operation gave an infinity from finite operands
    operationUnderflows,        // a product of non-zero operands fell below the normal range
    zeroDeterminant,            // exactly 0, and shown as 0
    zeroTypedDeterminant,       // exactly 0, and only rounding made it non-zero
    determinantWithinRounding,  // 0 or not, rounding cannot tell
    determinantRoundedToZero,   // not 0, and only rounding made it 0
    outOfRange,                 // x or y infinite, NaN, or below the normal range
    digitsNotVouched,           // x or y may be wrong in a digit shown
};

struct SolutionCheck {
    SolutionCause cause = SolutionCause::none;
    const char* operation = nullptr;  // for the range of an operation: "A*Q", ...
    bool xDoubtful = false;           // for digitsNotVouched: which of them
    bool yDoubtful = false;
};

// The first cause that holds, in the order above.
SolutionCheck checkSolution(const EquationPair& pair, const TypedPair& typed,
                            const CramerSolution& solution);

}  // namespace cramer
