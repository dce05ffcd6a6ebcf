#include "solver/zero_determinant.hpp"

#include <cassert>

namespace cramer {
namespace {

bool isZero(const ExactDecimal& decimal) { return decimal.isZero(); }

// numerator / denominator of two numbers as typed, the denominator not 0.
// It always fits: each has at most 800 digits, and the side that
// roundQuotient scales by a power of ten stays below 10^7 times the other,
// so below 10^807, far within BigNatural's capacity. Of a number not held,
// the quotient of the kept digits, a value about the one typed.
RoundedQuotient quotientOf(const ExactDecimal& numerator, const ExactDecimal& denominator) {
    RoundedQuotient quotient;
    const bool fits = roundQuotient(exactly(numerator), exactly(denominator), quotient);
    assert(fits && "a quotient of two numbers as typed fits");
    static_cast<void>(fits);
    if (!numerator.isZero() && (!numerator.known || !denominator.known)) {
        quotient.exact = false;
        quotient.halfway = false;
    }
    return quotient;
}

}  // namespace

ZeroDeterminant classifyZeroDeterminant(const TypedNumbers& numbers, bool numeratorsZero) {
    const ExactDecimal& A = numbers.A().decimal;
    const ExactDecimal& K = numbers.K().decimal;
    const ExactDecimal& Y1 = numbers.Y1().decimal;
    const ExactDecimal& B = numbers.B().decimal;
    const ExactDecimal& Q = numbers.Q().decimal;
    const ExactDecimal& Y2 = numbers.Y2().decimal;
    ZeroDeterminant zero;
    const bool firstZero = isZero(A) && isZero(K);
    const bool secondZero = isZero(B) && isZero(Q);
    if (firstZero && secondZero) {
        zero.shape = ZeroDeterminant::Shape::allZero;
        zero.solvable = isZero(Y1) && isZero(Y2);
        return zero;
    }
    zero.shape = firstZero    ? ZeroDeterminant::Shape::firstZero
                 : secondZero ? ZeroDeterminant::Shape::secondZero
                              : ZeroDeterminant::Shape::multiple;
    // With A·Q = B·K and a left side that is not 0, the equations agree
    // exactly when every other 2x2 minor of [A K Y1; B Q Y2] is 0 too.
    zero.solvable = numeratorsZero;
    if (zero.shape == ZeroDeterminant::Shape::multiple) {
        // B / A, or Q / K where A (and so B) is 0: rows that are multiples.
        const bool byX = !isZero(A);
        zero.factor = quotientOf(byX ? B : Q, byX ? A : K);
    }
    const ExactDecimal& x = firstZero ? B : A;
    const ExactDecimal& y = firstZero ? Q : K;
    const ExactDecimal& right = firstZero ? Y2 : Y1;
    zero.xFree = isZero(x);
    zero.yFree = isZero(y);
    if (zero.xFree || zero.yFree) {
        zero.value = quotientOf(right, zero.xFree ? y : x);
    }
    return zero;
}

}  // namespace cramer
