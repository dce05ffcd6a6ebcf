#include "solver/solution_trust.hpp"

#include <cmath>
#include <limits>

#include "solver/difference_bound.hpp"
#include "solver/exact_solution.hpp"
#include "solver/exact_zero.hpp"
#include "solver/operation_range.hpp"
#include "solver/quotient_vouching.hpp"

namespace cramer {
namespace {

// An operation of the working that left the range of a double.
bool doublesFault(const EquationPair& pair, const CramerSolution& solution, Verdict& check) {
    if (const RangeFault fault = checkOperations(pair, solution); fault.operation != nullptr) {
        check.cause = Cause::operationOutOfRange;
        check.range = fault;
        return true;
    }
    return false;
}

// Which of x and y are in doubt, and the cause when one is.
void markDoubtful(Verdict& check, bool x, bool y, Cause cause) {
    check.xDoubtful = x;
    check.yDoubtful = y;
    if (x || y) {
        check.cause = cause;
    }
}

// Whether a value shown is the exact one rounded: a double that is not
// finite shows no value.
bool shownRight(const RoundedQuotient& exact, double shown) {
    return std::isfinite(shown) && exact.shownBy(sixDigitsOf(shown));
}

// Whether no finite double shows the exact value's six digits: beyond
// those of the largest double.
bool beyondLargestDouble(const RoundedQuotient& exact) {
    static const SixDigits largest = sixDigitsOf(std::numeric_limits<double>::max());
    const SixDigits& value = exact.nearest;
    return !value.isZero() &&
           (value.exponent > largest.exponent ||
            (value.exponent == largest.exponent && value.digits > largest.digits));
}

// Which of x and y a determinant of exactly 0 leaves with solutions, as a
// check of its own, with an operation out of range named beside it.
Verdict zeroDeterminantCheck(const EquationPair& pair, const TypedNumbers& numbers,
                             const CramerSolution& solution, bool numeratorsZero) {
    Verdict check;
    // Whatever the doubles did, there is no unique solution; an
    // operation out of range is named beside it.
    (void)doublesFault(pair, solution, check);
    check.zero = classifyZeroDeterminant(numbers, numeratorsZero);
    check.cause = check.zero.solvable ? Cause::infinitelyManySolutions : Cause::noSolution;
    return check;
}

// Known exactly: each value shown is checked against the exact one, and
// nothing else decides.
Verdict checkExactly(const EquationPair& pair, const TypedNumbers& numbers,
                     const CramerSolution& solution, const ExactSolution& exact) {
    if (exact.det.isZero()) {
        return zeroDeterminantCheck(pair, numbers, solution,
                                    exact.xNum.isZero() && exact.yNum.isZero());
    }
    Verdict check;
    check.exact = ExactDigits{exact.x.nearest, exact.y.nearest};
    const bool xWrong = !shownRight(exact.x, solution.x);
    const bool yWrong = !shownRight(exact.y, solution.y);
    if (!xWrong && !yWrong) {
        return check;
    }
    if (solution.det == 0.0) {
        // x and y are what dividing by 0 gives, not the solution.
        check.cause = Cause::determinantRoundedToZero;
        return check;
    }
    markDoubtful(check, xWrong, yWrong, Cause::digitsWrong);
    check.xBeyond = xWrong && beyondLargestDouble(exact.x);
    check.yBeyond = yWrong && beyondLargestDouble(exact.y);
    // The first operation out of range on the way to a value shown wrong,
    // which a double could have shown right.
    check.range =
        checkOperations(pair, solution, xWrong && !check.xBeyond, yWrong && !check.yBeyond);
    return check;
}

// Whether a numerator is 0: known from the numbers typed, or not 0 as its
// bound shows (the computed value farther from 0 than the bound), or as
// the kept digits show, which costs more and can tell where the bound
// cannot.
Zero numeratorZero(const DifferenceBound& bound, const ExactDecimal& a, const ExactDecimal& b,
                   const ExactDecimal& c, const ExactDecimal& d) {
    if (bound.zero != Zero::unknown) {
        return bound.zero;
    }
    return bound.relativeError < 1.0 ? Zero::no : differenceIsZeroPastKeptDigits(a, b, c, d);
}

// The six numbers as operands: each double beside the number typed.
struct Operands {
    Operand a, k, y1, b, q, y2;
};

// A determinant known to be exactly 0: no unique solution. Whether none
// or infinitely many, as far as the kept digits decide: every coefficient
// 0 (then the right sides decide), or a numerator not 0 whatever digits
// follow them (none), or both numerators 0 (infinitely many).
Verdict zeroDeterminantByBounds(const EquationPair& pair, const TypedNumbers& numbers,
                                const CramerSolution& solution, const Operands& operands) {
    const bool allZero = numbers.A().decimal.isZero() && numbers.K().decimal.isZero() &&
                         numbers.B().decimal.isZero() && numbers.Q().decimal.isZero();
    const Zero xZero = numeratorZero(
        boundDifference(operands.y1, operands.q, operands.y2, operands.k, solution.xNum),
        numbers.Y1().decimal, numbers.Q().decimal, numbers.Y2().decimal, numbers.K().decimal);
    const Zero yZero = numeratorZero(
        boundDifference(operands.a, operands.y2, operands.b, operands.y1, solution.yNum),
        numbers.A().decimal, numbers.Y2().decimal, numbers.B().decimal, numbers.Y1().decimal);
    const bool numeratorsZero = xZero == Zero::yes && yZero == Zero::yes;
    if (allZero || numeratorsZero || xZero == Zero::no || yZero == Zero::no) {
        return zeroDeterminantCheck(pair, numbers, solution, numeratorsZero);
    }
    Verdict check;
    check.cause = solution.det == 0.0 ? Cause::zeroDeterminant : Cause::zeroTypedDeterminant;
    return check;
}

// Not known exactly (a number of more digits than are held): the rounding
// error of each difference is bounded instead.
Verdict checkByBounds(const EquationPair& pair, const TypedNumbers& numbers,
                      const CramerSolution& solution) {
    const Operands operands{{pair.A(), numbers.A().decimal},   {pair.K(), numbers.K().decimal},
                            {pair.Y1(), numbers.Y1().decimal}, {pair.B(), numbers.B().decimal},
                            {pair.Q(), numbers.Q().decimal},   {pair.Y2(), numbers.Y2().decimal}};
    const DifferenceBound det =
        boundDifference(operands.a, operands.q, operands.b, operands.k, solution.det);
    if (det.zero == Zero::yes) {
        return zeroDeterminantByBounds(pair, numbers, solution, operands);
    }
    Verdict check;
    if (doublesFault(pair, solution, check)) {
        return check;
    }
    // A relative error of 1 or more (a computed 0 among them, unless known
    // not to be 0, whatever digits follow the kept ones): the exact
    // determinant may be 0.
    if (det.zero == Zero::unknown && det.relativeError >= 1.0 &&
        differenceIsZeroPastKeptDigits(numbers.A().decimal, numbers.Q().decimal,
                                       numbers.B().decimal, numbers.K().decimal) == Zero::unknown) {
        check.cause = Cause::determinantWithinRounding;
        return check;
    }
    if (solution.det == 0.0) {
        check.cause = Cause::determinantRoundedToZero;
        return check;
    }
    const DifferenceBound xNum =
        boundDifference(operands.y1, operands.q, operands.y2, operands.k, solution.xNum);
    const DifferenceBound yNum =
        boundDifference(operands.a, operands.y2, operands.b, operands.y1, solution.yNum);
    markDoubtful(check, !quotientVouchedFor(xNum, solution.xNum, det, solution.x),
                 !quotientVouchedFor(yNum, solution.yNum, det, solution.y),
                 Cause::digitsNotVouched);
    return check;
}

}  // namespace

Verdict checkSolution(const TypedNumbers& numbers, const CramerSolution& solution) {
    const EquationPair pair(numbers);
    const ExactSolution exact = solveExactly(numbers);
    Verdict verdict = exact.known ? checkExactly(pair, numbers, solution, exact)
                                  : checkByBounds(pair, numbers, solution);
    verdict.shownDeterminant = solution.det;
    return verdict;
}

}  // namespace cramer
