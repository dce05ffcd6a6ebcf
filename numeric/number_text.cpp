#include "numeric/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace cramer {

NumberText::NumberText(const SixDigits& value) {
    char* out = text_.data();
    if (value.negative) {
        *out++ = '-';
    }
    if (value.isZero()) {
        *out++ = '0';
        size_ = static_cast<std::size_t>(out - text_.data());
        return;
    }
    std::array<char, 6> digits;
    std::uint32_t rest = value.digits;
    for (std::size_t i = digits.size(); i-- > 0; rest /= 10) {
        digits[i] = static_cast<char>('0' + rest % 10);
    }
    std::size_t count = digits.size();
    while (digits[count - 1] == '0') {
        --count;  // trailing zeros dropped; the first digit is not 0
    }
    const int exponent = value.exponent;
    if (exponent >= 0 && exponent < 6) {
        // Fixed, with the point after digit exponent + 1.
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        for (std::size_t i = 0; i < whole; ++i) {
            *out++ = i < count ? digits[i] : '0';
        }
        if (count > whole) {
            *out++ = '.';
            for (std::size_t i = whole; i < count; ++i) {
                *out++ = digits[i];
            }
        }
    } else if (exponent >= -4 && exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int zeros = -exponent - 1; zeros > 0; --zeros) {
            *out++ = '0';
        }
        for (std::size_t i = 0; i < count; ++i) {
            *out++ = digits[i];
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            for (std::size_t i = 1; i < count; ++i) {
                *out++ = digits[i];
            }
        }
        // A signed exponent of at least two digits.
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            *out++ = '0';
        }
        out = std::to_chars(out, text_.data() + text_.size(), magnitude).ptr;
    }
    size_ = static_cast<std::size_t>(out - text_.data());
}

NumberText::NumberText(double value) {
    // Every NaN here comes of an invalid operation such as 0/0, whose NaN
    // has its sign bit set on x86 and clear on ARM; and C++ libraries spell
    // NaNs differently ("-nan(ind)"). One spelling on every platform.
    if (!std::isfinite(value)) {
        const std::string_view name = std::isnan(value) ? "-nan" : value < 0 ? "-inf" : "inf";
        size_ = name.copy(text_.data(), name.size());
        return;
    }
    // A whole number of up to six digits is its own six-digit rounding,
    // written in fixed notation without a point: the rule's commonest
    // case, laid out here without the conversion.
    if (value > -1e6 && value < 1e6 && value == std::trunc(value)) {
        auto whole = static_cast<std::int32_t>(value);
        char* out = text_.data();
        if (std::signbit(value)) {
            *out++ = '-';
            whole = -whole;
        }
        std::array<char, 6> digits;
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        while (count > 0) {
            *out++ = digits[--count];
        }
        size_ = static_cast<std::size_t>(out - text_.data());
        return;
    }
    *this = NumberText(sixDigitsOf(value));
}

}  // namespace cramer
