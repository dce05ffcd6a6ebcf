#include "input/exact_decimal.hpp"

#include <charconv>

namespace cramer {
namespace {

// A double holds odd * 2^k exactly, in its normal range, when the odd
// part has at most 53 bits.
constexpr std::uint64_t significandLimit = std::uint64_t{1} << 53U;

std::uint64_t oddPart(std::uint64_t n) {
    while ((n & 1U) == 0) {
        n >>= 1U;
    }
    return n;
}

}  // namespace

ExactDecimal::ExactDecimal() = default;  // defaulted here, so never zero-filled first

char* ExactDecimal::writeDigits(char* out) const {
    if (longCount == 0) {
        return std::to_chars(out, out + maxDigits, digits).ptr;
    }
    const std::size_t chunks = chunkCount();
    out = std::to_chars(out, out + chunkDigits, longChunks[0]).ptr;
    for (std::size_t i = 1; i < chunks; ++i) {
        std::uint32_t rest = longChunks[i];
        for (std::size_t d = chunkDigits; d-- > 0; rest /= 10) {
            out[d] = static_cast<char>('0' + rest % 10);
        }
        out += chunkDigits;
    }
    return out;
}

int ExactDecimal::cutUnitExponent() const {
    std::size_t count = longCount;
    for (std::uint64_t rest = digits; rest != 0; rest /= 10) {
        ++count;
    }
    // The first digit stands at exponent + count - 1, the last kept one
    // maxDigits - 1 places below it.
    return exponent + static_cast<int>(count) - static_cast<int>(maxDigits);
}

bool exactInBinary(const ExactDecimal& decimal) {
    if (!decimal.known || decimal.longCount != 0) {
        return false;
    }
    if (decimal.digits == 0) {
        return true;
    }
    std::uint64_t odd = oddPart(decimal.digits);
    if (decimal.exponent >= 0) {
        // digits * 10^e = digits * 5^e * 2^e: the odd part is odd(digits) * 5^e.
        for (int i = 0; i < decimal.exponent; ++i) {
            if (odd > (significandLimit - 1) / 5) {
                return false;  // odd * 5 would have 54 bits
            }
            odd *= 5;
        }
        return odd < significandLimit;
    }
    // digits / 10^n = (digits / 5^n) / 2^n: 5^n must divide the digits.
    for (int i = 0; i < -decimal.exponent; ++i) {
        if (odd % 5 != 0) {
            return false;
        }
        odd /= 5;
    }
    return odd < significandLimit;
}

}  // namespace cramer
