#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "message/slip_characters.hpp"
#include "message/slip_hint.hpp"

// The parts of slipHint: what was typed, read once into the form that the
// rules read (typed_slip.cpp), the numbers a hint offers, each checked by
// reading it back with the program's own scanner (offer_check.cpp), and
// the rules, one file per kind of slip.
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

struct Typed {
    std::string text;         // as the rules read it
    std::string_view rest;    // the quote: what followed the number, as typed
    std::string_view number;  // the number's own text, for a slip after one
    bool afterNumber = false;
    std::string_view name;      // of the number there: "A", "Y1"; empty when not known
    std::string_view next;      // what follows the quote on its line (TypedText::next)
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

bool isDigit(char c);
// The number of digits in text from this index on.
std::size_t digitsAt(std::string_view text, std::size_t from);
bool isSign(char c);
std::size_t signLength(std::string_view text);
// The length of a sign and digits with at most one point (at least one
// digit) at the start of text, 0 for none.
std::size_t mantissaLength(std::string_view text);
// The length of an exponent "e", "E", with a sign and digits, 0 for none.
std::size_t exponentLength(std::string_view text);
// A number as the stream reads one: "-2.5", ".5", "3e-2".
bool isPlainNumber(std::string_view text);
bool isPlainMantissa(std::string_view text);
// "U+2212": how a message names a character it does not show.
std::string codePoint(char32_t value);
// What was typed at this place, read as the rules read it.
Typed readTyped(std::string_view typed, const SlipPlace& place);

// A value exactly: (negative ? -1 : 1) * digits * 10^exponent, with no
// leading or trailing zero in digits, which are empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

// The value of a plain number as the rules read it ("-2.5", ".5", "3e-2"),
// none for anything else. An exponent past any double's is held at 10^9.
std::optional<Decimal> decimalOf(std::string_view number);

// Numbers that a hint offers to type in place of what was typed (one, or
// several apart), with the values that the hint means by them. shown:
// written in the hint; otherwise it is what following the hint's words
// gives, checked all the same. exactly: for an offer that rounds the value
// it stands for (a fraction to six digits), numbers whose reading decides
// whether that value is in a double's range: the value itself, or two
// between which it lies; empty when the offer is the value.
struct Offer {
    std::string text;
    std::vector<Decimal> values;
    bool shown = true;
    std::vector<std::string> exactly;
};

// An offer of numbers written as the rules write them (ASCII, apart by
// single spaces), each meaning its value as the rules read it. A zero
// loses its sign: a hint never says "-0".
Offer offerOf(std::string_view numbers);

// What the scanner makes of an offer, typed in place of what was typed:
// typed, every number read to its end with the value meant; or one of them
// too large or too small for a double (for an offer with exactly, the
// value it stands for); or anything else (not read as meant).
enum class OfferCheck { typed, tooLarge, tooSmall, notAsMeant };
OfferCheck checkOffer(const Offer& offer);

// One of the likely readings of what was typed: the numbers it gives, and
// when it holds, as the hint's first reading says it (first: "\",\" groups
// the digits") and as a later one does, the character named already (then:
// "it groups the digits").
struct Reading {
    Offer offer;
    std::string first;
    std::string then;
};

// What a rule says: words and offers in the order written, and what it
// says instead when an offer cannot be typed as meant (less: no number in
// it); or, where what was typed has likely readings of its own, each of
// them, judged on its own. Empty pieces and readings: the rule does not fit.
struct RuleHint {
    struct Piece {
        std::string words;
        std::optional<Offer> offer;
    };
    std::vector<Piece> pieces;
    std::vector<Reading> readings;
    std::string less;

    RuleHint& operator<<(std::string_view words);
    RuleHint& operator<<(Offer offer);
    [[nodiscard]] bool fits() const { return !pieces.empty() || !readings.empty(); }
};

// The hint written: every offer in it checked. When each is typed as meant,
// the pieces; otherwise the words that say less, and when a number is out
// of range, that it is too large or too small for a double. Readings: each
// that is typed as meant is offered ("type 1000 if \",\" groups the
// digits, or 1.000 if it is the decimal point"), and each out of range says
// so after them ("; if it groups the digits, the number is too large for
// a double"); all out of range on one side, one number each: only that
// the number is; any reading not typed as meant: less.
std::string writeChecked(const RuleHint& hint);

// The rules: each gives what to say for its slip, or does not fit.
RuleHint fractionHint(const Typed& typed);    // fraction_hint.cpp
RuleHint separatorHint(const Typed& typed);   // separator_hint.cpp
RuleHint spaceGroupHint(const Typed& typed);  //   "
RuleHint powerHint(const Typed& typed);       // other_slip_hints.cpp
RuleHint equationHint(const Typed& typed);    //   "
RuleHint lettersHint(const Typed& typed);     //   "
RuleHint signHint(const Typed& typed);        //   "
RuleHint exponentHint(const Typed& typed);    //   "
RuleHint plainHint(const Typed& typed);       //   "

}  // namespace cramer::slip
