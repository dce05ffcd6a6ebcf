#include "solver/exact_zero.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace cramer {
namespace {

// An unsigned integer of two 64-bit words, high * 2^64 + low: the product
// of two numbers below 10^19 is below 10^38 < 2^127. Plain 64-bit
// arithmetic, since 32-bit targets have no 128-bit integer.
struct Wide {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    bool operator==(const Wide& other) const { return high == other.high && low == other.low; }
    [[nodiscard]] bool isZero() const { return high == 0 && low == 0; }
};

constexpr std::uint64_t lowHalf(std::uint64_t n) { return n & 0xFFFFFFFFU; }
constexpr std::uint64_t highHalf(std::uint64_t n) { return n >> 32U; }

// a * b exactly, from 32-bit halves: each partial product fits 64 bits,
// and so does each column sum with its carry.
Wide multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t lowLow = lowHalf(a) * lowHalf(b);
    const std::uint64_t highLow = highHalf(a) * lowHalf(b);
    const std::uint64_t lowHigh = lowHalf(a) * highHalf(b);
    const std::uint64_t highHigh = highHalf(a) * highHalf(b);
    const std::uint64_t middle = highHalf(lowLow) + lowHalf(highLow) + lowHalf(lowHigh);
    return {highHigh + highHalf(highLow) + highHalf(lowHigh) + highHalf(middle),
            (middle << 32U) | lowHalf(lowLow)};
}

// n / 10, with the remainder, a 32-bit piece at a time from the top: each
// step divides a number below 10 * 2^32.
Wide divideByTen(const Wide& n, unsigned& remainder) {
    const std::array<std::uint64_t, 4> pieces{highHalf(n.high), lowHalf(n.high),
                                              highHalf(n.low), lowHalf(n.low)};
    std::array<std::uint64_t, 4> quotient{};
    std::uint64_t carried = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::uint64_t current = (carried << 32U) | pieces[i];
        quotient[i] = current / 10;
        carried = current % 10;
    }
    remainder = static_cast<unsigned>(carried);
    return {(quotient[0] << 32U) | quotient[1], (quotient[2] << 32U) | quotient[3]};
}

// (negative ? -1 : 1) * digits * 10^exponent, exactly, with no trailing
// zero in digits unless it is 0; or not known.
struct DecimalProduct {
    bool known = false;
    bool negative = false;
    Wide digits;
    int exponent = 0;
};

DecimalProduct productOf(const TypedDecimal& a, const TypedDecimal& b) {
    // A factor typed as 0 makes the product 0, however long the other is.
    if ((a.known && a.digits == 0) || (b.known && b.digits == 0)) {
        return {true, false, {}, 0};
    }
    if (!a.known || !b.known) {
        return {};
    }
    DecimalProduct product{true, a.negative != b.negative, multiply(a.digits, b.digits),
                           a.exponent + b.exponent};
    // Two numbers without trailing zeros can have a product with some
    // (2 * 5): strip them, so that equal products have equal forms.
    for (;;) {
        unsigned remainder = 0;
        const Wide shorter = divideByTen(product.digits, remainder);
        if (remainder != 0) {
            return product;
        }
        product.digits = shorter;
        ++product.exponent;
    }
}

}  // namespace

Zero differenceIsZero(const TypedDecimal& a, const TypedDecimal& b, const TypedDecimal& c,
                      const TypedDecimal& d) {
    const DecimalProduct first = productOf(a, b);
    const DecimalProduct second = productOf(c, d);
    // A number not held exactly has more significant digits than are kept,
    // so it is not 0, and neither is a product of it with a number that is not 0.
    const bool firstZero = first.known && first.digits.isZero();
    const bool secondZero = second.known && second.digits.isZero();
    if (firstZero || secondZero) {
        return firstZero == secondZero ? Zero::yes : Zero::no;
    }
    if (!first.known || !second.known) {
        return Zero::unknown;
    }
    return first.negative == second.negative && first.exponent == second.exponent &&
                   first.digits == second.digits
               ? Zero::yes
               : Zero::no;
}

}  // namespace cramer
