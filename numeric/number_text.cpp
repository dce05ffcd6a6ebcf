#include "numeric/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace cramer {
namespace {

// The six digits of a value, first to last, and how many of them are left
// once the trailing zeros are dropped (the first digit is not 0).
struct Significand {
    std::array<char, 6> digits;
    std::size_t count;
};

Significand significandOf(std::uint32_t sixDigits) {
    Significand significand{};
    std::uint32_t rest = sixDigits;
    for (std::size_t i = significand.digits.size(); i-- > 0; rest /= 10) {
        significand.digits[i] = static_cast<char>('0' + rest % 10);
    }
    significand.count = significand.digits.size();
    while (significand.digits[significand.count - 1] == '0') {
        --significand.count;
    }
    return significand;
}

// The digits from first on, after a point when there are any.
char* writeFraction(char* out, const Significand& significand, std::size_t first) {
    if (significand.count > first) {
        *out++ = '.';
        for (std::size_t i = first; i < significand.count; ++i) {
            *out++ = significand.digits[i];
        }
    }
    return out;
}

// Fixed, with the point after digit exponent + 1: 0 <= exponent < 6.
char* writeFixed(char* out, const Significand& significand, int exponent) {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    for (std::size_t i = 0; i < whole; ++i) {
        *out++ = i < significand.count ? significand.digits[i] : '0';
    }
    return writeFraction(out, significand, whole);
}

// "0.000ddd": -4 <= exponent < 0.
char* writeBelowOne(char* out, const Significand& significand, int exponent) {
    *out++ = '0';
    *out++ = '.';
    for (int zeros = -exponent - 1; zeros > 0; --zeros) {
        *out++ = '0';
    }
    for (std::size_t i = 0; i < significand.count; ++i) {
        *out++ = significand.digits[i];
    }
    return out;
}

// "d.ddde+XX": a signed exponent of at least two digits.
char* writeScientific(char* out, char* end, const Significand& significand, int exponent) {
    *out++ = significand.digits[0];
    out = writeFraction(out, significand, 1);
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        *out++ = '0';
    }
    return std::to_chars(out, end, magnitude).ptr;
}

}  // namespace

NumberText::NumberText(const SixDigits& value) {
    char* out = text_.data();
    if (value.negative) {
        *out++ = '-';
    }
    const int exponent = value.exponent;
    if (value.isZero()) {
        *out++ = '0';
    } else if (exponent >= 0 && exponent < 6) {
        out = writeFixed(out, significandOf(value.digits), exponent);
    } else if (exponent >= -4 && exponent < 0) {
        out = writeBelowOne(out, significandOf(value.digits), exponent);
    } else {
        out = writeScientific(out, text_.data() + text_.size(), significandOf(value.digits),
                              exponent);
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
