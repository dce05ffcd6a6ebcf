#include "solver/solution_trust.hpp"

#include "solver/difference_bound.hpp"
#include "solver/operation_range.hpp"

namespace cramer {
namespace {

// The relative error of x̂ = fl(n̂ / d̂) beyond which a shown digit of x may
// be wrong, and why. The exact x is n / d with |n − n̂| <= ρn|n̂| and
// |d − d̂| <= ρd|d̂|, so
//   |x̂ − x| <= r|x|,  r = (1 + 2^-53)(1 + ρd) / (1 − ρn) − 1 < 4.0001e-7
// when ρn + ρd <= 4e-7. The report shows s, x̂ rounded to six significant
// digits. Let x lie in [10^k, 10^(k+1)), where a unit of its sixth digit is
// U = 10^(k-5), so that r|x| < 0.5 U:
//   - x̂ in the same decade: |s − x̂| <= 0.5 U, so |s − x| < U;
//   - x̂ at or above 10^(k+1): x̂ − 10^(k+1) < 0.5 U, less than half a unit
//     of x̂'s own sixth digit (10 U), so s = 10^(k+1) and
//     |s − x| <= |x̂ − x| < 0.5 U;
//   - x̂ below 10^k: |s − x̂| <= 0.05 U and |s − x| < 0.1 U.
// Negative values are the same with the signs turned.
constexpr double vouchedError = 4e-7;

// Whether the quotient of numerator by the determinant shows its digits right.
bool vouched(const DifferenceBound& numerator, double computedNumerator,
             const DifferenceBound& det) {
    if (numerator.zero == Zero::yes) {
        return computedNumerator == 0.0;  // then the quotient is 0 or -0
    }
    return numerator.relativeError + det.relativeError <= vouchedError;
}

}  // namespace

SolutionCheck checkSolution(const EquationPair& pair, const TypedPair& typed,
                            const CramerSolution& solution) {
    if (const RangeFault fault = checkOperations(pair, solution); fault.operation != nullptr) {
        return {fault.overflows ? SolutionCause::operationOverflows
                                : SolutionCause::operationUnderflows,
                fault.operation};
    }
    const Operand a(pair.A, typed.A);
    const Operand k(pair.K, typed.K);
    const Operand y1(pair.Y1, typed.Y1);
    const Operand b(pair.B, typed.B);
    const Operand q(pair.Q, typed.Q);
    const Operand y2(pair.Y2, typed.Y2);

    const DifferenceBound det = boundDifference(a, q, b, k, solution.det);
    if (det.zero == Zero::yes) {
        return {solution.det == 0.0 ? SolutionCause::zeroDeterminant
                                    : SolutionCause::zeroTypedDeterminant};
    }
    // A relative error of 1 or more (a computed 0 among them, unless known
    // not to be 0): the exact determinant may be 0.
    if (det.zero == Zero::unknown && det.relativeError >= 1.0) {
        return {SolutionCause::determinantWithinRounding};
    }
    // Known not to be 0, yet computed as 0: x and y are what dividing by 0
    // gives, not the solution.
    if (solution.det == 0.0) {
        return {SolutionCause::determinantRoundedToZero};
    }
    if (quotientsOutOfRange(solution)) {
        return {SolutionCause::outOfRange};
    }
    const DifferenceBound xNum = boundDifference(y1, q, y2, k, solution.xNum);
    const DifferenceBound yNum = boundDifference(a, y2, b, y1, solution.yNum);
    SolutionCheck check;
    check.xDoubtful = !vouched(xNum, solution.xNum, det);
    check.yDoubtful = !vouched(yNum, solution.yNum, det);
    if (check.xDoubtful || check.yDoubtful) {
        check.cause = SolutionCause::digitsNotVouched;
    }
    return check;
}

}  // namespace cramer
