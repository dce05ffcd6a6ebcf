#include "solver/exact_solution.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace cramer {
namespace {

ExactDecimal productOf(const ExactDecimal& a, const ExactDecimal& b) {
    ExactDecimal product = a;
    product.negative = a.negative != b.negative;
    product.magnitude.multiplyBy(b.magnitude);
    product.exponent = a.exponent + b.exponent;
    return product;
}

// Of two numbers of at most 19 digits each, straight from their digits.
ExactDecimal productOf(const TypedDecimal& a, const TypedDecimal& b) {
    ExactDecimal product;
    product.negative = a.negative != b.negative;
    product.magnitude = BigNatural(a.digits);
    product.magnitude.multiplyBy(b.digits);
    product.exponent = a.exponent + b.exponent;
    return product;
}

// first - second, exactly: both brought to the smaller exponent.
ExactDecimal difference(ExactDecimal first, ExactDecimal second) {
    second.negative = !second.negative;
    if (second.isZero()) {
        return first;
    }
    if (first.isZero()) {
        return second;
    }
    ExactDecimal& higher = first.exponent > second.exponent ? first : second;
    const ExactDecimal& lower = first.exponent > second.exponent ? second : first;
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

ExactDecimal differenceOfProducts(const ExactDecimal& a, const ExactDecimal& b,
                                  const ExactDecimal& c, const ExactDecimal& d) {
    return difference(productOf(a, b), productOf(c, d));
}

ExactDecimal differenceOfProducts(const TypedDecimal& a, const TypedDecimal& b,
                                  const TypedDecimal& c, const TypedDecimal& d) {
    if (a.longCount == 0 && b.longCount == 0 && c.longCount == 0 && d.longCount == 0) {
        return difference(productOf(a, b), productOf(c, d));
    }
    return differenceOfProducts(exactly(a), exactly(b), exactly(c), exactly(d));
}

ExactDecimal exactly(const TypedDecimal& typed) {
    ExactDecimal value;
    value.negative = typed.negative;
    if (typed.longCount == 0) {
        value.magnitude = BigNatural(typed.digits);
    } else {
        // Two chunks of nine digits at a time: 10^18 < 2^64.
        constexpr std::uint64_t billion = 1'000'000'000U;
        const std::size_t chunks = typed.chunkCount();
        std::size_t i = chunks % 2;
        if (i == 1) {
            value.magnitude = BigNatural(typed.longChunks[0]);
        }
        for (; i < chunks; i += 2) {
            value.magnitude.multiplyAdd(billion * billion,
                                        typed.longChunks[i] * billion + typed.longChunks[i + 1]);
        }
    }
    value.exponent = typed.exponent;
    return value;
}

RoundedQuotient roundTyped(const TypedDecimal& typed) {
    ExactDecimal value = exactly(typed);
    if (!typed.known) {
        // Any value strictly between the two ends rounds alike: take the
        // kept digits and a 1 after the last of them.
        const int unit = typed.cutUnitExponent() - 1;
        value.magnitude.multiplyByPowerOfTen(static_cast<unsigned>(value.exponent - unit));
        value.magnitude.multiplyAdd(1, 1);
        value.exponent = unit;
    }
    ExactDecimal one;
    one.magnitude = BigNatural(1);
    RoundedQuotient rounded;
    const bool fits = roundQuotient(value, one, rounded);
    static_cast<void>(fits);  // 801 digits by 1: far within the capacity
    if (!typed.known) {
        rounded.exact = false;
        rounded.halfway = false;
    }
    return rounded;
}

namespace {

// q = |n / d| · 10^scale with n = N·10^a and d = D·10^b. The bit lengths
// put log10(N / D) within 0.302 of (bits(N) - bits(D))·log10(2), so with
// scale = 6 - round(estimate), q lies in (10^5.19, 10^6.81).
int quotientScale(const ExactDecimal& numerator, const ExactDecimal& denominator) {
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
bool divideScaled(const ExactDecimal& numerator, const ExactDecimal& denominator, int scale,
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

bool roundQuotient(const ExactDecimal& numerator, const ExactDecimal& denominator,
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

ExactSolution solveExactly(const TypedPair& typed) {
    ExactSolution solution;
    const std::array<const TypedDecimal*, 6> numbers{&typed.A, &typed.K, &typed.Y1,
                                                     &typed.B, &typed.Q, &typed.Y2};
    if (!std::all_of(numbers.begin(), numbers.end(),
                     [](const TypedDecimal* number) { return number->known; })) {
        return solution;
    }
    if (std::all_of(numbers.begin(), numbers.end(),
                    [](const TypedDecimal* number) { return number->longCount == 0; })) {
        solution.det = differenceOfProducts(typed.A, typed.Q, typed.B, typed.K);
        solution.xNum = differenceOfProducts(typed.Y1, typed.Q, typed.Y2, typed.K);
        solution.yNum = differenceOfProducts(typed.A, typed.Y2, typed.B, typed.Y1);
    } else {
        // Each number converted once: each takes part in two products.
        const ExactDecimal a = exactly(typed.A);
        const ExactDecimal k = exactly(typed.K);
        const ExactDecimal y1 = exactly(typed.Y1);
        const ExactDecimal b = exactly(typed.B);
        const ExactDecimal q = exactly(typed.Q);
        const ExactDecimal y2 = exactly(typed.Y2);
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
