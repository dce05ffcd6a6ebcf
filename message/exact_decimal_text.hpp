#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "input/exact_decimal.hpp"

namespace cramer {

// An exact decimal (it must be held: known), every significant digit of
// it, in the report's notation stretched to its digits: fixed notation
// when the exponent of the first digit is from -4 to below the number of
// digits (or 6, if that is more), scientific otherwise, with a signed
// exponent of at least two digits, trailing zeros dropped. With six digits
// or fewer it reads as the report writes the same value. Zero is "0",
// never "-0".
class ExactDecimalText {
public:
    // magnitude: without the sign, for "2x - 4y" and the like.
    explicit ExactDecimalText(const ExactDecimal& decimal, bool magnitude = false);

    [[nodiscard]] std::string_view view() const { return {text_.data(), size_}; }

private:
    // The longest: a sign, "0.000" and 800 digits (806), or a sign, 800
    // digits, a point and "e-308" (807): the first digit of a held number
    // stands within a double's range, from 10^-308 to 10^308.
    std::array<char, ExactDecimal::maxDigits + 16> text_;
    std::size_t size_ = 0;
};

}  // namespace cramer
