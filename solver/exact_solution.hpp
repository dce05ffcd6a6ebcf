#pragma once

#include "input/exact_decimal.hpp"
#include "input/typed_number.hpp"
#include "numeric/six_digits.hpp"
#include "solver/big_natural.hpp"

namespace cramer {

// A decimal held exactly: (negative ? -1 : 1) · magnitude · 10^exponent.
struct BigDecimal {
    bool negative = false;
    BigNatural magnitude;
    int exponent = 0;

    [[nodiscard]] bool isZero() const { return magnitude.isZero(); }
};

// The exact quotient of two decimals, rounded to six significant digits.
struct RoundedQuotient {
    SixDigits nearest;     // to nearest, ties to even
    bool halfway = false;  // exactly between nearest and `other`: either is right
    SixDigits other;
    bool exact = false;  // nearest is the quotient itself

    // Whether a value shown with six digits is this quotient rounded.
    // An exact 0 is shown right as 0 or as -0.
    [[nodiscard]] bool shownBy(const SixDigits& shown) const {
        if (nearest.isZero()) {
            return shown.isZero();
        }
        return shown == nearest || (halfway && shown == other);
    }
};

// The solution of the numbers as typed in exact arithmetic: known when
// each of the six is held as typed (no non-zero digit past the
// ExactDecimal::maxDigits kept) and the arithmetic fits, which the
// capacity of BigNatural makes always.
// x and y are set when the determinant is not 0.
struct ExactSolution {
    bool known = false;
    BigDecimal det;   // A·Q - B·K
    BigDecimal xNum;  // Y1·Q - Y2·K
    BigDecimal yNum;  // A·Y2 - B·Y1
    RoundedQuotient x;
    RoundedQuotient y;
};

ExactSolution solveExactly(const TypedNumbers& numbers);

// numerator / denominator, denominator not 0; false when the arithmetic
// would not fit (which the capacity of BigNatural rules out for numbers
// that solveExactly takes).
bool roundQuotient(const BigDecimal& numerator, const BigDecimal& denominator,
                   RoundedQuotient& quotient);

// A number as typed, exactly when it is held; for a number not held, its
// kept digits.
BigDecimal exactly(const ExactDecimal& decimal);

// A number as typed rounded to six significant digits: exact for a number
// held, and for one not held as well, from its kept digits and the
// non-zero digit that follows them (no six-digit halfway point lies
// between the kept digits and one unit of the last of them more).
RoundedQuotient roundDecimal(const ExactDecimal& decimal);

// a·b − c·d of numbers as typed, exactly (each must be known).
BigDecimal differenceOfProducts(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c,
                                const ExactDecimal& d);
BigDecimal differenceOfProducts(const BigDecimal& a, const BigDecimal& b, const BigDecimal& c,
                                const BigDecimal& d);

}  // namespace cramer
