#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cramer::slip {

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
// asMeant, every number read to its end with the value meant; or one of them
// too large or too small for a double (for an offer with exactly, the
// value it stands for); or anything else (not read as meant).
enum class OfferCheck { asMeant, tooLarge, tooSmall, notAsMeant };
OfferCheck checkOffer(const Offer& offer);

}  // namespace cramer::slip
