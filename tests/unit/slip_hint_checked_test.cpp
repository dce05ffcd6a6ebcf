// Hints whose numbers are read back by the scanner before they are said:
// each slip where a hint once said what is not so, or led to a second
// slip, with the hint it gives now; and the check itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hint/offer_check.hpp"
#include "hint/slip_hint.hpp"
#include "input/read_back.hpp"

namespace slip_hint_checked_test {

namespace {

using cramer::slipHint;
using cramer::SlipPlace;

struct CheckedCase {
    const char* slip;
    const char* number;  // the number read before the quote; nullptr: a failed read
    const char* typed;   // the quote
    const char* hint;
};

constexpr const char* minus = "\"\u2212\", a typographic minus sign, is not the minus sign \"-\"";

const CheckedCase checkedCases[] = {
    // A fraction worth 0 is 0, never -0.
    {"0/-5", "0", "/-5", "type a fraction as a decimal: 0"},
    {"-\u2189", nullptr, "-\u2189", "type a fraction as a decimal: 0"},
    {"\u2212\u2189", nullptr, "\u2212\u2189",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\": type a fraction as a "
     "decimal: 0"},
    {"-0\u2189", "-0", "\u2189", "type a fraction as a decimal: 0"},
    {"-0x: the unknown after -0", "-0", "x", "type the number alone: 0"},
    // Only x and y are the unknowns; letters that change the value get no value.
    {"2pi", "2", "pi", ""},
    {"3k", "3", "k",
     "\"k\" is not read here, as a multiple or as a unit: type the number in full, with \"e\" for "
     "a power of ten"},
    {"5M", "5", "M",
     "\"M\" is not read here, as a multiple or as a unit: type the number in full, with \"e\" for "
     "a power of ten"},
    {"0xff", "0", "xff", "a hexadecimal number is not read here: type it in decimal"},
    {"0xA", "0", "xA", "a hexadecimal number is not read here: type it in decimal"},
    {"50%", "50", "%",
     "\"%\" is not read here: type the number alone, or divided by 100, as the equation means it"},
    {"3*X", "3", "*X", "type the number alone: 3"},
    // Two likely readings: both named.
    {"1,00,000", "1", ",00,000",
     "type 100000 if the commas group the digits, or 1 00 000 if they separate numbers"},
    {"12 345,67 with U+202F", "12", "\u202f345,67",
     "U+202F, a narrow no-break space, is not white space here: type 12345.67 if the space groups "
     "the digits and \",\" is the decimal point"},
    {"3.141 592 with U+2009", "3.141", "\u2009592",
     "U+2009, a thin space, is not white space here: type 3.141592 if the space groups the "
     "digits, or 3.141 592 if it separates two numbers"},
    {"1 000,5 with U+2009", "1", "\u2009000,5",
     "U+2009, a thin space, is not white space here: type 1000.5 if the space groups the digits "
     "and \",\" is the decimal point"},
    // "it" is a character named in the same sentence: each is named.
    {"\u22121 000 with U+2009", nullptr, "\u22121\u2009000",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\", and U+2009, a thin space, "
     "is not white space here: type -1000 if the space groups the digits, or -1 000 if it "
     "separates two numbers"},
    {"\uff11 \uff10\uff10\uff10 with U+2009", nullptr, "\uff11\u2009\uff10\uff10\uff10",
     "\"\uff11\", a full-width digit, is not one of the digits 0 to 9, and U+2009, a thin space, "
     "is not white space here: type 1000 if the space groups the digits, or 1 000 if it "
     "separates two numbers"},
    // Done as told, each gives a number with no slip, or the hint only names.
    {"\u2212, U+200B, 3", nullptr, "\u2212\u200b3",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\", and there is U+200B, a "
     "zero-width space, which cannot be seen: type -3"},
    {"1\u22122", "1", "\u22122", minus},
    {"\u0661\u066c\u0660\u0660\u0660", nullptr, "\u0661\u066c\u0660\u0660\u0660",
     "U+0661, an Arabic-Indic digit, is not one of the digits 0 to 9, and U+066C is not part of a "
     "number"},
    {"\u22121, U+00A0, 2", nullptr, "\u22121\u00a02",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\", and U+00A0, a no-break "
     "space, is not white space here: type \"-\" and an ordinary space instead"},
    {"1.5\u00d710\u22123", "1.5", "\u00d710\u22123",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\", and \"\u00d7\", a "
     "multiplication sign, is not part of a number"},
    {"\u2013, U+00AD, 5", nullptr, "\u2013\u00ad5",
     "\"\u2013\", an en dash, is not the minus sign \"-\", and there is U+00AD, a soft hyphen, "
     "which cannot be seen: type -5"},
    {"1, U+00AD between digits, 2, U+2212", nullptr, "\u22121\u00ad2",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\", and there is U+00AD, a "
     "soft hyphen, which cannot be seen: type \"-\" instead, and the number again without "
     "U+00AD"},
    {"four kinds", nullptr, "\u2212\uff11\u00a0\u200b2\u066c",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\", \"\uff11\", a full-width "
     "digit, is not one of the digits 0 to 9, and other characters are not part of a number "
     "either"},
    {"a byte that is not UTF-8 after a look-alike", nullptr, "\u22123\xff",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\", and \"\\xFF\" is not part "
     "of a number"},
    {"a control character after a look-alike", nullptr, "\u22123\x01",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\", and U+0001 is not part "
     "of a number"},
    // A value that a double cannot hold is not offered.
    {"10^999", "10", "^999",
     "type a power of ten with \"e\", but the number is too large for a double"},
    {"1/1e-400", "1", "/1e-400",
     "type a fraction as a decimal, but the number is too large for a double"},
    {"1/3e-400", "1", "/3e-400",
     "type a fraction as a decimal, but the number is too large for a double"},
    {"1/1e400", "1", "/1e400",
     "type a fraction as a decimal, but the number is too small for a double"},
    {"\u22121e400", nullptr, "\u22121e400",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\": the number is too large "
     "for a double"},
    {"1,5e400", "1", ",5e400",
     "the decimal point is \".\", but the number is too large for a double"},
    {"2x+3y=1e999", "2", "x+3y=1e999",
     "type only its numbers, but one of the numbers is too large for a double"},
    {"1,5e-308", "1", ",5e-308",
     "the decimal point is \".\", but the number is too small for a double"},
    // A fraction's range is that of its exact value: 2.225074e-308 fits,
    // though its six digits 2.22507e-308 do not; 1.7976935e308 does not,
    // though 1.79769e308 does.
    {"2.225074e-308/1", "2.225074e-308", "/1", "type a fraction as a decimal"},
    {"1/4.494232e307", "1", "/4.494232e307", "type a fraction as a decimal"},
    {"17976935/1e-301", "17976935", "/1e-301",
     "type a fraction as a decimal, but the number is too large for a double"},
    {"-1/5.562684646268e-309", "-1", "/5.562684646268e-309",
     "type a fraction as a decimal, but the number is too large for a double"},
    {"-1/5.5626846462681e-309", "-1", "/5.5626846462681e-309",
     "type a fraction as a decimal, about -1.79769e+308"},
    // Past an invisible character between digits, a space is not taken
    // for one reading of two.
    {"1, U+00A0, 0, U+200B, 00", "1", "\u00a00\u200b00",
     "U+00A0, a no-break space, is not white space here, and there is U+200B, a zero-width "
     "space, which cannot be seen"},
    // Two readings, one out of range: each judged on its own.
    {"1,000e306", "1", ",000e306",
     "type 1.000e306 if \",\" is the decimal point; if it groups the digits, the number is too "
     "large for a double"},
    {"1,000e-310", "1", ",000e-310",
     "type 1000e-310 if \",\" groups the digits; if it is the decimal point, the number is too "
     "small for a double"},
    {"1 000e306 with U+2009", "1", "\u2009000e306",
     "U+2009, a thin space, is not white space here: type 1 000e306 if the space separates two "
     "numbers; if it groups the digits, the number is too large for a double"},
    {"1.000,5e306", "1.000", ",5e306",
     "type 1.000 5e306 if \",\" separates two numbers; if \".\" groups the digits and \",\" is "
     "the decimal point, the number is too large for a double"},
    {"1.000,5e400: both out, one a list", "1.000", ",5e400",
     "if \".\" groups the digits and \",\" is the decimal point, the number is too large for a "
     "double; if \",\" separates two numbers, one of the numbers is too large for a double"},
    // Invisible characters of one name: each named by its code point.
    {"U+2066, -1, U+2069, U+00A0, 2", nullptr, "\u2066-1\u2069\u00a02",
     "there are U+2066 and U+2069, each a bidirectional isolate, which cannot be seen, and U+00A0, "
     "a no-break space, is not white space here: type an ordinary space, and the number again "
     "without U+2066 and U+2069"},
    {"U+202A, 1, U+202C, 000", nullptr, "\u202a1\u202c000",
     "there are U+202A and U+202C, each a bidirectional formatting character, which cannot be "
     "seen: type the number again without them"},
    {"1, U+FE0E, .5, U+FE0F", "1", "\ufe0e.5\ufe0f",
     "there are U+FE0E and U+FE0F, each a variation selector, which cannot be seen: type the "
     "number again without them"},
    // What the README's table once said otherwise.
    {"3e+", nullptr, "3e+",
     "the exponent has no digits: type them after \"e+\", or leave out the \"e+\""},
};

TEST(CheckedHint, EachSlipThatOnceMisled) {
    for (const CheckedCase& c : checkedCases) {
        const SlipPlace place{
            c.number != nullptr, c.number != nullptr ? c.number : "", false, "A", {}};
        EXPECT_EQ(slipHint(c.typed, false, place, true), c.hint) << c.slip;
    }
}

struct PlacedCase {
    const char* name;    // of the place
    const char* number;  // the number read before the quote; nullptr: a failed read
    const char* typed;   // the quote
    const char* next;    // what follows it on the line
    const char* hint;
};

TEST(CheckedHint, WhatThePlaceAndTheNextWordDecide) {
    const PlacedCase cases[] = {
        // The unknown of the place: x after A and B, y after K and Q.
        {"A", "3", "x", "", "type the number alone: 3"},
        {"B", "3", "*X", "", "type the number alone: 3"},
        {"K", "3", "y", "", "type the number alone: 3"},
        {"Q", "-0", "Y", "", "type the number alone: 0"},
        {"A", "3", "y", "", "A is the number that multiplies x, not y"},
        {"Q", "2.5", "*x", "", "Q is the number that multiplies y, not x"},
        {"Y1", "8", "x", "", "Y1 is the right side of the first equation, with no unknown"},
        {"Y2", "8", "*Y", "", "Y2 is the right side of the second equation, with no unknown"},
        // An equation typed whole: its numbers are those of A, K and Y1 or B, Q and Y2.
        {"A", "2", "x+3y=8", "", "type only its numbers: 2 3 8"},
        {"B", "2", "x+3y=8", "", "type only its numbers: 2 3 8"},
        {"K", "2", "x+3y=8", "",
         "an equation's numbers are typed in the places of A, K and Y1, or of B, Q and Y2: type "
         "only its numbers, there"},
        // A sign alone: joined to the next word, it must read as a number.
        {"K", nullptr, "-", "2", "type the sign joined to its digits, with no space between"},
        {"K", nullptr, "+", ".5", "type the sign joined to its digits, with no space between"},
        {"K", nullptr, "\u2212", "2",
         "\"\u2212\", a typographic minus sign, is not the minus sign \"-\": type \"-\" joined to "
         "its digits, with no space between"},
        {"Y2", nullptr, "-", "", ""},
        {"A", nullptr, "-", "-1", ""},
        {"A", nullptr, "-", "5,5", ""},
        {"A", nullptr, "-", "x", ""},
        {"A", nullptr, "+", "1e400", ""},
        {"A", nullptr, "\u2212", "",
         "\"\u2212\", a typographic minus sign, is not the minus sign \"-\""},
    };
    for (const PlacedCase& c : cases) {
        const SlipPlace place{c.number != nullptr, c.number != nullptr ? c.number : "", false,
                              c.name, c.next};
        EXPECT_EQ(slipHint(c.typed, false, place, true), c.hint)
            << c.name << ": " << (c.number != nullptr ? c.number : "") << c.typed << " " << c.next;
    }
}

struct OfferCase {
    const char* text;
    const char* meant;  // the numbers as the rules read them
    cramer::slip::OfferCheck check;
};

TEST(CheckedHint, AnOfferIsReadBackByTheScanner) {
    using cramer::slip::OfferCheck;
    const OfferCase cases[] = {
        {"1000", "1000", OfferCheck::asMeant},
        {"1 00 000", "1 00 000", OfferCheck::asMeant},
        {"-2.5e-1", "-.25", OfferCheck::asMeant},
        {"1e999", "1e999", OfferCheck::tooLarge},
        {"-1e400", "-1e400", OfferCheck::tooLarge},
        {"1e-400", "1e-400", OfferCheck::tooSmall},
        {"2.2e-308", "2.2e-308", OfferCheck::tooSmall},
        {"1 2e400", "1 2e400", OfferCheck::tooLarge},
        {"-0", "0", OfferCheck::notAsMeant},      // a zero said with a sign
        {"0.5", "0.25", OfferCheck::notAsMeant},  // another value
        {"1-2", "1-2", OfferCheck::notAsMeant},   // run into a sign
        {"1 2", "1", OfferCheck::notAsMeant},     // more numbers than meant
        {"1.", "1", OfferCheck::asMeant},
    };
    for (const OfferCase& c : cases) {
        cramer::slip::Offer offer{c.text, cramer::slip::offerOf(c.meant).values, true, {}};
        EXPECT_EQ(cramer::slip::checkOffer(offer), c.check) << c.text;
    }
    // An offer that rounds its value: the range is that of the value, which
    // the exact numbers hold or lie between; the rounding must read as meant.
    const auto rounded = [](const char* text, std::vector<std::string> exactly) {
        cramer::slip::Offer offer = cramer::slip::offerOf(text);
        offer.exactly = std::move(exactly);
        return cramer::slip::checkOffer(offer);
    };
    EXPECT_EQ(rounded("2.22507e-308", {"2.225074e-308"}), OfferCheck::notAsMeant);
    EXPECT_EQ(rounded("1.79769e308", {"1.7976935e308"}), OfferCheck::tooLarge);
    EXPECT_EQ(rounded("0.333333", {"3.33e-1", "3.34e-1"}), OfferCheck::asMeant);
    EXPECT_EQ(rounded("2.22507e-308", {"2.2250738e-308", "2.2250739e-308"}),
              OfferCheck::notAsMeant);  // the value lies on both sides of the smallest normal
    EXPECT_EQ(rounded("1e-400", {"1e-400", "2e-400"}), OfferCheck::tooSmall);
    // offerOf itself drops the sign of a zero.
    EXPECT_EQ(cramer::slip::offerOf("-0 -0.0e5 -1").text, "0 0.0e5 -1");
}

TEST(CheckedHint, ReadBackStopsAtTheFirstSlip) {
    const cramer::ReadBack clean = cramer::readBack(" 1  -2.5e3 ", 6);
    EXPECT_TRUE(clean.clean());
    ASSERT_EQ(clean.numbers.size(), 2U);
    EXPECT_EQ(clean.numbers[1].value, -2500.0);
    const cramer::ReadBack runInto = cramer::readBack("1 2,5", 6);
    EXPECT_TRUE(runInto.runInto);
    EXPECT_EQ(runInto.numbers.size(), 1U);
    EXPECT_EQ(cramer::readBack("1 x", 6).failure, cramer::ScanFailure::notANumber);
    EXPECT_EQ(cramer::readBack("1 2 3", 2).failure, cramer::ScanFailure::notANumber);
    EXPECT_EQ(cramer::readBack("1e-400", 6).failure, cramer::ScanFailure::tooSmall);
}

}  // namespace

}  // namespace slip_hint_checked_test
