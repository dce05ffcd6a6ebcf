#include "app/slip_hint.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "app/quoted_text.hpp"
#include "console/utf8_decoder.hpp"
#include "report/write_number.hpp"

namespace cramer {
namespace {

// What a hint is made from: the slip's first character, and what follows it.
struct Slip {
    std::string_view character;  // its bytes
    char32_t value;
    std::string_view rest;
    const SlipPlace& place;
    bool utf8;
};

std::string numberText(double value) { return std::string(NumberText(value).view()); }

// The number typed before the slip with a fraction added, away from 0.
std::string withFraction(const Slip& slip, double fraction) {
    const double whole = slip.place.afterNumber ? slip.place.number : 0.0;
    return numberText(whole + (std::signbit(whole) ? -fraction : fraction));
}

// The digits (and a point) at the start of text, read as a decimal to the
// few digits that a hint shows; the count of characters taken, 0 for none.
std::size_t leadingDecimal(std::string_view text, double& value) {
    value = 0.0;
    double scale = 1.0;
    bool point = false;
    std::size_t taken = 0;
    for (; taken < text.size(); ++taken) {
        const char c = text[taken];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            value = value * 10.0 + (c - '0');
            scale *= point ? 10.0 : 1.0;
        } else {
            break;
        }
    }
    value /= scale;
    return taken;
}

std::string minusHint(const Slip& slip) {
    return quoteTyped(slip.character, false, slip.utf8) + " is not the minus sign \"-\"";
}

std::string fractionSlashHint(const Slip& slip) {
    double denominator = 0.0;
    if (leadingDecimal(slip.rest, denominator) == 0 || denominator == 0.0) {
        return "type a fraction as a decimal";
    }
    return "type a fraction as a decimal (" + numberText(slip.place.number / denominator) + ")";
}

// ¼ ½ ¾, then U+2150 to U+215E: ⅐ ⅑ ⅒ ⅓ ⅔ ⅕ ⅖ ⅗ ⅘ ⅙ ⅚ ⅛ ⅜ ⅝ ⅞.
struct Fraction {
    char32_t character;
    int numerator;
    int denominator;
};
constexpr std::array<Fraction, 18> vulgarFractions{{
    {0xBC, 1, 4}, {0xBD, 1, 2}, {0xBE, 3, 4}, {0x2150, 1, 7}, {0x2151, 1, 9}, {0x2152, 1, 10},
    {0x2153, 1, 3}, {0x2154, 2, 3}, {0x2155, 1, 5}, {0x2156, 2, 5}, {0x2157, 3, 5},
    {0x2158, 4, 5}, {0x2159, 1, 6}, {0x215A, 5, 6}, {0x215B, 1, 8}, {0x215C, 3, 8},
    {0x215D, 5, 8}, {0x215E, 7, 8},
}};

std::string vulgarFractionHint(const Slip& slip) {
    // Every character of the rows below that send here is in the table.
    const Fraction& f = *std::find_if(vulgarFractions.begin(), vulgarFractions.end(),
                                      [&slip](const Fraction& v) { return v.character == slip.value; });
    return "type a fraction as a decimal (" +
           withFraction(slip, static_cast<double>(f.numerator) / f.denominator) + ")";
}

// Digits after the comma, as in "2,5": the decimal point typed as a comma.
std::string decimalCommaHint(const Slip& slip) {
    const std::size_t count = std::min(slip.rest.find_first_not_of("0123456789"), slip.rest.size());
    double digits = 0.0;
    if (count == 0) {
        return {};
    }
    (void)leadingDecimal(slip.rest.substr(0, count), digits);
    return "the decimal point is \".\" (" +
           withFraction(slip, digits / std::pow(10.0, static_cast<double>(count))) + ")";
}

// Only letters follow the number, as in "3x": the unknown typed with it.
std::string letterHint(const Slip& slip) {
    const bool letters = std::all_of(slip.rest.begin(), slip.rest.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    return letters ? "type the number alone (" + numberText(slip.place.number) + ")"
                   : std::string();
}

std::string spaceHint(const Slip& slip) {
    std::array<char, 8> code{};
    const std::to_chars_result end =
        std::to_chars(code.data(), code.data() + code.size(), static_cast<std::uint32_t>(slip.value), 16);
    std::string name(code.data(), end.ptr);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
    name.insert(0, 4 - std::min<std::size_t>(4, name.size()), '0');
    const bool noBreak = slip.value == 0xA0 || slip.value == 0x202F;
    return "U+" + name + (noBreak ? " (a no-break space)" : " (a Unicode space)") +
           " is not white space here: type an ordinary space";
}

std::string fullWidthHint(const Slip& slip) {
    return quoteTyped(slip.character, false, slip.utf8) +
           " is a full-width digit: type the digits 0 to 9";
}

// The usual slips, by the first character of what was quoted.
struct SlipCase {
    char32_t first;
    char32_t last;
    bool afterNumberOnly;  // a slip only right after a number
    std::string (*hint)(const Slip&);
};
constexpr std::array<SlipCase, 17> slipCases{{
    {0x2212, 0x2212, false, minusHint},  // minus sign
    {0x2012, 0x2014, false, minusHint},  // figure dash, en dash, em dash
    {0xFE63, 0xFE63, false, minusHint},  // small hyphen-minus
    {0xFF0D, 0xFF0D, false, minusHint},  // full-width hyphen-minus
    {'/', '/', true, fractionSlashHint},
    {0x2044, 0x2044, true, fractionSlashHint},  // fraction slash
    {0x2215, 0x2215, true, fractionSlashHint},  // division slash
    {0xBC, 0xBE, false, vulgarFractionHint},
    {0x2150, 0x215E, false, vulgarFractionHint},
    {',', ',', true, decimalCommaHint},
    {'A', 'Z', true, letterHint},
    {'a', 'z', true, letterHint},
    {0xA0, 0xA0, false, spaceHint},
    {0x2000, 0x200A, false, spaceHint},
    {0x202F, 0x202F, false, spaceHint},
    {0x3000, 0x3000, false, spaceHint},
    {0xFF10, 0xFF19, false, fullWidthHint},  // full-width digits
}};

}  // namespace

std::string slipHint(std::string_view typed, const SlipPlace& place, bool utf8) {
    if (typed.empty()) {
        return {};
    }
    const Utf8Decoding decoded = decodeUtf8(typed);
    if (decoded.form != Utf8Decoding::Form::valid) {
        return {};
    }
    const Slip slip{typed.substr(0, decoded.length), decoded.value, typed.substr(decoded.length),
                    place, utf8};
    const auto* const found =
        std::find_if(slipCases.begin(), slipCases.end(), [&](const SlipCase& c) {
            return decoded.value >= c.first && decoded.value <= c.last &&
                   (place.afterNumber || !c.afterNumberOnly);
        });
    if (found == slipCases.end()) {
        return {};
    }
    const SlipCase& slipCase = *found;
    return slipCase.hint(slip);
}

}  // namespace cramer
