#include "solver/zero_determinant.hpp"

#include <cassert>

namespace cramer {
namespace {

bool isZero(const TypedNumber& number) { return number.decimal.isZero(); }

// numerator / denominator of two numbers as typed, the denominator not 0.
// It always fits: each has at most 800 digits, and the side that
// roundQuotient scales by a power of ten stays below 10^7 times the other,
// so below 10^807, far within BigNatural's capacity. Of a number not held,
// the quotient of the kept digits, a value about the one typed.
RoundedQuotient quotientOf(const TypedNumber& numerator, const TypedNumber& denominator) {
    const ExactDecimal& over = numerator.decimal;
    const ExactDecimal& under = denominator.decimal;
    RoundedQuotient quotient;
    const bool fits = roundQuotient(exactly(over), exactly(under), quotient);
    assert(fits && "a quotient of two numbers as typed fits");
    static_cast<void>(fits);
    if (!over.isZero() && (!over.known || !under.known)) {
        quotient.exact = false;
        quotient.halfway = false;
    }
    return quotient;
}

}  // namespace

ZeroDeterminant classifyZeroDeterminant(const TypedNumbers& numbers, bool numeratorsZero) {
    ZeroDeterminant zero;
    const bool firstZero = isZero(numbers.A()) && isZero(numbers.K());
    const bool secondZero = isZero(numbers.B()) && isZero(numbers.Q());
    if (firstZero && secondZero) {
        zero.shape = ZeroDeterminant::Shape::allZero;
        zero.solvable = isZero(numbers.Y1()) && isZero(numbers.Y2());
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
        const bool byX = !isZero(numbers.A());
        zero.factor = quotientOf(byX ? numbers.B() : numbers.Q(), byX ? numbers.A() : numbers.K());
    }
    const TypedNumber& x = firstZero ? numbers.B() : numbers.A();
    const TypedNumber& y = firstZero ? numbers.Q() : numbers.K();
    const TypedNumber& right = firstZero ? numbers.Y2() : numbers.Y1();
    zero.xFree = isZero(x);
    zero.yFree = isZero(y);
    if (zero.xFree || zero.yFree) {
        zero.value = quotientOf(right, zero.xFree ? y : x);
    }
    return zero;
}

}  // namespace cramer
