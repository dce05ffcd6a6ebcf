#include "input/number_scanner.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>
#include <string>
#include <string_view>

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

// The smallest normal double, 2^-1022, is 5^1022 * 10^-1022: these are the
// 715 digits of 5^1022, and the first of them stands at 10^-308.
constexpr std::string_view smallestNormalDigits =
    "2225073858507201383090232717332404064219215980462331830553327416"
    "8872044348139181958542831590125110205640673397310358110051524341"
    "6155346010885601238537771882113077799353200233047961014744258363"
    "6071921565046942503734208375250806650616658158948720491179968591"
    "6396485006359087701183048747997808877537499494515804516050509153"
    "9985658247081864511353793580499211598108576605199243335211435239"
    "0148795699609591288891602992641511063466313393663477586513029371"
    "7620473256317814856643508721228286376420448468114076139114770628"
    "0168985324411002416144742161856716615054015428508471675290190316"
    "1322778896729707373123334086988983175067838846926092773977972858"
    "6596549410913690954061364675687023986783152906809846172109246253"
    "96728515625";
constexpr long long smallestNormalExponent = -308;

// Whether the number written in the text (as collected above, with at least
// one non-zero mantissa digit) is below 2^-1022 in magnitude, decided
// exactly from its digits.
bool belowSmallestNormal(std::string_view text) {
    const std::size_t exponentAt = std::min(text.find('e'), text.size());
    std::string digits;        // significant digits, from the first non-zero one
    long long beforePoint = 0; // mantissa digits before the point
    long long leadingZeros = 0;
    bool seenPoint = false;
    for (std::size_t i = 0; i < exponentAt; ++i) {
        const char c = text[i];
        if (c == '.') {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            beforePoint += seenPoint ? 0 : 1;
            if (digits.empty() && c == '0') {
                ++leadingZeros;
            } else {
                digits += c;
            }
        }
    }
    // The exponent, held within a bound far past any double's range so
    // that thirty-digit exponents cannot overflow.
    constexpr long long bound = 1'000'000'000'000LL;
    long long exponent = 0;
    bool negative = false;
    for (std::size_t i = exponentAt + 1; i < text.size(); ++i) {
        if (text[i] == '-') {
            negative = true;
        } else if (text[i] >= '0' && text[i] <= '9') {
            exponent = std::min(bound, exponent * 10 + (text[i] - '0'));
        }
    }
    const long long firstDigitAt =
        beforePoint - leadingZeros - 1 + (negative ? -exponent : exponent);
    if (firstDigitAt != smallestNormalExponent) {
        return firstDigitAt < smallestNormalExponent;
    }
    const std::size_t length = std::max(digits.size(), smallestNormalDigits.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char ours = i < digits.size() ? digits[i] : '0';
        const char limit = i < smallestNormalDigits.size() ? smallestNormalDigits[i] : '0';
        if (ours != limit) {
            return ours < limit;
        }
    }
    return false;  // exactly 2^-1022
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
    // A number far below the smallest normal double converts to 0 although
    // its digits are not all zeros; one just below it can round up to the
    // smallest normal itself, so that case is decided from the digits.
    constexpr double smallestNormal = std::numeric_limits<double>::min();
    const double magnitude = std::fabs(value);
    if (number.nonZeroDigit &&
        (magnitude < smallestNormal ||
         (magnitude == smallestNormal && belowSmallestNormal(number.text)))) {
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
