#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "numeric/six_digits.hpp"

namespace cramer {

// A number as the report writes it: the stream's default notation, six
// significant digits, fixed or scientific by the value's exponent,
// trailing zeros dropped.
class NumberText {
public:
    // The one rule: fixed notation when the exponent of the first digit is
    // from -4 to 5, scientific otherwise, with a signed exponent of at
    // least two digits; zero as "0" or "-0".
    explicit NumberText(const SixDigits& value);
    // A double: its six-digit rounding by that rule, or "inf", "-inf" and
    // "-nan".
    explicit NumberText(double value);

    [[nodiscard]] std::string_view view() const { return {text_.data(), size_}; }

private:
    std::array<char, 24> text_;  // "-9.99999e+2600" is far longer than any exponent here
    std::size_t size_ = 0;
};

}  // namespace cramer
