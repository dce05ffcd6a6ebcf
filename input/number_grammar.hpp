#pragma once

#include <cstddef>
#include <string_view>

// A number as the standard extraction of a double reads one in the classic
// locale: a sign, digits with at most one point (at least one digit), and
// an exponent, "e" or "E" with a sign and digits; white space before it.
// The scanner reads by these classes, and so does a hint's reading of what
// was typed.
namespace cramer {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isSign(char c) { return c == '-' || c == '+'; }
constexpr bool isDecimalPoint(char c) { return c == '.'; }
constexpr bool isExponentMarker(char c) { return c == 'e' || c == 'E'; }
// ' ', and '\t' '\n' '\v' '\f' '\r'.
constexpr bool isWhiteSpace(char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') < 5; }

// The number of digits in text from this index on.
std::size_t digitsAt(std::string_view text, std::size_t from);
// 1 for a sign at the start of text, else 0.
std::size_t signLength(std::string_view text);
// The length of a sign and digits with at most one point (at least one
// digit) at the start of text, 0 for none.
std::size_t mantissaLength(std::string_view text);
// The length of an exponent at the start of text, 0 for none.
std::size_t exponentLength(std::string_view text);
// The whole text one number: "-2.5", ".5", "3e-2", "5.".
bool isPlainNumber(std::string_view text);
// The whole text one number with no exponent.
bool isPlainMantissa(std::string_view text);

}  // namespace cramer
