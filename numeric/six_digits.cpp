#include "numeric/six_digits.hpp"

#include <array>
#include <charconv>

namespace cramer {

SixDigits SixDigits::awayFromZero() const {
    SixDigits next = *this;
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
    SixDigits rounded;
    rounded.negative = text[0] == '-';
    // The digits at 0 and 2 to 6, the exponent's sign at 8, its digits after.
    const char* const c = text.data() + (rounded.negative ? 1 : 0);
    for (const std::size_t at : {0U, 2U, 3U, 4U, 5U, 6U}) {
        rounded.digits = rounded.digits * 10 + static_cast<std::uint32_t>(c[at] - '0');
    }
    for (const char* digit = c + 9; digit != end.ptr; ++digit) {
        rounded.exponent = rounded.exponent * 10 + (*digit - '0');
    }
    if (c[8] == '-') {
        rounded.exponent = -rounded.exponent;
    }
    if (rounded.digits == 0) {
        rounded.exponent = 0;
    }
    return rounded;
}

}  // namespace cramer
