#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hint/slip_characters.hpp"
#include "hint/slip_place.hpp"

// The parts of slipHint: what was typed, read once into the form that the
// rules read (here), the numbers a hint offers, each checked by reading it
// back with the program's own scanner (offer_check.hpp), what a rule says
// (rule_hint.hpp), and the rules, one file per kind of slip
// (slip_rules.hpp).
namespace cramer::slip {

using Kind = LookAlike::Kind;

// What was typed, with each look-alike character replaced by the ASCII it
// stands for, so that one set of rules reads "−3" as it reads "-3". A space
// that is not white space here stands as spaceMark, a fraction character as
// fractionMark, a control character or any other character beyond ASCII
// as otherMark; an invisible character is left out.
constexpr char fractionMark = '\x01';
constexpr char otherMark = '\x02';
constexpr char spaceMark = '\x03';

// A character that a message names: a look-alike (look set), or one that
// stands for nothing a number holds (look empty: a control character, a
// byte that is not UTF-8, any other character beyond ASCII).
struct NamedCharacter {
    std::optional<LookAlike> look;
    char32_t value = 0;
    std::string_view bytes;
    bool valid = true;  // false: bytes that are not UTF-8
};

// The slip reading: what was typed, read as the rules read it.
struct SlipReading {
    std::string text;         // as the rules read it
    std::string_view rest;    // the quote: what followed the number, as typed
    std::string_view number;  // the number's own text, for a slip after one
    bool afterNumber = false;
    std::string_view name;      // of the number there: "A", "Y1"; empty when not known
    std::string_view next;      // what follows the quote on its line (QuotedBytes::next)
    VulgarFraction fraction{};  // the fraction character, where fractionMark stands
    int fractions = 0;
    bool invisible = false;  // a character that cannot be seen was left out
    // One left out between two digits or points: the number may be one or two.
    bool invisibleInside = false;
    // Each look-alike that a message names, by the first character of its
    // name (an invisible character: each code point), in the order typed;
    // each other character beyond ASCII; and each sign of a fraction or a
    // power (named only when no rule reads it).
    std::vector<NamedCharacter> named;
    std::vector<NamedCharacter> others;
    std::vector<NamedCharacter> operators;
};

// "U+2212": how a message names a character it does not show.
std::string codePoint(char32_t value);
// What was typed at this place, read as the rules read it.
SlipReading readSlip(std::string_view typed, const SlipPlace& place);

}  // namespace cramer::slip
