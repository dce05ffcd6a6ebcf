#include "solver/zero_determinant.hpp"

#include <cassert>

namespace cramer {
namespace {

bool isZero(const TypedDecimal& typed) { return typed.isZero(); }

// numerator / denominator of two numbers as typed, the denominator not 0.
// It always fits: each has at most 800 digits, and the side that
// roundQuotient scales by a power of ten stays below 10^7 times the other,
// so below 10^807, far within BigNatural's capacity. Of a number not held,
// the quotient of the kept digits, a value about the one typed.
RoundedQuotient quotientOf(const TypedDecimal& numerator, const TypedDecimal& denominator) {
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

ZeroDeterminant classifyZeroDeterminant(const TypedPair& typed, bool numeratorsZero) {
    ZeroDeterminant zero;
    const bool firstZero = isZero(typed.A) && isZero(typed.K);
    const bool secondZero = isZero(typed.B) && isZero(typed.Q);
    if (firstZero && secondZero) {
        zero.shape = ZeroDeterminant::Shape::allZero;
        zero.solvable = isZero(typed.Y1) && isZero(typed.Y2);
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
        const bool byX = !isZero(typed.A);
        zero.factor = quotientOf(byX ? typed.B : typed.Q, byX ? typed.A : typed.K);
    }
    const TypedDecimal& x = firstZero ? typed.B : typed.A;
    const TypedDecimal& y = firstZero ? typed.Q : typed.K;
    const TypedDecimal& right = firstZero ? typed.Y2 : typed.Y1;
    zero.xFree = isZero(x);
    zero.yFree = isZero(y);
    if (zero.xFree || zero.yFree) {
        zero.value = quotientOf(right, zero.xFree ? y : x);
    }
    return zero;
}

}  // namespace cramer
