// Hints whose numbers are read back by the scanner before they are said:
// each slip where a hint once said what is not so, or led to a second
// slip, with the hint it gives now; and the check itself.
#include <gtest/gtest.h>

#include <string>

#include "input/read_back.hpp"
#include "message/slip_hint.hpp"
#include "message/typed_slip.hpp"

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
    {"3*Y", "3", "*Y", "type the number alone: 3"},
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
    // What the README's table once said otherwise.
    {"3e+", nullptr, "3e+",
     "the exponent has no digits: type them after \"e+\", or leave out the \"e+\""},
};

TEST(CheckedHint, EachSlipThatOnceMisled) {
    for (const CheckedCase& c : checkedCases) {
        const SlipPlace place{c.number != nullptr, c.number != nullptr ? c.number : "", false};
        EXPECT_EQ(slipHint(c.typed, false, place, true), c.hint) << c.slip;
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
        {"1000", "1000", OfferCheck::typed},
        {"1 00 000", "1 00 000", OfferCheck::typed},
        {"-2.5e-1", "-.25", OfferCheck::typed},
        {"1e999", "1e999", OfferCheck::tooLarge},
        {"-1e400", "-1e400", OfferCheck::tooLarge},
        {"1e-400", "1e-400", OfferCheck::tooSmall},
        {"2.2e-308", "2.2e-308", OfferCheck::tooSmall},
        {"1 2e400", "1 2e400", OfferCheck::tooLarge},
        {"-0", "0", OfferCheck::notAsMeant},      // a zero said with a sign
        {"0.5", "0.25", OfferCheck::notAsMeant},  // another value
        {"1-2", "1-2", OfferCheck::notAsMeant},   // run into a sign
        {"1 2", "1", OfferCheck::notAsMeant},     // more numbers than meant
        {"1.", "1", OfferCheck::typed},
    };
    for (const OfferCase& c : cases) {
        cramer::slip::Offer offer{c.text, cramer::slip::offerOf(c.meant).values, true};
        EXPECT_EQ(cramer::slip::checkOffer(offer), c.check) << c.text;
    }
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
