// The long division of BigNatural: a quotient of one word at a time, from
// the numbers' leading bits, and the comparison it is built on.
#include "solver/big_natural.hpp"

#include <algorithm>
#include <cassert>

namespace cramer {

namespace {

constexpr std::uint64_t wordMask = 0xFFFFFFFFU;

}  // namespace

bool BigNatural::divideSmallQuotient(const BigNatural& divisor, std::uint32_t& quotient) {
    quotient = 0;
    overflowed_ = overflowed_ || divisor.overflowed_;
    if (divisor.isZero()) {
        return false;
    }
    if (compare(*this, divisor) < 0) {
        return true;
    }
    const std::size_t bits = bitLength();
    if (bits <= 64) {
        return divideWithin64Bits(divisor, quotient);
    }
    const std::uint64_t estimate = estimateQuotient(divisor, bits);
    return estimate != 0 && correctEstimate(divisor, estimate, quotient);
}

// Both within 64 bits (the divisor is not above this number): the machine
// divides.
bool BigNatural::divideWithin64Bits(const BigNatural& divisor, std::uint32_t& quotient) {
    const std::uint64_t dividend = low64();
    const std::uint64_t by = divisor.low64();
    if (dividend / by > wordMask) {
        return false;
    }
    quotient = static_cast<std::uint32_t>(dividend / by);
    const bool marked = overflowed_;
    *this = BigNatural(dividend % by);
    overflowed_ = marked;
    return true;
}

std::uint64_t BigNatural::estimateQuotient(const BigNatural& divisor, std::size_t bits) const {
    const std::size_t divisorBits = divisor.bitLength();
    if (bits > divisorBits + 32) {
        return 0;  // n >= 2^(bits - 1) >= 2^32·2^divisorBits > 2^32·d
    }
    // The quotient q from the leading bits: N = floor(n / 2^s) and
    // D = floor(d / 2^s), with s such that N < 2^64 and D holds the
    // divisor's top 40 bits, or at least 32 when the quotient needs it
    // (bits - 64 <= divisorBits - 32, from the test above). Then
    // n / d lies in (N / (D + 1), (N + 1) / D), so the estimate
    // E = floor(N / D) is at least q - 1, and at most q + 4: E - q <
    // N / (D·(D + 1)) + 1 < 2^64 / 2^62 + 1. With the top 40 bits and a
    // quotient below 2^24, as the exact solution's are, E - q < 2. One
    // product and at most four steps down and one up make it exact.
    const std::size_t shift =
        std::max(divisorBits > 40 ? divisorBits - 40 : std::size_t{0}, bits - 64);
    const std::uint64_t leading = divisor.bitsFrom(shift);
    assert(leading >> 31U != 0 && "the divisor's top 32 bits are among these");
    if (leading >> 31U == 0) {
        return 0;
    }
    const std::uint64_t estimate = bitsFrom(shift) / leading;
    // Not 0: n >= d, so N >= D. Past wordMask + 4, q >= E - 4 >= 2^32.
    return estimate > wordMask + 4 ? 0 : estimate;
}

bool BigNatural::correctEstimate(const BigNatural& divisor, std::uint64_t estimate,
                                 std::uint32_t& quotient) {
    BigNatural product = divisor;
    product.multiplyBy(estimate);
    if (product.overflowed_) {
        return false;  // d·E past the capacity: n is within 3 bits of it
    }
    std::uint64_t exact = estimate;
    for (unsigned down = 0; compare(product, *this) > 0; ++down) {
        assert(down < 4 && "the estimate is at most 4 above the quotient");
        if (down == 4) {
            return false;
        }
        product.subtract(divisor);
        --exact;
    }
    subtract(product);
    if (compare(*this, divisor) >= 0) {
        subtract(divisor);
        ++exact;
    }
    assert(compare(*this, divisor) < 0 && "the estimate is at most 1 below the quotient");
    if (exact > wordMask || compare(*this, divisor) >= 0) {
        return false;
    }
    quotient = static_cast<std::uint32_t>(exact);
    return true;
}

std::uint64_t BigNatural::bitsFrom(std::size_t shift) const {
    assert(bitLength() <= shift + 64 && "floor(n / 2^shift) below 2^64");
    // The words that reach into bits shift to shift + 63, each put in place.
    const std::size_t first = shift / wordBits;
    const unsigned bit = shift % wordBits;
    std::uint64_t bits = 0;
    for (std::size_t i = first; i < size_ && (i - first) * wordBits < 64 + bit; ++i) {
        const std::uint64_t word = words_[i];
        const std::size_t at = (i - first) * wordBits;  // where this word's bit 0 stands, plus bit
        if (at < bit) {
            bits |= word >> (bit - at);
        } else if (at - bit < 64) {
            bits |= word << (at - bit);
        }
    }
    return bits;
}

int compare(const BigNatural& a, const BigNatural& b) {
    if (a.size_ != b.size_) {
        return a.size_ < b.size_ ? -1 : 1;
    }
    for (std::size_t i = a.size_; i-- > 0;) {
        if (a.words_[i] != b.words_[i]) {
            return a.words_[i] < b.words_[i] ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace cramer
