/*
 * Measures how far a number reaches from the start of a text: each part is counted from where the
 * one before it ended, and a text is one number when the lengths add up to its size.
 */
#include "input/number_grammar.hpp"

namespace cramer {

std::size_t digitsAt(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end - from;
}

std::size_t signLength(std::string_view text) { return !text.empty() && isSign(text[0]) ? 1 : 0; }

std::size_t mantissaLength(std::string_view text) {
    std::size_t i = signLength(text);
    const std::size_t whole = digitsAt(text, i);
    i += whole;
    std::size_t fraction = 0;
    if (i < text.size() && isDecimalPoint(text[i])) {
        fraction = digitsAt(text, i + 1);
        i += 1 + fraction;
    }
    // The point counts only beside a digit: "-.5" gives 3 and "5." gives 2, but "-." gives 0.
    return whole + fraction == 0 ? 0 : i;
}

std::size_t exponentLength(std::string_view text) {
    if (text.empty() || !isExponentMarker(text[0])) {
        return 0;
    }
    const std::size_t sign = signLength(text.substr(1));
    const std::size_t digits = digitsAt(text, 1 + sign);
    // A marker without digits is no exponent, so "3e+" measures 1 of 3 characters and is refused.
    return digits == 0 ? 0 : 1 + sign + digits;
}

bool isPlainNumber(std::string_view text) {
    const std::size_t mantissa = mantissaLength(text);
    // Without the first test, "e5" would pass on its exponent alone, 0 + 2 == 2.
    return mantissa != 0 && mantissa + exponentLength(text.substr(mantissa)) == text.size();
}

bool isPlainMantissa(std::string_view text) {
    // Empty text would otherwise match, 0 == 0.
    return !text.empty() && mantissaLength(text) == text.size();
}

}  // namespace cramer
