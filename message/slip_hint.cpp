#include "message/slip_hint.hpp"

#include <array>

#include "message/quoted_text.hpp"
#include "message/slip_characters.hpp"
#include "message/typed_slip.hpp"

namespace cramer {
namespace {

using namespace slip;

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
    const std::string who =
        (shown ? quoteTyped(typed.namedBytes, false, true) : codePoint(typed.namedValue)) + ", " +
        look.name + ", ";
    switch (look.kind) {
        case Kind::minus: return who + "is not the minus sign \"-\"";
        case Kind::plus: return who + "is not the plus sign \"+\"";
        case Kind::digit: return who + "is not one of the digits 0 to 9";
        case Kind::point: return who + "is not the decimal point \".\"";
        case Kind::space:
            return codePoint(typed.namedValue) + ", " + look.name + ", is not white space here";
        case Kind::invisible:
            return "there is " + codePoint(typed.namedValue) + ", " + look.name +
                   ", which cannot be seen";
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
