/*
 * Reads a double's sign, six digits and exponent out of its to_chars text, and steps such a value
 * to its next neighbour.
 */
#include "solver/six_digits.hpp"

#include <array>
#include <charconv>

namespace cramer {

SixDigits SixDigits::awayFromZero() const {
    SixDigits next = *this;
    // Past 999999 the digits wrap and the exponent takes the carry: 9.99999e2 becomes 1.00000e3.
    if (++next.digits == 1'000'000U) {
        next.digits = 100'000U;
        ++next.exponent;
    }
    return next;
}

SixDigits sixDigitsOf(double value) {
    // "-d.ddddde-ddd": the correctly rounded digits, in the C locale.
    std::array<char, 32> text;
    const std::to_chars_result end = std::to_chars(text.data(), text.data() + text.size(), value,
                                                   std::chars_format::scientific, 5);
    const char* c = text.data();
    SixDigits rounded;
    rounded.negative = *c == '-';
    c += rounded.negative ? 1 : 0;
    // Stops only at the 'e', so value must be finite; -1.5 gives negative, digits 150000, exponent
    // 0.
    for (; *c != 'e'; ++c) {
        if (*c != '.') {
            rounded.digits = rounded.digits * 10 + static_cast<std::uint32_t>(*c - '0');
        }
    }
    (void)std::from_chars(c + (c[1] == '+' ? 2 : 1), end.ptr, rounded.exponent);
    if (rounded.digits == 0) {
        rounded.exponent = 0;
    }
    return rounded;
}

}  // namespace cramer
