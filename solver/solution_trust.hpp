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
// shown as 0. Where every number is held, that decides, whatever the
// doubles met on the way; past the kept digits, the shown digits must be
// vouched for by a bound instead.
enum class SolutionCause {
    none,
    noSolution,               // the determinant is exactly 0, and the equations contradict
    infinitelyManySolutions,  // exactly 0, and they do not
    zeroDeterminant,          // exactly 0, which of the two not known, and shown as 0
    zeroTypedDeterminant,     // the same, and only rounding made it non-zero
    operationOutOfRange,      // past the kept digits: an operation left the range (range says how)
    determinantWithinRounding,  // 0 or not, rounding cannot tell
    determinantRoundedToZero,   // not 0, and only rounding made it 0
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
    // operationOutOfRange; beside a determinant of exactly 0 (noSolution,
    // infinitelyManySolutions); and for digitsWrong, the first on the way
    // to an unknown shown wrong that is not beyond the largest double. No
    // operation otherwise.
    RangeFault range;
    // For digitsWrong and digitsNotVouched: which of x and y.
    bool xDoubtful = false;
    bool yDoubtful = false;
    // For digitsWrong: which of them is beyond the largest double, so that
    // no double shows its six digits.
    bool xBeyond = false;
    bool yBeyond = false;
    // When it is known and the determinant is not 0.
    std::optional<ExactDigits> exact;
    // For noSolution and infinitelyManySolutions.
    ZeroDeterminant zero;
};

// The first cause that holds, in the order above.
SolutionCheck checkSolution(const EquationPair& pair, const TypedPair& typed,
                            const CramerSolution& solution);

}  // namespace cramer
