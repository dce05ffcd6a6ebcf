/*
 * Writes a decimal's digits straight into the object's own array, choosing between fixed and
 * scientific notation by the power of ten of the first digit, and leaves in size_ how much of the
 * array is text.
 */
#include "message/exact_decimal_text.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace cramer {

ExactDecimalText::ExactDecimalText(const ExactDecimal& decimal, bool magnitude) {
    char* out = text_.data();
    if (decimal.isZero()) {
        *out++ = '0';
        size_ = 1;
        return;
    }
    if (decimal.negative && !magnitude) {
        *out++ = '-';
    }
    std::array<char, ExactDecimal::maxDigits> digits;
    const auto count = static_cast<std::size_t>(decimal.writeDigits(digits.data()) - digits.data());
    // 12.34 is held as digits 1234 with exponent -2: count is 4, so first is 1 and two digits
    // stand before the point.
    const int first = decimal.exponent + static_cast<int>(count) - 1;  // the first digit's power
    const int fixedBelow = std::max(static_cast<int>(count), 6);
    if (first >= 0 && first < fixedBelow) {
        // Fixed, with the point after digit first + 1.
        const auto whole = static_cast<std::size_t>(first) + 1;
        // Places past the last digit are filled with zeros: 1 with exponent 5 gives 100000, while
        // exponent 6 goes to 1e+06.
        for (std::size_t i = 0; i < whole; ++i) {
            *out++ = i < count ? digits[i] : '0';
        }
        if (count > whole) {
            *out++ = '.';
            out = std::copy(digits.begin() + static_cast<std::ptrdiff_t>(whole),
                            digits.begin() + static_cast<std::ptrdiff_t>(count), out);
        }
    } else if (first >= -4 && first < 0) {
        *out++ = '0';
        *out++ = '.';
        // 12 with exponent -5 has first -4: three zeros after the point, 0.00012.
        out = std::fill_n(out, -first - 1, '0');
        out = std::copy(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(count), out);
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            out = std::copy(digits.begin() + 1, digits.begin() + static_cast<std::ptrdiff_t>(count),
                            out);
        }
        *out++ = 'e';
        *out++ = first < 0 ? '-' : '+';
        const int power = std::abs(first);
        if (power < 10) {
            *out++ = '0';
        }
        out = std::to_chars(out, text_.data() + text_.size(), power).ptr;
    }
    size_ = static_cast<std::size_t>(out - text_.data());
}

}  // namespace cramer
