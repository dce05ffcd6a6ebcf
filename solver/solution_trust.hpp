#pragma once

#include "input/equation_pair.hpp"
#include "input/typed_decimal.hpp"
#include "solver/cramer.hpp"
#include "numeric/six_digits.hpp"
#include "solver/zero_determinant.hpp"

namespace cramer {

// Why the solution shown cannot be trusted, if it cannot. It can only if
// each of x and y, as the report shows it (six significant digits), is
// the exact solution of the numbers as typed rounded to six significant
// digits (either neighbour when the exact value lies halfway), an exact 0
// is shown as 0, and no operation left the range of a double.
enum class SolutionCause {
    none,
    noSolution,                 // the determinant is exactly 0, and the equations contradict
    infinitelyManySolutions,    // exactly 0, and they do not
    zeroDeterminant,            // exactly 0, which of the two not known, and shown as 0
    zeroTypedDeterminant,       // the same, and only rounding made it non-zero
    operationOverflows,         // an operation gave an infinity from finite operands
    operationUnderflows,        // a product of non-zero operands fell below the normal range
    determinantWithinRounding,  // 0 or not, rounding cannot tell
    determinantRoundedToZero,   // not 0, and only rounding made it 0
    outOfRange,                 // x or y infinite, NaN, or below the normal range
    digitsWrong,                // x or y shown is not the exact value rounded
    digitsNotVouched,           // x or y may be wrong in a digit shown
};

struct SolutionCheck {
    SolutionCause cause = SolutionCause::none;
    // For the range of an operation, and beside a determinant of 0: "A*Q", ...
    const char* operation = nullptr;
    bool overflows = false;  // else it underflows
    bool xDoubtful = false;           // for digitsWrong and digitsNotVouched: which of them
    bool yDoubtful = false;

    // The exact solution of the numbers typed, rounded to six digits, when
    // it is known and the determinant is not 0.
    bool exactKnown = false;
    SixDigits exactX;
    SixDigits exactY;

    // For noSolution and infinitelyManySolutions.
    ZeroDeterminant zero;
};

// The first cause that holds, in the order above.
SolutionCheck checkSolution(const EquationPair& pair, const TypedPair& typed,
                            const CramerSolution& solution);

}  // namespace cramer
