#include "solver/zero_determinant.hpp"

namespace cramer {
namespace {

bool isZero(const TypedDecimal& typed) { return typed.isZero(); }

}  // namespace

ZeroDeterminant classifyZeroDeterminant(const TypedPair& typed, const ExactSolution& exact) {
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
    zero.solvable = exact.xNum.isZero() && exact.yNum.isZero();
    if (zero.shape == ZeroDeterminant::Shape::multiple) {
        // B / A, or Q / K where A (and so B) is 0: rows that are multiples.
        const bool byX = !isZero(typed.A);
        (void)roundQuotient(exactly(byX ? typed.B : typed.Q), exactly(byX ? typed.A : typed.K),
                            zero.factor);
    }
    const TypedDecimal& x = firstZero ? typed.B : typed.A;
    const TypedDecimal& y = firstZero ? typed.Q : typed.K;
    const TypedDecimal& right = firstZero ? typed.Y2 : typed.Y1;
    zero.xFree = isZero(x);
    zero.yFree = isZero(y);
    if (zero.xFree || zero.yFree) {
        (void)roundQuotient(exactly(right), exactly(zero.xFree ? y : x), zero.value);
    }
    return zero;
}

}  // namespace cramer
