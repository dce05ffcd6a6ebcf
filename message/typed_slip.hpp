#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "message/slip_characters.hpp"
#include "message/slip_hint.hpp"

// The parts of slipHint: what was typed, read once into the form that the
// rules read (typed_slip.cpp), and the rules, one file per kind of slip.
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

struct Typed {
    std::string text;         // as the rules read it
    std::string_view rest;    // the quote: what followed the number, as typed
    std::string_view number;  // the number's own text, for a slip after one
    bool afterNumber = false;
    VulgarFraction fraction{};  // the fraction character, where fractionMark stands
    int fractions = 0;
    bool invisible = false;  // a character that cannot be seen was left out
    // The first look-alike that a message names, and its bytes.
    std::optional<LookAlike> named;
    char32_t namedValue = 0;
    std::string_view namedBytes;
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

// The rules: each gives what to type for its slip, or nothing.
std::string fractionHint(const Typed& typed);    // fraction_hint.cpp
std::string separatorHint(const Typed& typed);   // separator_hint.cpp
std::string spaceGroupHint(const Typed& typed);  //   "
std::string powerHint(const Typed& typed);       // other_slip_hints.cpp
std::string equationHint(const Typed& typed);    //   "
std::string lettersHint(const Typed& typed);     //   "
std::string signHint(const Typed& typed);        //   "
std::string exponentHint(const Typed& typed);    //   "
std::string plainHint(const Typed& typed);       //   "

}  // namespace cramer::slip
