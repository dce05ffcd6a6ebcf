#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hint/slip_rules.hpp"
#include "input/number_grammar.hpp"
#include "numeric/number_text.hpp"

// Fractions, worked exactly.
namespace cramer::slip {
namespace {

// A number typed as sign * digits * 10^exponent, when its significant
// digits fit in 18 decimal digits and its exponent is not absurd.
struct SmallDecimal {
    bool negative = false;
    std::uint64_t digits = 0;
    int exponent = 0;
};

// The power of ten of an exponent ("e-12"; "" is 0), none past 10^4: far
// past any number anyone types.
std::optional<int> smallExponent(std::string_view exponent) {
    if (exponent.empty()) {
        return 0;
    }
    const std::size_t sign = signLength(exponent.substr(1));
    int value = 0;
    for (const char c : exponent.substr(1 + sign)) {
        value = value * 10 + (c - '0');
        if (value > 10000) {
            return std::nullopt;
        }
    }
    return sign == 1 && exponent[1] == '-' ? -value : value;
}

// A plain number ("-2.5e3") as a SmallDecimal, if it is one.
std::optional<SmallDecimal> smallDecimal(std::string_view text) {
    SmallDecimal number;
    const std::size_t sign = signLength(text);
    const std::size_t mantissa = mantissaLength(text);
    number.negative = sign == 1 && text[0] == '-';
    int significant = 0;
    int trailingZeros = 0;  // held back: zeros after the last non-zero digit
    bool point = false;
    for (const char c : text.substr(sign, mantissa - sign)) {
        if (isDecimalPoint(c)) {
            point = true;
            continue;
        }
        const int digit = c - '0';
        if (point) {
            --number.exponent;
        }
        if (digit == 0) {
            trailingZeros += significant == 0 ? 0 : 1;
            continue;
        }
        // At most 18 digits: below 10^18 < 2^64, each step stays in range.
        for (; trailingZeros >= 0; --trailingZeros) {
            if (++significant > 18) {
                return std::nullopt;
            }
            number.digits =
                number.digits * 10 + (trailingZeros == 0 ? static_cast<std::uint64_t>(digit) : 0U);
        }
        trailingZeros = 0;
    }
    const std::optional<int> exponent = smallExponent(text.substr(mantissa));
    if (!exponent) {
        return std::nullopt;
    }
    number.exponent += trailingZeros + *exponent;
    return number;
}

// numerator / denominator * 10^exponent rounded to six significant digits,
// with whether that is the value exactly. Both below 10^18, denominator
// not 0: a remainder below 10^18 times 10 stays below 2^64.
SixDigits sixDigitQuotient(bool negative, std::uint64_t numerator, std::uint64_t denominator,
                           int exponent, bool& exact) {
    SixDigits result;
    result.negative = negative;
    exact = true;
    if (numerator == 0) {
        return result;
    }
    std::uint64_t whole = numerator / denominator;
    std::uint64_t remainder = numerator % denominator;
    std::string digits = whole == 0 ? std::string() : std::to_string(whole);
    int firstDigit = static_cast<int>(digits.size()) - 1;  // the power of ten of digits[0]
    while (digits.size() < 7) {
        remainder *= 10;
        const auto digit = static_cast<char>('0' + remainder / denominator);
        remainder %= denominator;
        if (digits.empty() && digit == '0') {
            --firstDigit;
            continue;
        }
        digits += digit;
    }
    const bool beyond = remainder != 0 || std::any_of(digits.begin() + 6, digits.end(),
                                                      [](char c) { return c != '0'; });
    exact = !beyond;
    std::uint32_t six = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        six = six * 10 + static_cast<std::uint32_t>(digits[i] - '0');
    }
    result.digits = six;
    result.exponent = firstDigit + exponent;
    if (digits[6] >= '5') {  // not exact: which neighbour is said to be "about" it
        result = result.awayFromZero();
    }
    return result;
}

// numerator / denominator * 10^exponent, as numbers that the scanner reads
// exactly: the value itself when its digits end within the first 40, else
// the two numbers of 40 digits just below and just above it. Denominator
// below 10^18 and not 0, as for sixDigitQuotient.
std::vector<std::string> exactly(bool negative, std::uint64_t numerator, std::uint64_t denominator,
                                 int exponent) {
    constexpr std::size_t mostDigits = 40;
    if (numerator == 0) {
        return {"0"};
    }
    std::uint64_t remainder = numerator % denominator;
    std::string digits =
        numerator / denominator == 0 ? std::string() : std::to_string(numerator / denominator);
    int firstDigit = static_cast<int>(digits.size()) - 1;  // the power of ten of digits[0]
    while (digits.size() < mostDigits && remainder != 0) {
        const std::uint64_t scaled = remainder * 10;
        const auto digit = static_cast<char>('0' + scaled / denominator);
        remainder = scaled % denominator;
        if (digits.empty() && digit == '0') {
            --firstDigit;
            continue;
        }
        digits += digit;
    }
    const auto written = [negative, exponent](const std::string& those, int first) {
        return std::string(negative ? "-" : "") + those.substr(0, 1) + "." + those.substr(1) + "e" +
               std::to_string(first + exponent);
    };
    if (remainder == 0) {
        return {written(digits, firstDigit)};
    }
    std::string above = digits;  // one unit more in the last digit
    std::size_t at = above.size();
    while (at > 0 && above[at - 1] == '9') {
        above[--at] = '0';
    }
    int aboveFirst = firstDigit;
    if (at == 0) {
        above.insert(above.begin(), '1');
        ++aboveFirst;
    } else {
        ++above[at - 1];
    }
    return {written(digits, firstDigit), written(above, aboveFirst)};
}

constexpr std::string_view asDecimal = "type a fraction as a decimal";

// "type a fraction as a decimal: 0.25", or ", about 0.333333": the quotient
// to six digits, offered as the report writes a number.
RuleHint fractionValue(bool negative, std::uint64_t numerator, std::uint64_t denominator,
                       int exponent) {
    bool exact = false;
    const SixDigits value =
        sixDigitQuotient(negative && numerator != 0, numerator, denominator, exponent, exact);
    Offer offer;
    offer.text = std::string(NumberText(value).view());
    Decimal meant{value.negative, std::to_string(value.digits), value.exponent - 5LL};
    while (!meant.digits.empty() && meant.digits.back() == '0') {
        meant.digits.pop_back();
        ++meant.exponent;
    }
    meant.exponent = meant.digits.empty() ? 0 : meant.exponent;
    offer.values.push_back(meant);
    if (!exact) {  // whether the fraction is in range is decided on its value, not on six digits
        offer.exactly = exactly(value.negative, numerator, denominator, exponent);
    }
    RuleHint hint;
    hint << asDecimal << (exact ? ": " : ", about ") << std::move(offer);
    hint.less = std::string(asDecimal);
    return hint;
}

RuleHint wordsOnly(std::string_view words) {
    RuleHint hint;
    hint << words;
    hint.less = std::string(words);
    return hint;
}

}  // namespace

RuleHint fractionHint(const SlipReading& reading) {
    const std::string& text = reading.text;
    if (reading.fractions > 0) {
        const std::size_t mark = text.find(fractionMark);
        const std::string_view whole = std::string_view(text).substr(0, mark);
        const std::size_t sign = !whole.empty() && isSign(whole[0]) ? 1 : 0;
        // "2½", "-½": a whole number and a fraction, and nothing more.
        if (reading.fractions > 1 || mark + 1 != text.size() ||
            digitsAt(whole, sign) + sign != whole.size() || whole.size() - sign > 15) {
            return wordsOnly(asDecimal);
        }
        const std::string_view digits = whole.substr(sign);
        const std::uint64_t number = std::accumulate(
            digits.begin(), digits.end(), std::uint64_t{0},
            [](std::uint64_t n, char c) { return n * 10 + static_cast<std::uint64_t>(c - '0'); });
        const VulgarFraction& f = reading.fraction;
        const auto denominator = static_cast<std::uint64_t>(f.denominator);
        return fractionValue(whole.substr(0, sign) == "-",
                             number * denominator + static_cast<std::uint64_t>(f.numerator),
                             denominator, 0);
    }
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        return {};
    }
    const std::string_view top = std::string_view(text).substr(0, slash);
    const std::string_view bottom = std::string_view(text).substr(slash + 1);
    // "1/3/4" is 1/12 or 4/3: no value is given for it.
    if (!isPlainNumber(top) || !isPlainNumber(bottom)) {
        return wordsOnly(asDecimal);
    }
    const std::optional<SmallDecimal> n = smallDecimal(top);
    const std::optional<SmallDecimal> d = smallDecimal(bottom);
    if (d && d->digits == 0) {
        return wordsOnly("a fraction over 0 has no value");
    }
    if (!n || !d) {
        return wordsOnly(asDecimal);
    }
    return fractionValue(n->negative != d->negative, n->digits, d->digits,
                         n->exponent - d->exponent);
}

}  // namespace cramer::slip
