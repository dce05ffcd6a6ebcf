#include "solver/exact_zero.hpp"

#include "solver/exact_solution.hpp"

namespace cramer {
namespace {

bool typedAsZero(const TypedDecimal& typed) { return typed.known && typed.isZero(); }

}  // namespace

Zero differenceIsZero(const TypedDecimal& a, const TypedDecimal& b, const TypedDecimal& c,
                      const TypedDecimal& d) {
    // A number not held exactly has more significant digits than are kept,
    // so it is not 0, and neither is a product of it with a number that is not 0.
    const bool firstZero = typedAsZero(a) || typedAsZero(b);
    const bool secondZero = typedAsZero(c) || typedAsZero(d);
    if (firstZero || secondZero) {
        return firstZero == secondZero ? Zero::yes : Zero::no;
    }
    if (!a.known || !b.known || !c.known || !d.known) {
        return Zero::unknown;
    }
    return differenceOfProducts(a, b, c, d).isZero() ? Zero::yes : Zero::no;
}

}  // namespace cramer
