#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "hint/slip_rules.hpp"
#include "input/number_grammar.hpp"

// The other slips: a power of ten, an equation, letters, a sign apart, an
// exponent without digits, a look-alike in a plain number.
namespace cramer::slip {

// "1×10^3", "10^3", "10⁻³": a power of ten.
RuleHint powerHint(const SlipReading& reading) {
    const std::string_view text = reading.text;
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
    } else if (before.size() > 1 &&
               std::string_view("*xX").find(before.back()) != std::string_view::npos &&
               isPlainMantissa(before.substr(0, before.size() - 1))) {
        mantissa = before.substr(0, before.size() - 1);
    } else {
        return {};
    }
    RuleHint hint;
    hint.less = "type a power of ten with \"e\"";
    hint << hint.less << ": " << offerOf(mantissa + "e" + std::string(exponent));
    return hint;
}

namespace {

// The left side of an equation typed whole ("2x+3y"): its terms, each with
// its unknown at most once. The coefficients of x and of y ("0" where it
// is not there), or none when it is not such a side.
std::optional<std::array<std::string, 2>> equationTerms(std::string_view left) {
    std::array<std::string, 2> coefficient{"0", "0"};  // of x, of y
    std::array<bool, 2> seen{false, false};
    for (std::size_t i = 0; i < left.size();) {
        const std::string_view term = left.substr(i);
        const std::size_t sign = signLength(term);
        if (sign == 0 && i != 0) {
            return std::nullopt;
        }
        const std::size_t length = mantissaLength(term.substr(sign));
        if (length != 0 && isSign(term[sign])) {
            return std::nullopt;  // a second sign
        }
        const std::size_t at = sign + length;  // the unknown
        const char unknown = at < term.size() ? static_cast<char>(term[at] | 0x20) : '\0';
        const std::size_t which = unknown == 'x' ? 0 : 1;
        if ((unknown != 'x' && unknown != 'y') || seen[which]) {
            return std::nullopt;
        }
        seen[which] = true;
        const std::string minus = sign == 1 && term[0] == '-' ? "-" : "";
        coefficient[which] = minus + (length == 0 ? "1" : std::string(term.substr(sign, length)));
        i += at + 1;
    }
    if (!seen[0] && !seen[1]) {
        return std::nullopt;
    }
    return coefficient;
}

}  // namespace

// "2x+3y=8": an equation typed whole. Its terms, each with its unknown at
// most once, then "=" and a number.
RuleHint equationHint(const SlipReading& reading) {
    const std::string_view text = reading.text;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || !isPlainNumber(text.substr(equals + 1))) {
        return {};
    }
    const std::optional<std::array<std::string, 2>> coefficient =
        equationTerms(text.substr(0, equals));
    if (!coefficient) {
        return {};
    }
    RuleHint hint;
    // Its numbers are an equation's three only where that equation begins.
    const std::string_view name = reading.name;
    if (!name.empty() && name != "A" && name != "B") {
        hint << "an equation's numbers are typed in the places of A, K and Y1, or of B, Q and "
                "Y2: type only its numbers, there";
        return hint;
    }
    hint.less = "type only its numbers";
    hint << hint.less << ": "
         << offerOf((*coefficient)[0] + " " + (*coefficient)[1] + " " +
                    std::string(text.substr(equals + 1)));
    return hint;
}

// "3x", "3*y": a number, then the unknown typed with it; and the letters
// that change a number's value: a hexadecimal "0x", a multiple or a unit
// ("3k", "5M"), a percent sign. Any other letters get no hint: the
// message names them already, and no value is known.
RuleHint lettersHint(const SlipReading& reading) {
    if (!reading.afterNumber) {
        return {};
    }
    std::string_view rest = reading.rest;
    RuleHint hint;
    const std::string_view number = reading.number.substr(signLength(reading.number));
    if (number == "0" && rest.size() > 1 && (rest[0] == 'x' || rest[0] == 'X') &&
        rest.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos) {
        hint << "a hexadecimal number is not read here: type it in decimal";
        return hint;
    }
    if (rest == "%") {
        hint << "\"%\" is not read here: type the number alone, or divided by 100, as the "
                "equation means it";
        return hint;
    }
    if (rest.size() == 1 && std::string_view("kKMGTm").find(rest[0]) != std::string_view::npos) {
        hint << "\"" << rest
             << "\" is not read here, as a multiple or as a unit: type the number in full, with "
                "\"e\" for a power of ten";
        return hint;
    }
    if (!rest.empty() && rest[0] == '*') {
        rest.remove_prefix(1);
    }
    if (rest.size() != 1 || std::string_view("xXyY").find(rest[0]) == std::string_view::npos) {
        return hint;
    }
    // The unknown of the place: x after A and B, y after K and Q; the right
    // sides have none. Anywhere else the letter is not the number's.
    const char unknown = static_cast<char>(rest[0] | 0x20);  // lower case
    const std::string_view name = reading.name;
    if (name == "Y1" || name == "Y2") {
        hint << name << " is the right side of the " << (name == "Y1" ? "first" : "second")
             << " equation, with no unknown";
    } else if ((name == "A" || name == "B") == (unknown == 'x') && !name.empty()) {
        hint.less = "type the number alone";
        hint << hint.less << ": " << offerOf(reading.number);
    } else if (!name.empty()) {
        hint << name << " is the number that multiplies " << (unknown == 'x' ? "y" : "x")
             << ", not " << std::string(1, unknown);
    }
    return hint;
}

// "1 - 2": a sign apart from its digits. Joined to what follows it on the
// line, it must read as a number with no slip: "- -1" or "-" at the end
// get no words.
RuleHint signHint(const SlipReading& reading) {
    RuleHint hint;
    if (reading.text != "-" && reading.text != "+") {
        return hint;
    }
    // A look-alike sign is named already; its ASCII is what to join.
    const bool ascii = reading.rest == reading.text;
    hint << (ascii ? "type the sign" : "type \"" + reading.text + "\"")
         << " joined to its digits, with no space between";
    Offer joined = offerOf(reading.text + std::string(reading.next));
    if (checkOffer(joined) != OfferCheck::asMeant) {
        return {};  // no digits follow, or joined they are not a number a double holds
    }
    joined.shown = false;
    hint << std::move(joined);
    return hint;
}

// "3e", "3e+": an exponent without digits.
RuleHint exponentHint(const SlipReading& reading) {
    const std::string_view text = reading.text;
    const std::size_t mantissa = mantissaLength(text);
    const std::string_view marker = text.substr(mantissa);
    const bool bare = mantissa != 0 && !marker.empty() && isExponentMarker(marker[0]) &&
                      (marker.size() == 1 || (marker.size() == 2 && isSign(marker[1])));
    if (!bare) {
        return {};
    }
    const std::string quoted = "\"" + std::string(marker) + "\"";
    RuleHint hint;
    hint.less = "the exponent has no digits: type them after " + quoted;
    Offer without = offerOf(text.substr(0, mantissa));  // what leaving it out gives
    without.shown = false;
    hint << hint.less << ", or leave out the " << quoted << std::move(without);
    return hint;
}

// What was typed, once each look-alike stands for its ASCII, is a number.
RuleHint plainHint(const SlipReading& reading) {
    RuleHint hint;
    if (isPlainNumber(reading.text)) {
        hint << "type " << offerOf(reading.text);
    }
    return hint;
}

// The slips, tried in order on what was typed; the first that fits gives
// what to type. A new slip is a row here and a row in the unit table.

}  // namespace cramer::slip
