#include "message/slip_hint.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <optional>

#include "message/quoted_text.hpp"
#include "message/slip_characters.hpp"
#include "text/utf8_decoder.hpp"
#include "numeric/number_text.hpp"

namespace cramer {
namespace {

using Kind = LookAlike::Kind;

// What was typed, with each look-alike character replaced by the ASCII it
// stands for, so that one set of rules reads "−3" as it reads "-3". A space
// that is not white space here stands as spaceMark, a fraction character as
// fractionMark, a control character or any other character beyond ASCII
// as otherMark; an invisible character is left out.
constexpr char fractionMark = '\x01';
constexpr char otherMark = '\x02';
constexpr char spaceMark = '\x03';

struct Typed {
    std::string text;               // as the rules read it
    std::string_view rest;          // the quote: what followed the number, as typed
    std::string_view number;        // the number's own text, for a slip after one
    bool afterNumber = false;
    VulgarFraction fraction{};      // the fraction character, where fractionMark stands
    int fractions = 0;
    bool invisible = false;  // a character that cannot be seen was left out
    // The first look-alike that a message names, and its bytes.
    std::optional<LookAlike> named;
    char32_t namedValue = 0;
    std::string_view namedBytes;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitsAt(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end - from;
}

bool isSign(char c) { return c == '-' || c == '+'; }

std::size_t signLength(std::string_view text) { return !text.empty() && isSign(text[0]) ? 1 : 0; }

// The length of a sign and digits with at most one point (at least one
// digit) at the start of text, 0 for none.
std::size_t mantissaLength(std::string_view text) {
    std::size_t i = !text.empty() && isSign(text[0]) ? 1 : 0;
    const std::size_t whole = digitsAt(text, i);
    i += whole;
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        fraction = digitsAt(text, i + 1);
        i += 1 + fraction;
    }
    return whole + fraction == 0 ? 0 : i;
}

// The length of an exponent "e", "E", with a sign and digits, 0 for none.
std::size_t exponentLength(std::string_view text) {
    if (text.empty() || (text[0] != 'e' && text[0] != 'E')) {
        return 0;
    }
    const std::size_t sign = text.size() > 1 && isSign(text[1]) ? 1 : 0;
    const std::size_t digits = digitsAt(text, 1 + sign);
    return digits == 0 ? 0 : 1 + sign + digits;
}

// A number as the stream reads one: "-2.5", ".5", "3e-2".
bool isPlainNumber(std::string_view text) {
    const std::size_t mantissa = mantissaLength(text);
    return mantissa != 0 &&
           (mantissa == text.size() || mantissa + exponentLength(text.substr(mantissa)) == text.size());
}

bool isPlainMantissa(std::string_view text) {
    return !text.empty() && mantissaLength(text) == text.size();
}

std::string codePoint(char32_t value) {
    constexpr std::array<char, 17> hex{"0123456789ABCDEF"};
    std::string digits;
    for (char32_t rest = value; rest != 0 || digits.size() < 4; rest >>= 4U) {
        digits.insert(digits.begin(), hex[rest & 0xFU]);
    }
    return "U+" + digits;
}

Typed readTyped(std::string_view typed, const SlipPlace& place) {
    Typed result;
    result.rest = typed;
    result.number = place.number;
    result.afterNumber = place.afterNumber;
    result.text = place.afterNumber ? std::string(place.number) : std::string();
    bool inPower = false;  // within superscripts that follow a number
    for (std::string_view bytes = typed; !bytes.empty();) {
        const Utf8Decoding decoded = decodeUtf8(bytes);
        const std::string_view character = bytes.substr(0, decoded.length);
        bytes.remove_prefix(decoded.length);
        if (decoded.form != Utf8Decoding::Form::valid) {
            result.text += otherMark;
            continue;
        }
        const char32_t value = decoded.value;
        if (value < 0x80) {
            const bool control = value < 0x20 || value == 0x7F;  // never a mark's stand-in
            result.text += control ? otherMark : static_cast<char>(value);
            inPower = false;
            continue;
        }
        std::optional<LookAlike> look = lookAlike(value);
        if (const std::optional<VulgarFraction> fraction = vulgarFraction(value)) {
            result.text += fractionMark;
            result.fraction = *fraction;
            ++result.fractions;
            continue;
        }
        if (!look) {
            result.text += otherMark;
            continue;
        }
        if (look->kind == Kind::superscript) {
            // A superscript sign stands for a power's sign only before a
            // superscript digit; alone it looks like a sign.
            const bool sign = look->value == LookAlike::superscriptMinus ||
                              look->value == LookAlike::superscriptPlus;
            bool digitFollows = !sign;
            if (sign && !bytes.empty()) {
                const Utf8Decoding next = decodeUtf8(bytes);
                const std::optional<LookAlike> after =
                    next.form == Utf8Decoding::Form::valid ? lookAlike(next.value) : std::nullopt;
                digitFollows = after && after->kind == Kind::superscript && after->value <= 9;
            }
            if (digitFollows) {
                if (!inPower) {
                    result.text += '^';
                    inPower = true;
                }
                const bool minus = look->value == LookAlike::superscriptMinus;
                result.text += sign ? (minus ? '-' : '+') : static_cast<char>('0' + look->value);
                continue;
            }
            look = LookAlike{look->value == LookAlike::superscriptMinus ? Kind::minus : Kind::plus, 0,
                             look->name};
        }
        inPower = false;
        switch (look->kind) {
            case Kind::minus: result.text += '-'; break;
            case Kind::plus: result.text += '+'; break;
            case Kind::digit: result.text += static_cast<char>('0' + look->value); break;
            case Kind::point: result.text += '.'; break;
            case Kind::slash: result.text += '/'; break;
            case Kind::times: result.text += '*'; break;
            case Kind::space: result.text += spaceMark; break;
            case Kind::invisible: result.invisible = true; break;
            case Kind::superscript: break;
        }
        const bool named = look->kind != Kind::slash && look->kind != Kind::times;
        if (named && !result.named) {
            result.named = look;
            result.namedValue = value;
            result.namedBytes = character;
        }
    }
    return result;
}

// ---- Fractions, worked exactly ----

// A number typed as sign * digits * 10^exponent, when its significant
// digits fit in 18 decimal digits and its exponent is not absurd.
struct SmallDecimal {
    bool negative = false;
    std::uint64_t digits = 0;
    int exponent = 0;
};

std::optional<SmallDecimal> smallDecimal(std::string_view text) {
    SmallDecimal number;
    std::size_t i = 0;
    if (isSign(text[0])) {
        number.negative = text[0] == '-';
        ++i;
    }
    int significant = 0;
    int trailingZeros = 0;  // held back: zeros after the last non-zero digit
    bool point = false;
    for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        const int digit = text[i] - '0';
        if (point) {
            --number.exponent;
        }
        if (digit == 0 && significant == 0) {
            continue;
        }
        if (digit == 0) {
            ++trailingZeros;
            continue;
        }
        // At most 18 digits: below 10^18 < 2^64, each step stays in range.
        for (; trailingZeros >= 0; --trailingZeros) {
            if (++significant > 18) {
                return std::nullopt;
            }
            number.digits = number.digits * 10 + (trailingZeros == 0 ? static_cast<std::uint64_t>(digit) : 0U);
        }
        trailingZeros = 0;
    }
    number.exponent += trailingZeros;
    // The exponent, after "e" or "E": a sign and digits.
    std::string_view exponentText = text.substr(std::min(i + 1, text.size()));
    const bool negative = !exponentText.empty() && exponentText[0] == '-';
    exponentText.remove_prefix(signLength(exponentText));
    int exponent = 0;
    for (const char c : exponentText) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > 10000) {
            return std::nullopt;  // far past any number anyone types
        }
    }
    number.exponent += negative ? -exponent : exponent;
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
    const bool beyond = remainder != 0 ||
                        std::any_of(digits.begin() + 6, digits.end(), [](char c) { return c != '0'; });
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

std::string fractionValue(bool negative, std::uint64_t numerator, std::uint64_t denominator,
                          int exponent) {
    bool exact = false;
    const SixDigits value = sixDigitQuotient(negative, numerator, denominator, exponent, exact);
    return std::string(exact ? ": " : ", about ") + std::string(NumberText(value).view());
}

constexpr std::string_view asDecimal = "type a fraction as a decimal";

std::string fractionHint(const Typed& typed) {
    const std::string& text = typed.text;
    if (typed.fractions > 0) {
        const std::size_t mark = text.find(fractionMark);
        const std::string_view whole = std::string_view(text).substr(0, mark);
        const std::size_t sign = !whole.empty() && isSign(whole[0]) ? 1 : 0;
        // "2½", "-½": a whole number and a fraction, and nothing more.
        if (typed.fractions > 1 || mark + 1 != text.size() || digitsAt(whole, sign) + sign != whole.size() ||
            whole.size() - sign > 15) {
            return std::string(asDecimal);
        }
        const std::string_view digits = whole.substr(sign);
        const std::uint64_t number = std::accumulate(
            digits.begin(), digits.end(), std::uint64_t{0},
            [](std::uint64_t n, char c) { return n * 10 + static_cast<std::uint64_t>(c - '0'); });
        const VulgarFraction& f = typed.fraction;
        const auto denominator = static_cast<std::uint64_t>(f.denominator);
        return std::string(asDecimal) +
               fractionValue(whole.substr(0, sign) == "-",
                             number * denominator + static_cast<std::uint64_t>(f.numerator), denominator, 0);
    }
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        return {};
    }
    const std::string_view top = std::string_view(text).substr(0, slash);
    const std::string_view bottom = std::string_view(text).substr(slash + 1);
    // "1/3/4" is 1/12 or 4/3: no value is given for it.
    if (!isPlainNumber(top) || !isPlainNumber(bottom)) {
        return std::string(asDecimal);
    }
    const std::optional<SmallDecimal> n = smallDecimal(top);
    const std::optional<SmallDecimal> d = smallDecimal(bottom);
    if (d && d->digits == 0) {
        return "a fraction over 0 has no value";
    }
    if (!n || !d) {
        return std::string(asDecimal);
    }
    return std::string(asDecimal) +
           fractionValue(n->negative != d->negative, n->digits, d->digits, n->exponent - d->exponent);
}

// ---- Lists, grouped digits, decimal commas and points ----

// Digits in groups of three after a first group of one to three that
// does not start with 0, each group after a separator sep: "1,234,567".
// The digits without the separators, and where the groups end.
struct Groups {
    std::string digits;
    std::size_t end = 0;
    int separators = 0;
};

std::optional<Groups> groupsAt(std::string_view text, std::size_t from, char sep) {
    const std::size_t first = digitsAt(text, from);
    if (first == 0 || first > 3 || text[from] == '0') {
        return std::nullopt;
    }
    Groups groups{std::string(text.substr(from, first)), from + first, 0};
    while (groups.end < text.size() && text[groups.end] == sep &&
           digitsAt(text, groups.end + 1) == 3) {
        groups.digits += text.substr(groups.end + 1, 3);
        groups.end += 4;
        ++groups.separators;
    }
    if (groups.separators == 0) {
        return std::nullopt;
    }
    return groups;
}

// "1,234,567.5": digits grouped by sep, then the rest of a number.
std::optional<std::string> groupedReading(std::string_view text, char sep) {
    const std::size_t sign = signLength(text);
    const std::optional<Groups> groups = groupsAt(text, sign, sep);
    if (!groups) {
        return std::nullopt;
    }
    const std::string reading =
        std::string(text.substr(0, sign)) + groups->digits + std::string(text.substr(groups->end));
    return isPlainNumber(reading) ? std::optional<std::string>(reading) : std::nullopt;
}

// "1.000,5": digits grouped by points, and a decimal comma.
std::optional<std::string> groupedDecimalReading(std::string_view text) {
    const std::size_t sign = signLength(text);
    const std::optional<Groups> groups = groupsAt(text, sign, '.');
    if (!groups || groups->end >= text.size() || text[groups->end] != ',') {
        return std::nullopt;
    }
    const std::string reading = std::string(text.substr(0, sign)) + groups->digits + "." +
                                std::string(text.substr(groups->end + 1));
    return isPlainNumber(reading) && digitsAt(text, groups->end + 1) > 0
               ? std::optional<std::string>(reading)
               : std::nullopt;
}

// "2,5", "-2,5e-1": one comma, as the decimal point.
std::optional<std::string> decimalCommaReading(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::size_t sign = signLength(text);
    if (text.find('.') != std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos ||
        digitsAt(text, sign) != comma - sign || comma == sign || digitsAt(text, comma + 1) == 0) {
        return std::nullopt;
    }
    std::string reading(text);
    reading[comma] = '.';
    return isPlainNumber(reading) ? std::optional<std::string>(reading) : std::nullopt;
}

// "2,3,8": numbers separated by commas, written apart by spaces.
std::optional<std::string> listReading(std::string_view text) {
    std::string reading;
    for (std::size_t from = 0;;) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string_view item = text.substr(from, comma - from);
        if (!isPlainNumber(item)) {
            return std::nullopt;
        }
        reading += (reading.empty() ? "" : " ") + std::string(item);
        if (comma == text.size()) {
            return reading;
        }
        from = comma + 1;
    }
}

constexpr std::string_view pointsGroup = R"( if "." groups its digits and "," is the decimal point)";
constexpr std::string_view useSpaces = "separate the numbers with spaces, not commas";

std::string separatorHint(const Typed& typed) {
    const std::string_view text = typed.text;
    if (text.find_first_not_of("0123456789+-.,eE") != std::string_view::npos) {
        return {};
    }
    const std::size_t commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
    if (commas == 0) {
        const auto points = std::count(text.begin(), text.end(), '.');
        if (points < 2) {
            return {};
        }
        if (const std::optional<std::string> grouped = groupedReading(text, '.');
            grouped && std::count(grouped->begin(), grouped->end(), '.') == 0) {
            return "type " + *grouped + " if the points group its digits";
        }
        return "type one decimal point at most";
    }
    if (text.back() == ',') {
        return listReading(text.substr(0, text.size() - 1)) ? std::string(useSpaces) : std::string();
    }
    const std::optional<std::string> grouped = groupedReading(text, ',');
    const std::optional<std::string> european = groupedDecimalReading(text);
    const std::optional<std::string> decimal = decimalCommaReading(text);
    const std::optional<std::string> list = listReading(text);
    if (grouped && decimal) {  // "1,000": a thousand, or 1
        return "type " + *grouped + " if \",\" groups its digits, or " + *decimal +
               " if it is the decimal point";
    }
    // "1,234,567"; with a point or an exponent after the groups, a list is
    // not a likely reading.
    if (grouped && list && grouped->find_first_of(".eE") == std::string::npos) {
        return "type " + *grouped + " if the commas group its digits, or " + *list +
               " if it is a list";
    }
    if (grouped) {
        return "digits are not grouped here: type " + *grouped;
    }
    if (european && list) {  // "1.000,5"
        return "type " + *european + std::string(pointsGroup) + ", or " + *list + " if it is a list";
    }
    if (european) {
        return "type " + *european + std::string(pointsGroup);
    }
    if (decimal) {
        return "the decimal point is \".\": type " + *decimal;
    }
    if (list) {
        return std::string(useSpaces) + ": type " + *list;
    }
    return {};
}

// "1 000" typed with a space that is not white space here.
std::string spaceGroupHint(const Typed& typed) {
    if (typed.text.find(spaceMark) == std::string::npos) {
        return {};
    }
    const std::optional<std::string> grouped = groupedReading(typed.text, spaceMark);
    return grouped ? "type " + *grouped + " if it groups the digits, or an ordinary space between two numbers"
                   : std::string();
}

// ---- The other slips ----

// "1×10^3", "10^3", "10⁻³": a power of ten.
std::string powerHint(const Typed& typed) {
    const std::string_view text = typed.text;
    const std::size_t power = text.find("10^");
    if (power == std::string_view::npos) {
        return {};
    }
    const std::string_view exponent = text.substr(power + 3);
    const std::size_t sign = signLength(exponent);
    if (sign == exponent.size() || digitsAt(exponent, sign) + sign != exponent.size()) {
        return {};
    }
    const std::string_view before = text.substr(0, power);
    std::string mantissa;
    if (before.empty() || before == "-" || before == "+") {
        mantissa = std::string(before) + "1";
    } else if (before.size() > 1 && std::string_view("*xX").find(before.back()) != std::string_view::npos &&
               isPlainMantissa(before.substr(0, before.size() - 1))) {
        mantissa = before.substr(0, before.size() - 1);
    } else {
        return {};
    }
    return "type a power of ten with \"e\": " + mantissa + "e" + std::string(exponent);
}

// "2x+3y=8": an equation typed whole. Its terms, each with its unknown at
// most once, then "=" and a number.
std::string equationHint(const Typed& typed) {
    const std::string_view text = typed.text;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || !isPlainNumber(text.substr(equals + 1))) {
        return {};
    }
    std::array<std::string, 2> coefficient{"0", "0"};  // of x, of y
    std::array<bool, 2> seen{false, false};
    std::size_t i = 0;
    while (i < equals) {
        std::string sign;
        if (isSign(text[i])) {
            sign = text[i] == '-' ? "-" : "";
            ++i;
        } else if (i != 0) {
            return {};
        }
        const std::size_t length = mantissaLength(text.substr(i, equals - i));
        if (length != 0 && isSign(text[i])) {
            return {};  // a second sign
        }
        const std::string_view digits = text.substr(i, length);
        i += length;
        if (i >= equals) {
            return {};
        }
        const char unknown = static_cast<char>(text[i] | 0x20);  // lower case
        if (unknown != 'x' && unknown != 'y') {
            return {};
        }
        const std::size_t which = unknown == 'x' ? 0 : 1;
        if (seen[which]) {
            return {};
        }
        seen[which] = true;
        coefficient[which] = sign + (digits.empty() ? "1" : std::string(digits));
        ++i;
    }
    if (!seen[0] && !seen[1]) {
        return {};
    }
    return "type only its numbers: " + coefficient[0] + " " + coefficient[1] + " " +
           std::string(text.substr(equals + 1));
}

// "3x": letters after a number, the unknown typed with it.
std::string lettersHint(const Typed& typed) {
    const bool letters =
        typed.afterNumber && !typed.rest.empty() &&
        std::all_of(typed.rest.begin(), typed.rest.end(),
                    [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    return letters ? "type the number alone: " + std::string(typed.number) : std::string();
}

// "1 - 2": a sign apart from its digits.
std::string signHint(const Typed& typed) {
    return typed.text == "-" || typed.text == "+"
               ? "type the sign joined to its digits, with no space between"
               : std::string();
}

// "3e", "3e+": an exponent without digits.
std::string exponentHint(const Typed& typed) {
    const std::string_view text = typed.text;
    const std::size_t mantissa = mantissaLength(text);
    const std::string_view marker = text.substr(mantissa);
    const bool bare = mantissa != 0 && !marker.empty() && (marker[0] == 'e' || marker[0] == 'E') &&
                      (marker.size() == 1 || (marker.size() == 2 && isSign(marker[1])));
    if (!bare) {
        return {};
    }
    const std::string quoted = "\"" + std::string(marker) + "\"";
    return "the exponent has no digits: type them after " + quoted + ", or leave out the " + quoted;
}

// What was typed, once each look-alike stands for its ASCII, is a number.
std::string plainHint(const Typed& typed) {
    return isPlainNumber(typed.text) ? "type " + typed.text : std::string();
}

// The slips, tried in order on what was typed; the first that fits gives
// what to type. A new slip is a row here and a row in the unit table.
using SlipRule = std::string (*)(const Typed&);
constexpr std::array<SlipRule, 9> slipRules{{
    plainHint,       // a look-alike character in a number: "−3", "１２.５"
    powerHint,       // a power of ten: "1×10^3", "10^3", "10⁻³"
    equationHint,    // an equation typed whole: "2x+3y=8"
    fractionHint,    // a fraction: "1/3", "⅓", "2½", "-½", "1/0"
    separatorHint,   // a list, grouped digits, a decimal comma, two points
    spaceGroupHint,  // digits grouped by a Unicode space: "1 000"
    signHint,        // a sign apart from its digits: "1 - 2"
    exponentHint,    // an exponent without digits: "3e", "3e+"
    lettersHint,     // a letter after a number: "3x"
}};

// The look-alike named, in words, as in: "−", a typographic minus sign, is not the minus sign "-".
std::string namedPhrase(const Typed& typed, bool utf8) {
    const LookAlike& look = *typed.named;
    const bool shown = utf8 && quotingClass(typed.namedValue) == QuotingClass::shown;
    const std::string who = (shown ? quoteTyped(typed.namedBytes, false, true) : codePoint(typed.namedValue)) +
                            ", " + look.name + ", ";
    switch (look.kind) {
        case Kind::minus: return who + "is not the minus sign \"-\"";
        case Kind::plus: return who + "is not the plus sign \"+\"";
        case Kind::digit: return who + "is not one of the digits 0 to 9";
        case Kind::point: return who + "is not the decimal point \".\"";
        case Kind::space: return codePoint(typed.namedValue) + ", " + look.name + ", is not white space here";
        case Kind::invisible:
            return "there is " + codePoint(typed.namedValue) + ", " + look.name + ", which cannot be seen";
        case Kind::slash:
        case Kind::times:
        case Kind::superscript: break;
    }
    return {};
}

// What to type when no rule gives more, for the look-alike named.
std::string_view fallback(Kind kind) {
    switch (kind) {
        case Kind::minus: return "type \"-\" instead";
        case Kind::plus: return "type \"+\" instead";
        case Kind::digit: return "type the digits 0 to 9";
        case Kind::point: return "type \".\" instead";
        case Kind::space: return "type an ordinary space";
        case Kind::invisible: return "type the number again without it";
        case Kind::slash:
        case Kind::times:
        case Kind::superscript: break;
    }
    return {};
}

}  // namespace

std::string slipHint(std::string_view typed, bool cut, const SlipPlace& place, bool utf8) {
    if (typed.empty()) {
        return {};
    }
    const Typed read = readTyped(typed, place);
    std::string hint = read.named ? namedPhrase(read, utf8) : std::string();
    // A cut quote or number may go on into anything: no rule reads it.
    // Past an invisible character the number may be one or two: no rule
    // gives it a value.
    std::string toType;
    const bool whole = !cut && !place.numberCut;
    if (whole && !read.invisible) {
        for (const SlipRule rule : slipRules) {
            toType = rule(read);
            if (!toType.empty()) {
                break;
            }
        }
    }
    if (toType.empty() && read.named) {
        toType = fallback(read.named->kind);
    }
    if (!hint.empty() && !toType.empty()) {
        hint += ": ";
    }
    return hint + toType;
}

}  // namespace cramer
