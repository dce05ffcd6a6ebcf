#pragma once

#include <optional>

#include "input/equation_pair.hpp"
#include "input/typed_number.hpp"
#include "numeric/six_digits.hpp"
#include "solver/cause_table.hpp"
#include "solver/cramer.hpp"
#include "solver/operation_range.hpp"
#include "solver/zero_determinant.hpp"

namespace cramer {

// The exact solution of the numbers typed, rounded to six digits.
struct ExactDigits {
    SixDigits x;
    SixDigits y;
};

// The judgement of a run: its cause, and what its message says.
struct Verdict {
    Cause cause = Cause::none;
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
    // The determinant as the report shows it.
    double shownDeterminant = 0.0;
};

// Whether the solution shown can be trusted. It can only if each of x and
// y, as the report shows it (six significant digits), is the exact
// solution of the numbers as typed rounded to six significant digits
// (either neighbour when the exact value lies halfway), an exact 0 shown
// as 0. Where every number is held, that decides, whatever the doubles met
// on the way; past the kept digits, the shown digits must be vouched for
// by a bound instead.

// The first cause of status 2 that holds, in the order of causeTable, or
// none.
Verdict checkSolution(const TypedNumbers& numbers, const CramerSolution& solution);

}  // namespace cramer
