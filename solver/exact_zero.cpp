#include "solver/exact_zero.hpp"

#include "solver/exact_solution.hpp"

namespace cramer {
namespace {

bool isExactZero(const ExactDecimal& decimal) { return decimal.known && decimal.isZero(); }

// The two ends of what a number typed may be, with its sign: the number
// itself twice when it is held; for one not held, its kept digits (near)
// and the same plus one unit of the last of them (far), the number lying
// strictly between.
struct Ends {
    BigDecimal nearZero;
    BigDecimal farFromZero;
};

Ends endsOf(const ExactDecimal& decimal) {
    Ends ends{exactly(decimal), exactly(decimal)};
    if (!decimal.known) {
        BigDecimal& far = ends.farFromZero;
        const int unit = decimal.cutUnitExponent();
        far.magnitude.multiplyByPowerOfTen(static_cast<unsigned>(far.exponent - unit));
        far.magnitude.multiplyAdd(1, 1);
        far.exponent = unit;
    }
    return ends;
}

// Of a product of two numbers typed, whose sign is known: the end of its
// range below (low) or above.
struct ProductEnd {
    const BigDecimal& first;
    const BigDecimal& second;
};

ProductEnd productEnd(const Ends& a, const Ends& b, bool negative, bool low) {
    // A positive product is lowest with both factors nearest 0, a negative
    // one with both farthest from it.
    return negative != low ? ProductEnd{a.nearZero, b.nearZero}
                           : ProductEnd{a.farFromZero, b.farFromZero};
}

// Whether a·b − c·d is 0 for none of the values that the numbers typed
// may have: each number not held lies strictly between its two ends, so
// that each product does, and the difference lies strictly between
// (lowest a·b − highest c·d) and (highest a·b − lowest c·d). When one of
// these is 0 or beyond it on the far side of 0, the difference is not 0.
bool notZeroWhateverFollows(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c,
                            const ExactDecimal& d) {
    const Ends ea = endsOf(a);
    const Ends eb = endsOf(b);
    const Ends ec = endsOf(c);
    const Ends ed = endsOf(d);
    const bool firstNegative = a.negative != b.negative;
    const bool secondNegative = c.negative != d.negative;
    const ProductEnd firstLow = productEnd(ea, eb, firstNegative, true);
    const ProductEnd firstHigh = productEnd(ea, eb, firstNegative, false);
    const ProductEnd secondLow = productEnd(ec, ed, secondNegative, true);
    const ProductEnd secondHigh = productEnd(ec, ed, secondNegative, false);
    const BigDecimal lowest =
        differenceOfProducts(firstLow.first, firstLow.second, secondHigh.first, secondHigh.second);
    const BigDecimal highest =
        differenceOfProducts(firstHigh.first, firstHigh.second, secondLow.first, secondLow.second);
    if (lowest.magnitude.overflowed() || highest.magnitude.overflowed()) {
        return false;  // not known
    }
    return !lowest.negative || lowest.isZero() || highest.negative || highest.isZero();
}

}  // namespace

Zero differenceIsZero(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c,
                      const ExactDecimal& d) {
    // A number not held exactly has more significant digits than are kept,
    // so it is not 0, and neither is a product of it with a number that is not 0.
    const bool firstZero = isExactZero(a) || isExactZero(b);
    const bool secondZero = isExactZero(c) || isExactZero(d);
    if (firstZero || secondZero) {
        return firstZero == secondZero ? Zero::yes : Zero::no;
    }
    if (!a.known || !b.known || !c.known || !d.known) {
        return Zero::unknown;
    }
    return differenceOfProducts(a, b, c, d).isZero() ? Zero::yes : Zero::no;
}

Zero differenceIsZeroPastKeptDigits(const ExactDecimal& a, const ExactDecimal& b,
                                    const ExactDecimal& c, const ExactDecimal& d) {
    const Zero zero = differenceIsZero(a, b, c, d);
    if (zero != Zero::unknown) {
        return zero;
    }
    return notZeroWhateverFollows(a, b, c, d) ? Zero::no : Zero::unknown;
}

}  // namespace cramer
