#pragma once

#include <optional>

#include "input/equation_pair.hpp"
#include "input/typed_decimal.hpp"
#include "numeric/six_digits.hpp"
#include "solver/cramer.hpp"
#include "solver/operation_range.hpp"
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
    operationOutOfRange,        // an operation left the range of a double (range says how)
    determinantWithinRounding,  // 0 or not, rounding cannot tell
    determinantRoundedToZero,   // not 0, and only rounding made it 0
    outOfRange,                 // x or y infinite, NaN, or below the normal range
    digitsWrong,                // x or y shown is not the exact value rounded
    digitsNotVouched,           // x or y may be wrong in a digit shown
};

// The exact solution of the numbers typed, rounded to six digits.
struct ExactDigits {
    SixDigits x;
    SixDigits y;
};

struct SolutionCheck {
    SolutionCause cause = SolutionCause::none;
    // The operation that left the range of a double, and which way: for
    // operationOutOfRange, and beside a determinant of exactly 0
    // (noSolution, infinitelyManySolutions); no operation otherwise.
    RangeFault range;
    // For digitsWrong and digitsNotVouched: which of x and y.
    bool xDoubtful = false;
    bool yDoubtful = false;
    // When it is known and the determinant is not 0.
    std::optional<ExactDigits> exact;
    // For noSolution and infinitelyManySolutions.
    ZeroDeterminant zero;
};

// The first cause that holds, in the order above.
SolutionCheck checkSolution(const EquationPair& pair, const TypedPair& typed,
                            const CramerSolution& solution);

}  // namespace cramer
