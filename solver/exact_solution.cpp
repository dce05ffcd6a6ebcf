#include "solver/exact_solution.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace cramer {
namespace {

BigDecimal productOf(const BigDecimal& a, const BigDecimal& b) {
    BigDecimal product = a;
    product.negative = a.negative != b.negative;
    product.magnitude.multiplyBy(b.magnitude);
    product.exponent = a.exponent + b.exponent;
    return product;
}

// Of two numbers of at most 19 digits each, straight from their digits.
BigDecimal productOf(const ExactDecimal& a, const ExactDecimal& b) {
    BigDecimal product;
    product.negative = a.negative != b.negative;
    product.magnitude = BigNatural(a.digits);
    product.magnitude.multiplyBy(b.digits);
    product.exponent = a.exponent + b.exponent;
    return product;
}

// first - second, exactly: both brought to the smaller exponent.
BigDecimal difference(BigDecimal first, BigDecimal second) {
    second.negative = !second.negative;
    if (second.isZero()) {
        return first;
    }
    if (first.isZero()) {
        return second;
    }
    BigDecimal& higher = first.exponent > second.exponent ? first : second;
    const BigDecimal& lower = first.exponent > second.exponent ? second : first;
    higher.magnitude.multiplyByPowerOfTen(static_cast<unsigned>(higher.exponent - lower.exponent));
    higher.exponent = lower.exponent;
    if (first.negative == second.negative) {
        first.magnitude.add(second.magnitude);
        return first;
    }
    if (compare(first.magnitude, second.magnitude) < 0) {
        second.magnitude.subtract(first.magnitude);
        return second;
    }
    first.magnitude.subtract(second.magnitude);
    return first;
}

constexpr std::uint32_t sixDigitFloor = 100'000U;
constexpr std::uint32_t sevenDigitFloor = 1'000'000U;

}  // namespace

BigDecimal differenceOfProducts(const BigDecimal& a, const BigDecimal& b, const BigDecimal& c,
                                const BigDecimal& d) {
    return difference(productOf(a, b), productOf(c, d));
}

BigDecimal differenceOfProducts(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c,
                                const ExactDecimal& d) {
    if (a.longCount == 0 && b.longCount == 0 && c.longCount == 0 && d.longCount == 0) {
        return difference(productOf(a, b), productOf(c, d));
    }
    return differenceOfProducts(exactly(a), exactly(b), exactly(c), exactly(d));
}

BigDecimal exactly(const ExactDecimal& decimal) {
    BigDecimal value;
    value.negative = decimal.negative;
    if (decimal.longCount == 0) {
        value.magnitude = BigNatural(decimal.digits);
    } else {
        // Two chunks of nine digits at a time: 10^18 < 2^64.
        constexpr std::uint64_t billion = 1'000'000'000U;
        const std::size_t chunks = decimal.chunkCount();
        std::size_t i = chunks % 2;
        if (i == 1) {
            value.magnitude = BigNatural(decimal.longChunks[0]);
        }
        for (; i < chunks; i += 2) {
            value.magnitude.multiplyAdd(
                billion * billion, decimal.longChunks[i] * billion + decimal.longChunks[i + 1]);
        }
    }
    value.exponent = decimal.exponent;
    return value;
}

RoundedQuotient roundDecimal(const ExactDecimal& decimal) {
    BigDecimal value = exactly(decimal);
    if (!decimal.known) {
        // Any value strictly between the two ends rounds alike: take the
        // kept digits and a 1 after the last of them.
        const int unit = decimal.cutUnitExponent() - 1;
        value.magnitude.multiplyByPowerOfTen(static_cast<unsigned>(value.exponent - unit));
        value.magnitude.multiplyAdd(1, 1);
        value.exponent = unit;
    }
    BigDecimal one;
    one.magnitude = BigNatural(1);
    RoundedQuotient rounded;
    const bool fits = roundQuotient(value, one, rounded);
    static_cast<void>(fits);  // 801 digits by 1: far within the capacity
    if (!decimal.known) {
        rounded.exact = false;
        rounded.halfway = false;
    }
    return rounded;
}

namespace {

// q = |n / d| · 10^scale with n = N·10^a and d = D·10^b. The bit lengths
// put log10(N / D) within 0.302 of (bits(N) - bits(D))·log10(2), so with
// scale = 6 - round(estimate), q lies in (10^5.19, 10^6.81).
int quotientScale(const BigDecimal& numerator, const BigDecimal& denominator) {
    const double estimate = (static_cast<double>(numerator.magnitude.bitLength()) -
                             static_cast<double>(denominator.magnitude.bitLength())) *
                                0.30102999566398120 +
                            numerator.exponent - denominator.exponent;
    return 6 - static_cast<int>(std::lround(estimate));
}

// The six or seven digits of floor(q), and the remainder beside its divisor.
struct ScaledQuotient {
    std::uint32_t digits = 0;
    BigNatural remainder;
    BigNatural divisor;
};

// False when the quotient is not of six or seven digits, which the scale
// rules out unless the division does not fit the capacity.
bool divideScaled(const BigDecimal& numerator, const BigDecimal& denominator, int scale,
                  ScaledQuotient& scaled) {
    const int power = numerator.exponent - denominator.exponent + scale;
    scaled.remainder = numerator.magnitude;
    scaled.divisor = denominator.magnitude;
    if (power >= 0) {
        scaled.remainder.multiplyByPowerOfTen(static_cast<unsigned>(power));
    } else {
        scaled.divisor.multiplyByPowerOfTen(static_cast<unsigned>(-power));
    }
    return scaled.remainder.divideSmallQuotient(scaled.divisor, scaled.digits) &&
           scaled.digits >= sixDigitFloor && scaled.digits < 10 * sevenDigitFloor;
}

// The quotient's six digits, rounded both ways, from where the part cut
// off lies against half a unit of the sixth digit. False when the
// remainder is marked as overflowed: the one look at the mark, which the
// remainder carries from either side, the scaling, the division and the
// doubling.
bool roundToSixDigits(ScaledQuotient& scaled, bool negative, int scale, RoundedQuotient& quotient) {
    int againstHalf = 0;
    const bool remainderZero = scaled.remainder.isZero();
    int exponent = 5 - scale;
    std::uint32_t digits = scaled.digits;
    if (digits >= sevenDigitFloor) {
        const std::uint32_t cut = digits % 10;
        digits /= 10;
        ++exponent;
        againstHalf = cut < 5 ? -1 : cut > 5 ? 1 : remainderZero ? 0 : 1;
        quotient.exact = cut == 0 && remainderZero;
    } else {
        scaled.remainder.shiftLeft(1);
        againstHalf = compare(scaled.remainder, scaled.divisor);
        quotient.exact = remainderZero;
    }
    if (scaled.remainder.overflowed()) {
        return false;
    }
    const SixDigits down{negative, digits, exponent};
    const SixDigits up = down.awayFromZero();
    const bool upIsNearest = againstHalf > 0 || (againstHalf == 0 && digits % 2 != 0);
    quotient.nearest = upIsNearest ? up : down;
    quotient.halfway = againstHalf == 0;
    quotient.other = upIsNearest ? down : up;
    return true;
}

}  // namespace

bool roundQuotient(const BigDecimal& numerator, const BigDecimal& denominator,
                   RoundedQuotient& quotient) {
    quotient = RoundedQuotient{};
    if (numerator.isZero()) {
        quotient.exact = true;  // 0, written without a sign
        return true;
    }
    const int scale = quotientScale(numerator, denominator);
    ScaledQuotient scaled;
    return divideScaled(numerator, denominator, scale, scaled) &&
           roundToSixDigits(scaled, numerator.negative != denominator.negative, scale, quotient);
}

ExactSolution solveExactly(const TypedNumbers& numbers) {
    ExactSolution solution;
    if (!std::all_of(numbers.all.begin(), numbers.all.end(),
                     [](const TypedNumber& number) { return number.decimal.known; })) {
        return solution;
    }
    const ExactDecimal& A = numbers.A().decimal;
    const ExactDecimal& K = numbers.K().decimal;
    const ExactDecimal& Y1 = numbers.Y1().decimal;
    const ExactDecimal& B = numbers.B().decimal;
    const ExactDecimal& Q = numbers.Q().decimal;
    const ExactDecimal& Y2 = numbers.Y2().decimal;
    if (std::all_of(numbers.all.begin(), numbers.all.end(),
                    [](const TypedNumber& number) { return number.decimal.longCount == 0; })) {
        solution.det = differenceOfProducts(A, Q, B, K);
        solution.xNum = differenceOfProducts(Y1, Q, Y2, K);
        solution.yNum = differenceOfProducts(A, Y2, B, Y1);
    } else {
        // Each number converted once: each takes part in two products.
        const BigDecimal a = exactly(A);
        const BigDecimal k = exactly(K);
        const BigDecimal y1 = exactly(Y1);
        const BigDecimal b = exactly(B);
        const BigDecimal q = exactly(Q);
        const BigDecimal y2 = exactly(Y2);
        solution.det = differenceOfProducts(a, q, b, k);
        solution.xNum = differenceOfProducts(y1, q, y2, k);
        solution.yNum = differenceOfProducts(a, y2, b, y1);
    }
    if (solution.det.magnitude.overflowed() || solution.xNum.magnitude.overflowed() ||
        solution.yNum.magnitude.overflowed()) {
        return solution;
    }
    solution.known =
        solution.det.isZero() || (roundQuotient(solution.xNum, solution.det, solution.x) &&
                                  roundQuotient(solution.yNum, solution.det, solution.y));
    return solution;
}

}  // namespace cramer
