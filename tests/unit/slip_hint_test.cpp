// The hints for the usual slips: one row for each kind of slip, and the
// look-alike characters at both ends of every run of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hint/slip_characters.hpp"
#include "hint/slip_hint.hpp"

namespace slip_hint_test {

namespace {

using cramer::slipHint;
using cramer::SlipPlace;

struct HintCase {
    const char* slip;
    const char* number;  // the number read before the quote; nullptr: a failed read
    const char* typed;   // the quote
    const char* hint;
};

// Every value was checked against the exact value of what was typed.
const HintCase hintCases[] = {
    // A list separated by commas, with or without spaces.
    {"list", "2", ",3,8,1,-1,-1",
     "separate the numbers with spaces, not commas: type 2 3 8 1 -1 -1"},
    {"list after a point", "1.5", ",3", "separate the numbers with spaces, not commas: type 1.5 3"},
    {"list with spaces", "2", ",", "separate the numbers with spaces, not commas"},
    // Digits grouped by commas, points or Unicode spaces.
    {"grouped or a decimal comma", "1", ",000",
     "type 1000 if \",\" groups the digits, or 1.000 if it is the decimal point"},
    {"grouped or a list", "1", ",234,567",
     "type 1234567 if the commas group the digits, or 1 234 567 if they separate numbers"},
    {"grouped, then a point", "-1", ",234.5", "digits are not grouped here: type -1234.5"},
    {"grouped by points", "1.000", ".000", "type 1000000 if the points group the digits"},
    {"grouped by points, a decimal comma", "1.000", ",5",
     "type 1000.5 if \".\" groups the digits and \",\" is the decimal point, or 1.000 5 if \",\" "
     "separates two numbers"},
    {"grouped by a thin space", "1", "\u2009000",
     "U+2009, a thin space, is not white space here: type 1000 if the space groups the digits, or"
     " 1 000 if it separates two numbers"},
    // A decimal comma, also with an exponent.
    {"decimal comma", "-2", ",5", "the decimal point is \".\": type -2.5"},
    {"decimal comma, four digits first", "1234", ",567",
     "the decimal point is \".\": type 1234.567"},
    {"decimal comma, 0 first", "0", ",125", "the decimal point is \".\": type 0.125"},
    {"decimal comma, exponent", "-2", ",5e-1", "the decimal point is \".\": type -2.5e-1"},
    // Two decimal points.
    {"two points", "3.5", ".2", "type one decimal point at most"},
    {"two points together", "2.", ".5", "type one decimal point at most"},
    // A sign apart from its digits.
    {"minus alone", nullptr, "-", "type the sign joined to its digits, with no space between"},
    {"plus alone", nullptr, "+", "type the sign joined to its digits, with no space between"},
    // An exponent without digits.
    {"exponent without digits", nullptr, "3e",
     "the exponent has no digits: type them after \"e\", or leave out the \"e\""},
    {"exponent with a sign only", nullptr, "-.5E+",
     "the exponent has no digits: type them after \"E+\", or leave out the \"E+\""},
    // A power of ten.
    {"times ten to the", "1", "\u00d710^3", "type a power of ten with \"e\": 1e3"},
    {"x ten to the", "-2.5", "x10^-4", "type a power of ten with \"e\": -2.5e-4"},
    {"ten to the", "10", "^3", "type a power of ten with \"e\": 1e3"},
    {"ten to a superscript", "10", "\u207b\u00b3", "type a power of ten with \"e\": 1e-3"},
    {"times ten to a superscript", "1.5", "\u00b710\u00b9\u00b2",
     "type a power of ten with \"e\": 1.5e12"},
    {"not ten", "2", "^3", ""},
    // An equation typed whole.
    {"equation", "2", "x+3y=8", "type only its numbers: 2 3 8"},
    {"equation, unknowns turned", "-3", "y+x=-1.5", "type only its numbers: 1 -3 -1.5"},
    {"equation, one unknown", nullptr, "-x=4", "type only its numbers: -1 0 4"},
    {"equation, an unknown twice", "2", "x+3x=8", ""},
    // Fractions, also after a sign, with an exponent, or over 0.
    {"fraction", "1", "/3", "type a fraction as a decimal, about 0.333333"},
    {"fraction, exact", "-3", "/8", "type a fraction as a decimal: -0.375"},
    {"fraction, rounded up", "2", "/3", "type a fraction as a decimal, about 0.666667"},
    {"fraction, exponent below", "1", "/3e5", "type a fraction as a decimal, about 3.33333e-06"},
    {"fraction, exponent above", "1e3", "/-8", "type a fraction as a decimal: -125"},
    {"fraction, long", "1234567", "/1", "type a fraction as a decimal, about 1.23457e+06"},
    {"fraction, two slashes", "1", "/3/4", "type a fraction as a decimal"},
    {"fraction, past 18 digits", "1", "/100000000000000000000001", "type a fraction as a decimal"},
    {"fraction, many zeros", "1", "/1000000000000000000000", "type a fraction as a decimal: 1e-21"},
    {"fraction, 0 over", "0.0", "/7", "type a fraction as a decimal: 0"},
    {"fraction over 0", "1", "/0.0", "a fraction over 0 has no value"},
    {"fraction slash", "1", "\u20443", "type a fraction as a decimal, about 0.333333"},
    {"division slash", "1", "\u22154", "type a fraction as a decimal: 0.25"},
    {"division sign", "3", "\u00f74", "type a fraction as a decimal: 0.75"},
    {"mixed number", "2", "\u00bd", "type a fraction as a decimal: 2.5"},
    {"mixed number, negative", "-2", "\u00be", "type a fraction as a decimal: -2.75"},
    {"fraction after a sign", nullptr, "-\u00bd", "type a fraction as a decimal: -0.5"},
    {"fraction after a plus", nullptr, "+\u2153", "type a fraction as a decimal, about 0.333333"},
    {"fraction after a decimal", "2.5", "\u00bd", "type a fraction as a decimal"},
    {"fraction, then more", "1", "\u00bd2", "type a fraction as a decimal"},
    // Characters that look like a minus, a plus, a point or digits.
    {"typographic minus", nullptr, "\u22123",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\": type -3"},
    {"minus in the exponent", nullptr, "1e\u22125",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\": type 1e-5"},
    // Typed "-", it would still run into the number: no words to set it right.
    {"minus between numbers", "1", "\u22122",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\""},
    {"superscript minus alone", nullptr, "\u207b3",
     "\"\u207b\", a superscript minus, is not the minus sign \"-\": type -3"},
    {"minus, then a decimal comma", nullptr, "\u22122,5",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\": the decimal point is "
     "\".\":"
     " type -2.5"},
    {"full-width plus", nullptr, "\uff0b1",
     "\"\uff0b\", a full-width plus sign, is not the plus sign \"+\": type +1"},
    {"full-width", nullptr, "\uff11\uff12.\uff15",
     "\"\uff11\", a full-width digit, is not one of the digits 0 to 9: type 12.5"},
    {"full-width minus and digit", nullptr, "\uff0d\uff13",
     "\"\uff0d\", a full-width hyphen-minus, is not the minus sign \"-\", and \"\uff13\", a "
     "full-width digit, is not one of the digits 0 to 9: type -3"},
    {"full-width point", "12", "\uff0e5",
     "\"\uff0e\", a full-width full stop, is not the decimal point \".\": type 12.5"},
    {"Devanagari", nullptr, "\u0967\u0968",
     "\"\u0967\", a Devanagari digit, is not one of the digits 0 to 9: type 12"},
    {"digits with a letter", nullptr, "\u0967a",
     "\"\u0967\", a Devanagari digit, is not one of the digits 0 to 9"},
    // Unicode spaces, and characters that cannot be seen.
    {"no-break space", "1", "\u00a02",
     "U+00A0, a no-break space, is not white space here: type an ordinary space"},
    {"space first", nullptr, "\u30002",
     "U+3000, an ideographic space, is not white space here: type an ordinary space"},
    {"zero-width space", "1", "\u200b2",
     "there is U+200B, a zero-width space, which cannot be seen: type the number again without it"},
    {"soft hyphen after a minus", nullptr, "\u2212\u00ad3",
     "\"\u2212\", a typographic minus sign, is not the minus sign \"-\", and there is U+00AD, a"
     " soft hyphen, which cannot be seen: type -3"},
    // A letter after a number.
    {"letters", "3", "x", "type the number alone: 3"},
    {"the unknown after an exponent", "1e5", "*X", "type the number alone: 1e5"},
    {"letters other than an unknown", "1e5", "abc", ""},
    {"hexadecimal", "0", "x10", "a hexadecimal number is not read here: type it in decimal"},
    {"underscores", "1", "_000", ""},
    {"a control character", "1",
     "\x03"
     "000",
     ""},
    // No slip that a hint can help with.
    {"symbols", nullptr, "\u00e9\u20ac", ""},
    {"run into a sign", "1", "-2", ""},
};

// The hint for what was typed as A, with "2" after it on the line.
std::string hintFor(const char* number, const std::string& typed, bool cut = false,
                    bool numberCut = false) {
    const SlipPlace place{number != nullptr, number != nullptr ? number : "", numberCut, "A", "2"};
    return slipHint(typed, cut, place, true);
}

TEST(SlipHint, EachKindOfSlip) {
    for (const HintCase& c : hintCases) {
        EXPECT_EQ(hintFor(c.number, c.typed), c.hint) << c.slip;
    }
}

TEST(SlipHint, NoValueFromACutQuote) {
    // What follows the cut may change the number: the words stay, the value goes.
    EXPECT_EQ(hintFor("2", ",5", true), "");
    EXPECT_EQ(hintFor("3", "x", false, true), "");
    EXPECT_EQ(hintFor(nullptr, "\u22123", true),
              "\"\u2212\", a typographic minus sign, is not the minus sign \"-\"");
    // Quoted as \xHH where the character is not shown: named by its code point.
    EXPECT_EQ(slipHint("\u22123", false, SlipPlace{false, {}, false, "A", {}}, false),
              "U+2212, a typographic minus sign, is not the minus sign \"-\": type -3");
}

using Kind = cramer::LookAlike::Kind;

struct CharacterRun {
    char32_t first;
    char32_t last;
    Kind kind;
    int value;  // of the first: a digit, or for a superscript its digit (10: minus, 11: plus)
    const char* name;
};

// The table's runs, as the lookup gives them for every code point: the
// code points side by side of one kind and one name. What each is, and
// that every run is right, is checked against the Unicode data
// (slip_characters_test.cpp); here, the hint each one gives.
const std::vector<CharacterRun>& tableRuns() {
    static const std::vector<CharacterRun> runs = [] {
        std::vector<CharacterRun> found;
        for (char32_t c = 0x80; c < 0x110000; ++c) {
            const auto row = cramer::lookAlike(c);
            if (!row) {
                continue;
            }
            if (!found.empty() && found.back().last + 1 == c && found.back().kind == row->kind &&
                std::string(found.back().name) == row->name) {
                found.back().last = c;
            } else {
                found.push_back({c, c, row->kind, row->value, row->name});
            }
        }
        return found;
    }();
    return runs;
}

std::string utf8(char32_t c) {
    std::string bytes;
    if (c < 0x80) {
        bytes += static_cast<char>(c);
    } else if (c < 0x800) {
        bytes += static_cast<char>(0xC0 | (c >> 6));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes += static_cast<char>(0xE0 | (c >> 12));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (c >> 18));
        bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
    return bytes;
}

// A hint that shows the character c is of the run's kind: what it stands
// for, in a number where that matters.
std::string probe(const CharacterRun& run, char32_t c, int value) {
    const std::string ch = utf8(c);
    switch (run.kind) {
        case Kind::minus: return hintFor(nullptr, ch + "3");
        case Kind::plus: return hintFor(nullptr, ch + "3");
        case Kind::digit: return hintFor(nullptr, ch);
        case Kind::point: return hintFor("1", ch + "5");
        case Kind::slash: return hintFor("1", ch + "2");
        case Kind::times: return hintFor("1", ch + "10^3");
        case Kind::superscript:
            return value >= 10 ? hintFor("10", ch + "\u00b3") : hintFor("10", ch);
        case Kind::space: return hintFor("1", ch + "2");
        case Kind::invisible: return hintFor("1", ch + "2");
    }
    return {};
}

std::string expected(const CharacterRun& run, int value) {
    switch (run.kind) {
        case Kind::minus: return std::string(run.name) + ", is not the minus sign \"-\": type -3";
        case Kind::plus: return std::string(run.name) + ", is not the plus sign \"+\": type +3";
        case Kind::digit:
            return std::string(run.name) + ", is not one of the digits 0 to 9: type " +
                   std::to_string(value);
        case Kind::point:
            return std::string(run.name) + ", is not the decimal point \".\": type 1.5";
        case Kind::slash: return "type a fraction as a decimal: 0.5";
        case Kind::times: return "type a power of ten with \"e\": 1e3";
        case Kind::superscript:
            return value == 10   ? "type a power of ten with \"e\": 1e-3"
                   : value == 11 ? "type a power of ten with \"e\": 1e+3"
                                 : "type a power of ten with \"e\": 1e" + std::to_string(value);
        case Kind::space:
            return std::string(run.name) + ", is not white space here: type an ordinary space";
        case Kind::invisible:
            return std::string(run.name) +
                   ", which cannot be seen: type the number again without it";
    }
    return {};
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool inSomeRun(char32_t c) {
    return std::any_of(tableRuns().begin(), tableRuns().end(),
                       [c](const CharacterRun& r) { return c >= r.first && c <= r.last; });
}

TEST(SlipHint, BothEndsOfEveryRun) {
    for (const CharacterRun& run : tableRuns()) {
        const int lastValue =
            run.kind == Kind::digit ? static_cast<int>((run.last - run.first) % 10)
            : run.value >= 10       ? run.value
                                    : run.value + static_cast<int>(run.last - run.first);
        for (const auto& [c, value] : {std::pair<char32_t, int>{run.first, run.value},
                                       std::pair<char32_t, int>{run.last, lastValue}}) {
            EXPECT_TRUE(endsWith(probe(run, c, value), expected(run, value)))
                << std::hex << static_cast<unsigned>(c) << ": " << probe(run, c, value);
        }
        // Just outside the run: not taken for one of its kind.
        for (const char32_t c : {run.first - 1, run.last + 1}) {
            if (!inSomeRun(c)) {
                EXPECT_FALSE(endsWith(probe(run, c, run.value), expected(run, run.value)))
                    << std::hex << static_cast<unsigned>(c);
            }
        }
    }
}

struct FractionCase {
    char32_t character;
    const char* hint;  // after "type a fraction as a decimal"
};

TEST(SlipHint, EveryFractionCharacter) {
    const FractionCase fractions[] = {
        {0xBC, ": 0.25"},
        {0xBD, ": 0.5"},
        {0xBE, ": 0.75"},
        {0x2150, ", about 0.142857"},
        {0x2151, ", about 0.111111"},
        {0x2152, ": 0.1"},
        {0x2153, ", about 0.333333"},
        {0x2154, ", about 0.666667"},
        {0x2155, ": 0.2"},
        {0x2156, ": 0.4"},
        {0x2157, ": 0.6"},
        {0x2158, ": 0.8"},
        {0x2159, ", about 0.166667"},
        {0x215A, ", about 0.833333"},
        {0x215B, ": 0.125"},
        {0x215C, ": 0.375"},
        {0x215D, ": 0.625"},
        {0x215E, ": 0.875"},
        {0x2189, ": 0"},
        // Just outside: no fraction, and never a value read past the table.
        {0xBB, nullptr},
        {0xBF, nullptr},
        {0x214F, nullptr},
        {0x215F, nullptr},
        {0x2188, nullptr},
        {0x218A, nullptr},
    };
    for (const FractionCase& f : fractions) {
        const std::string hint = hintFor(nullptr, utf8(f.character));
        EXPECT_EQ(hint,
                  f.hint == nullptr ? "" : std::string("type a fraction as a decimal") + f.hint)
            << std::hex << static_cast<unsigned>(f.character);
    }
}

}  // namespace

}  // namespace slip_hint_test
