#include "solver/solution_trust.hpp"

#include <cmath>

#include "solver/difference_bound.hpp"
#include "solver/exact_solution.hpp"
#include "solver/operation_range.hpp"

namespace cramer {
namespace {

// An operation of the working that left the range of a double.
bool doublesFault(const EquationPair& pair, const CramerSolution& solution, SolutionCheck& check) {
    if (const RangeFault fault = checkOperations(pair, solution); fault.operation != nullptr) {
        check.cause = SolutionCause::operationOutOfRange;
        check.range = fault;
        return true;
    }
    return false;
}

// After the range: a determinant known not to be 0 yet computed as 0 (x
// and y are then what dividing by 0 gives, not the solution), and x or y
// out of the range of a double.
bool quotientFault(const CramerSolution& solution, SolutionCheck& check) {
    if (solution.det == 0.0) {
        check.cause = SolutionCause::determinantRoundedToZero;
        return true;
    }
    if (quotientsOutOfRange(solution)) {
        check.cause = SolutionCause::outOfRange;
        return true;
    }
    return false;
}

// Which of x and y are in doubt, and the cause when one is.
void markDoubtful(SolutionCheck& check, bool x, bool y, SolutionCause cause) {
    check.xDoubtful = x;
    check.yDoubtful = y;
    if (x || y) {
        check.cause = cause;
    }
}

// Known exactly: each value shown is checked against the exact one.
SolutionCheck checkExactly(const EquationPair& pair, const TypedPair& typed,
                           const CramerSolution& solution, const ExactSolution& exact) {
    SolutionCheck check;
    if (exact.det.isZero()) {
        // Whatever the doubles did, there is no unique solution; an
        // operation out of range is named beside it.
        (void)doublesFault(pair, solution, check);
        check.zero = classifyZeroDeterminant(typed, exact);
        check.cause = check.zero.solvable ? SolutionCause::infinitelyManySolutions
                                          : SolutionCause::noSolution;
        return check;
    }
    check.exact = ExactDigits{exact.x.nearest, exact.y.nearest};
    if (doublesFault(pair, solution, check) || quotientFault(solution, check)) {
        return check;
    }
    markDoubtful(check, !exact.x.shownBy(sixDigitsOf(solution.x)),
                 !exact.y.shownBy(sixDigitsOf(solution.y)), SolutionCause::digitsWrong);
    return check;
}

// The relative error of x̂ = fl(n̂ / d̂) that the bound below is made for,
// and why. The exact x is n / d with |n − n̂| <= ρn|n̂| and
// |d − d̂| <= ρd|d̂|, so with u = 2^-53
//   |x̂ − x| <= r|x|,  r = (1 + u)(1 + ρd) / (1 − ρn) − 1 < 4.0001e-7
// when ρ = ρn + ρd <= 4e-7, and then |x − x̂| <= r / (1 − r) |x̂|, where
//   r / (1 − r) <= (ρ + u)(1 + u) / ((1 − 4e-7)(1 − 4.0001e-7))
//               <= (ρ + u)(1 + 2^-20).
constexpr double vouchedError = 4e-7;

// Whether every value within the bound of x̂ rounds to the six digits
// that x̂ shows: rounding to six digits keeps order, so the two ends of
// the interval decide. Its half-width takes 2^-51 for u: the 3u more
// cover the rounding of the half-width's own product and of the two ends.
bool roundsAlike(double computed, double relativeError) {
    const double halfWidth = std::fabs(computed) * ((relativeError + 0x1p-51) * (1.0 + 0x1p-20));
    const double low = computed - halfWidth;
    const double high = computed + halfWidth;
    if (!std::isfinite(low) || !std::isfinite(high)) {
        return false;
    }
    const SixDigits shown = sixDigitsOf(computed);
    return sixDigitsOf(low) == shown && sixDigitsOf(high) == shown;
}

// Whether the quotient of numerator by the determinant shows its digits right.
bool vouched(const DifferenceBound& numerator, double computedNumerator, const DifferenceBound& det,
             double quotient) {
    if (numerator.zero == Zero::yes) {
        return computedNumerator == 0.0;  // then the quotient is 0 or -0
    }
    const double relativeError = numerator.relativeError + det.relativeError;
    return relativeError <= vouchedError && roundsAlike(quotient, relativeError);
}

// Not known exactly (a number of more digits than are held): the rounding
// error of each difference is bounded instead.
SolutionCheck checkByBounds(const EquationPair& pair, const TypedPair& typed,
                            const CramerSolution& solution) {
    SolutionCheck check;
    const Operand a(pair.A, typed.A);
    const Operand k(pair.K, typed.K);
    const Operand y1(pair.Y1, typed.Y1);
    const Operand b(pair.B, typed.B);
    const Operand q(pair.Q, typed.Q);
    const Operand y2(pair.Y2, typed.Y2);

    const DifferenceBound det = boundDifference(a, q, b, k, solution.det);
    if (det.zero == Zero::yes) {
        check.cause = solution.det == 0.0 ? SolutionCause::zeroDeterminant
                                          : SolutionCause::zeroTypedDeterminant;
        return check;
    }
    if (doublesFault(pair, solution, check)) {
        return check;
    }
    // A relative error of 1 or more (a computed 0 among them, unless known
    // not to be 0): the exact determinant may be 0.
    if (det.zero == Zero::unknown && det.relativeError >= 1.0) {
        check.cause = SolutionCause::determinantWithinRounding;
        return check;
    }
    if (quotientFault(solution, check)) {
        return check;
    }
    const DifferenceBound xNum = boundDifference(y1, q, y2, k, solution.xNum);
    const DifferenceBound yNum = boundDifference(a, y2, b, y1, solution.yNum);
    markDoubtful(check, !vouched(xNum, solution.xNum, det, solution.x),
                 !vouched(yNum, solution.yNum, det, solution.y), SolutionCause::digitsNotVouched);
    return check;
}

}  // namespace

SolutionCheck checkSolution(const EquationPair& pair, const TypedPair& typed,
                            const CramerSolution& solution) {
    const ExactSolution exact = solveExactly(typed);
    if (exact.known) {
        return checkExactly(pair, typed, solution, exact);
    }
    return checkByBounds(pair, typed, solution);
}

}  // namespace cramer
