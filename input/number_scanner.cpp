#include "input/number_scanner.hpp"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>
#include <string>

namespace cramer {
namespace {

using Traits = std::istream::traits_type;

// The characters of one number as the extraction collects them: a sign,
// digits with at most one point, and an exponent with its own sign.
struct NumberText {
    std::string text;
    bool nonZeroDigit = false;  // some mantissa digit is 1 to 9
    bool reachedEnd = false;
};

NumberText collect(std::streambuf& input) {
    NumberText number;
    Traits::int_type c = input.sgetc();
    const auto is = [&c](char expected) { return Traits::eq_int_type(c, Traits::to_int_type(expected)); };
    const auto advance = [&] { c = input.snextc(); };

    if (is('+') || is('-')) {
        number.text += Traits::to_char_type(c);
        advance();
    }
    // Leading zeros count as one.
    bool foundMantissa = false;
    while (is('0')) {
        if (!foundMantissa) {
            number.text += '0';
            foundMantissa = true;
        }
        advance();
    }
    bool foundPoint = false;
    bool foundExponent = false;
    while (!Traits::eq_int_type(c, Traits::eof())) {
        const char ch = Traits::to_char_type(c);
        if (ch >= '0' && ch <= '9') {
            number.text += ch;
            foundMantissa = true;
            number.nonZeroDigit = number.nonZeroDigit || (ch != '0' && !foundExponent);
        } else if (ch == '.' && !foundPoint && !foundExponent) {
            number.text += '.';
            foundPoint = true;
        } else if ((ch == 'e' || ch == 'E') && !foundExponent && foundMantissa) {
            number.text += 'e';
            foundExponent = true;
            advance();
            if (!is('+') && !is('-')) {
                continue;  // look at this character again, as a digit or the end
            }
            number.text += Traits::to_char_type(c);
        } else {
            break;
        }
        advance();
    }
    number.reachedEnd = Traits::eq_int_type(c, Traits::eof());
    return number;
}

double convertTowardZero(const std::string& text) {
    const int mode = std::fegetround();
    (void)std::fesetround(FE_TOWARDZERO);
    const double value = std::strtod(text.c_str(), nullptr);
    (void)std::fesetround(mode);
    return value;
}

ScannedNumber convert(const NumberText& number) {
    const char* const begin = number.text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || *end != '\0') {
        return {0.0, ScanFailure::notANumber};
    }
    if (std::isinf(value)) {
        return {std::copysign(std::numeric_limits<double>::max(), value), ScanFailure::tooLarge};
    }
    // Rounded toward zero, a value lands below the smallest normal double
    // exactly when the number itself lies below it; rounded to nearest, a
    // number just below can come out as the smallest normal, and one far
    // below comes out as 0 even though its digits are not all zeros.
    constexpr double smallestNormal = std::numeric_limits<double>::min();
    if (number.nonZeroDigit && std::fabs(value) <= smallestNormal &&
        std::fabs(convertTowardZero(number.text)) < smallestNormal) {
        return {0.0, ScanFailure::tooSmall};
    }
    return {value, ScanFailure::none};
}

}  // namespace

ScannedNumber scanNumber(std::istream& in) {
    // The sentry flushes the tied output (the prompt) and skips white space.
    const std::istream::sentry ready(in);
    if (!ready) {
        return {0.0, ScanFailure::noInput};
    }
    const NumberText number = collect(*in.rdbuf());
    const ScannedNumber result = convert(number);
    std::ios_base::iostate state = std::ios_base::goodbit;
    if (result.failure != ScanFailure::none) {
        state |= std::ios_base::failbit;
    }
    if (number.reachedEnd) {
        state |= std::ios_base::eofbit;
    }
    in.setstate(state);
    return result;
}

const char* describe(ScanFailure failure) {
    switch (failure) {
        case ScanFailure::notANumber: return "not a number";
        case ScanFailure::noInput: return "no input left";
        case ScanFailure::tooLarge: return "too large for a double";
        case ScanFailure::tooSmall: return "too small for a double";
        case ScanFailure::none: break;
    }
    return "read";
}

}  // namespace cramer
