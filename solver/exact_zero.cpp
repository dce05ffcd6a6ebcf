#include "solver/exact_zero.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace cramer {
namespace {

// (negative ? -1 : 1) * digits * 10^exponent, exactly.
struct DecimalProduct {
    bool known = false;
    bool negative = false;
    std::uint64_t digits = 0;
    int exponent = 0;
};

DecimalProduct multiply(const TypedDecimal& a, const TypedDecimal& b) {
    if (!a.known || !b.known) {
        return {};
    }
    if (a.digits == 0 || b.digits == 0) {
        return {true, false, 0, 0};
    }
    if (a.digits > std::numeric_limits<std::uint64_t>::max() / b.digits) {
        return {};  // more digits than 64 bits hold
    }
    return {true, a.negative != b.negative, a.digits * b.digits, a.exponent + b.exponent};
}

constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;  // wraps once past 10^19, which is never stored
    }
    return powers;
}();

// Whether two products, neither of them 0, are the same number.
bool equal(DecimalProduct p, DecimalProduct r) {
    if (p.negative != r.negative) {
        return false;
    }
    if (p.exponent < r.exponent) {
        std::swap(p, r);
    }
    // p.digits * 10^shift == r.digits, where r.digits < 2^64 < 10^20.
    const auto shift = static_cast<std::size_t>(p.exponent - r.exponent);
    if (shift >= powersOfTen.size()) {
        return false;
    }
    const std::uint64_t scale = powersOfTen[shift];
    return r.digits % scale == 0 && r.digits / scale == p.digits;
}

}  // namespace

Zero differenceIsZero(const TypedDecimal& a, const TypedDecimal& b, const TypedDecimal& c,
                      const TypedDecimal& d) {
    const DecimalProduct first = multiply(a, b);
    const DecimalProduct second = multiply(c, d);
    if (!first.known || !second.known) {
        return Zero::unknown;
    }
    if (first.digits == 0 || second.digits == 0) {
        return first.digits == second.digits ? Zero::yes : Zero::no;
    }
    return equal(first, second) ? Zero::yes : Zero::no;
}

}  // namespace cramer
