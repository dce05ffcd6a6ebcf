#include <algorithm>
#include <array>

#include "message/quoted_text.hpp"
#include "message/typed_slip.hpp"

// The other slips: a power of ten, an equation, letters, a sign apart, an
// exponent without digits, a look-alike in a plain number.
namespace cramer::slip {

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
    } else if (before.size() > 1 &&
               std::string_view("*xX").find(before.back()) != std::string_view::npos &&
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
    const bool letters = typed.afterNumber && !typed.rest.empty() &&
                         std::all_of(typed.rest.begin(), typed.rest.end(), [](char c) {
                             return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                         });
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

}  // namespace cramer::slip
