#pragma once

#include <cstdint>

namespace cramer {

// A value rounded to six significant digits, as the report shows numbers:
// (negative ? -1 : 1) · digits · 10^(exponent - 5), with digits from
// 100000 to 999999, or digits 0 for zero (negative for -0). The exponent
// is that of the first digit, and may lie far past a double's.
struct SixDigits {
    bool negative = false;
    std::uint32_t digits = 0;
    int exponent = 0;

    [[nodiscard]] bool isZero() const { return digits == 0; }
    bool operator==(const SixDigits& other) const {
        return negative == other.negative && digits == other.digits &&
               (digits == 0 || exponent == other.exponent);
    }
    bool operator!=(const SixDigits& other) const { return !(*this == other); }

    // The next value away from zero with six digits: 999999 becomes 100000
    // of the next exponent.
    [[nodiscard]] SixDigits awayFromZero() const;
};

// A finite double rounded to six significant digits, the rounding the
// report's notation makes (to nearest, ties to even on the binary value).
SixDigits sixDigitsOf(double value);

}  // namespace cramer
