#include "report/write_number.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>

namespace cramer {

void NumberText::layOut(std::string_view scientific) {
    const char* in = scientific.data();
    char* out = text_.data();
    if (*in == '-') {
        *out++ = *in++;
    }
    // in: "d.ddddde[+-]x...": the digits at 0 and 2 to 6, the exponent from 8.
    const std::array<char, 6> digits{in[0], in[2], in[3], in[4], in[5], in[6]};
    const char* const exponentEnd = scientific.data() + scientific.size();
    int exponent = 0;
    for (const char* c = in + 9; c != exponentEnd; ++c) {
        exponent = exponent * 10 + (*c - '0');
    }
    if (in[8] == '-') {
        exponent = -exponent;
    }
    std::size_t count = digits.size();
    while (count > 1 && digits[count - 1] == '0') {
        --count;  // trailing zeros dropped (zero keeps its one digit)
    }
    if (digits[0] == '0' || (exponent >= 0 && exponent < 6)) {
        // 0, or fixed with the point after digit exponent + 1.
        const std::size_t whole = digits[0] == '0' ? 1 : static_cast<std::size_t>(exponent) + 1;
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
        // The exponent as it came: signed, at least two digits.
        for (const char* c = in + 7; c != exponentEnd; ++c) {
            *out++ = *c;
        }
    }
    size_ = static_cast<std::size_t>(out - text_.data());
}

NumberText::NumberText(const SixDigits& value) {
    // Its scientific form, as to_chars writes a double's, then the one layout.
    std::array<char, 24> scientific;
    std::size_t size = 0;
    if (value.negative) {
        scientific[size++] = '-';
    }
    std::uint32_t rest = value.digits;
    for (std::size_t i = 7; i-- > 0;) {
        if (i == 1) {
            scientific[size + i] = '.';
        } else {
            scientific[size + i] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        }
    }
    size += 7;
    const int exponent = value.isZero() ? 0 : value.exponent;
    scientific[size++] = 'e';
    scientific[size++] = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        scientific[size++] = '0';
    }
    const std::to_chars_result end =
        std::to_chars(scientific.data() + size, scientific.data() + scientific.size(), magnitude);
    layOut(std::string_view(scientific.data(), static_cast<std::size_t>(end.ptr - scientific.data())));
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
    // Six significant digits correctly rounded, in the C locale.
    std::array<char, 24> scientific;
    const std::to_chars_result end = std::to_chars(
        scientific.data(), scientific.data() + scientific.size(), value, std::chars_format::scientific, 5);
    layOut(std::string_view(scientific.data(), static_cast<std::size_t>(end.ptr - scientific.data())));
}

void writeNumber(double value) {
    const NumberText text(value);
    std::cout.write(text.view().data(), static_cast<std::streamsize>(text.view().size()));
}

}  // namespace cramer
