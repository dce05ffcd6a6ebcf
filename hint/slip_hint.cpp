#include "hint/slip_hint.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "hint/slip_characters.hpp"
#include "hint/slip_rules.hpp"
#include "input/number_grammar.hpp"
#include "text/quoted_text.hpp"

namespace cramer {
namespace slip {
namespace {

using SlipRule = RuleHint (*)(const SlipReading&);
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

// At most this many characters are named in one hint; past them it says
// "and other characters" and offers no number.
constexpr std::size_t mostNamed = 3;

// How a character is named: as itself in quotes where the quote shows it,
// else by its code point; bytes that are not UTF-8, as the quote writes them.
std::string nameOf(const NamedCharacter& character, bool utf8) {
    if (!character.valid) {
        return quoteTyped(character.bytes, false, false);
    }
    const bool shown =
        utf8 && character.value >= 0x80 && quotingClass(character.value) == QuotingClass::shown;
    return shown ? quoteTyped(character.bytes, false, true) : codePoint(character.value);
}

// The look-alike named, in words, as in: "−", a typographic minus sign, is
// not the minus sign "-". A character of no row: U+066C is not part of a number.
std::string namedPhrase(const NamedCharacter& character, bool utf8) {
    if (!character.look) {
        return nameOf(character, utf8) + " is not part of a number";
    }
    const LookAlike& look = *character.look;
    const std::string who = nameOf(character, utf8) + ", " + look.name + ", ";
    switch (look.kind) {
        case Kind::minus: return who + "is not the minus sign \"-\"";
        case Kind::plus: return who + "is not the plus sign \"+\"";
        case Kind::digit: return who + "is not one of the digits 0 to 9";
        case Kind::point: return who + "is not the decimal point \".\"";
        case Kind::space:
            return codePoint(character.value) + ", " + look.name + ", is not white space here";
        case Kind::invisible:
            return "there is " + codePoint(character.value) + ", " + look.name +
                   ", which cannot be seen";
        case Kind::slash:
        case Kind::times: return who + "is not part of a number";
        case Kind::superscript: break;
    }
    return {};
}

// "U+2066", "U+2066 and U+2069", "U+202A, U+202B and U+202C".
std::string codePoints(const std::vector<char32_t>& values) {
    std::string written;
    for (std::size_t i = 0; i < values.size(); ++i) {
        written += (i == 0 ? "" : i + 1 == values.size() ? " and " : ", ") + codePoint(values[i]);
    }
    return written;
}

// The phrase of each named character, in the order named; invisible
// characters of one name in one phrase, at the first of them: "there are
// U+2066 and U+2069, each a bidirectional isolate, which cannot be seen".
std::vector<std::string> namedPhrases(const std::vector<NamedCharacter>& named, bool utf8) {
    std::vector<std::string> phrases;
    std::vector<bool> done(named.size(), false);
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (done[i]) {
            continue;
        }
        const NamedCharacter& character = named[i];
        if (!character.look || character.look->kind != Kind::invisible) {
            phrases.push_back(namedPhrase(character, utf8));
            continue;
        }
        std::vector<char32_t> values{character.value};
        for (std::size_t j = i + 1; j < named.size(); ++j) {
            if (named[j].look && named[j].look->kind == Kind::invisible &&
                std::string_view(named[j].look->name) == character.look->name) {
                values.push_back(named[j].value);
                done[j] = true;
            }
        }
        phrases.push_back(values.size() == 1 ? namedPhrase(character, utf8)
                                             : "there are " + codePoints(values) + ", each " +
                                                   character.look->name + ", which cannot be seen");
    }
    return phrases;
}

// What to type for a look-alike when no rule gives more.
std::string_view replacement(Kind kind) {
    switch (kind) {
        case Kind::minus: return "\"-\"";
        case Kind::plus: return "\"+\"";
        case Kind::digit: return "the digits 0 to 9";
        case Kind::point: return "\".\"";
        case Kind::space: return "an ordinary space";
        case Kind::invisible:
        case Kind::slash:
        case Kind::times:
        case Kind::superscript: break;
    }
    return {};
}

// A space that is not white space here, between a digit and a group of
// three: it may group the digits as well as separate two numbers.
bool spaceMayGroup(std::string_view text) {
    for (std::size_t at = text.find(spaceMark); at != std::string_view::npos;
         at = text.find(spaceMark, at + 1)) {
        if (at > 0 && isDigit(text[at - 1]) && digitsAt(text, at + 1) == 3) {
            return true;
        }
    }
    return false;
}

// The words that set each named look-alike right, when no rule gives more:
// type "-" instead, type the digits 0 to 9, type the number again without
// it, and so on. What following them gives is offered, not shown: it must
// read as numbers with no slip. An ordinary space for one that may also
// group digits would choose one of two readings: then no words.
RuleHint fallback(const SlipReading& reading) {
    std::vector<std::string_view> replaced;
    std::vector<char32_t> invisible;
    for (const NamedCharacter& character : reading.named) {
        if (character.look->kind == Kind::invisible) {
            invisible.push_back(character.value);
        } else if (const std::string_view words = replacement(character.look->kind);
                   std::find(replaced.begin(), replaced.end(), words) == replaced.end()) {
            replaced.push_back(words);
        }
    }
    if (std::find(replaced.begin(), replaced.end(), replacement(Kind::space)) != replaced.end() &&
        spaceMayGroup(reading.text)) {
        return {};
    }
    RuleHint hint;
    if (!replaced.empty()) {
        hint << "type ";
        for (std::size_t i = 0; i < replaced.size(); ++i) {
            hint << (i == 0 ? "" : " and ") << replaced[i];
        }
        const bool digitsAlone = replaced.size() == 1 && replaced[0] == "the digits 0 to 9";
        const bool spaceAlone = replaced.size() == 1 && replaced[0] == "an ordinary space";
        hint << (digitsAlone || spaceAlone ? "" : " instead");
    }
    if (!invisible.empty()) {
        hint << (replaced.empty() ? "type " : ", and ") << "the number again without ";
        // "it" and "them": the only characters named; else each by its code point.
        const bool only = invisible.size() == reading.named.size();
        hint << (only ? (invisible.size() == 1 ? "it" : "them") : codePoints(invisible));
    }
    std::string fixed = reading.text;
    std::replace(fixed.begin(), fixed.end(), spaceMark, ' ');
    Offer following = offerOf(fixed);
    following.shown = false;
    hint << std::move(following);
    return hint;
}

// What to type, from the first rule that fits and can be written, else
// from the words that set each look-alike right; empty when neither can be
// said. A cut quote or number may go on into anything: no rule reads it,
// and no words set it right. Past an invisible character between digits
// the number may be one or two: no rule gives it a value. Past a few named
// characters, nothing is said.
std::string whatToType(const SlipReading& read, bool whole, std::size_t named) {
    if (!whole || named > mostNamed) {
        return {};
    }
    if (!read.invisibleInside) {
        for (const SlipRule rule : slipRules) {
            if (const RuleHint said = rule(read); said.fits()) {
                if (std::string toType = writeChecked(said); !toType.empty()) {
                    return toType;
                }
            }
        }
    }
    if (!read.named.empty() && read.others.empty() && read.operators.empty()) {
        return writeChecked(fallback(read));
    }
    return {};
}

}  // namespace
}  // namespace slip

std::string slipHint(std::string_view typed, bool cut, const SlipPlace& place, bool utf8) {
    if (typed.empty()) {
        return {};
    }
    const slip::SlipReading read = slip::readSlip(typed, place);
    // Every character that is not what it looks like is named; past a few,
    // "and other characters", and no number.
    std::vector<slip::NamedCharacter> named = read.named;
    if (!named.empty()) {
        named.insert(named.end(), read.others.begin(), read.others.end());
    }
    std::string toType = slip::whatToType(read, !cut && !place.numberCut, named.size());
    if (toType.empty() && !named.empty()) {
        named.insert(named.end(), read.operators.begin(), read.operators.end());
    }
    const bool tooMany = named.size() > slip::mostNamed;
    if (tooMany) {
        named.resize(slip::mostNamed - 1);
        toType.clear();
    }
    const std::vector<std::string> phrases = slip::namedPhrases(named, utf8);
    std::string hint;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        const bool last = i + 1 == phrases.size() && !tooMany;
        hint += (i == 0 ? "" : last ? ", and " : ", ") + phrases[i];
    }
    if (tooMany) {
        hint += ", and other characters are not part of a number either";
    }
    if (!hint.empty() && !toType.empty()) {
        hint += ": ";
    }
    return hint + toType;
}

}  // namespace cramer
