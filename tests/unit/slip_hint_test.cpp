// The hints for the usual slips: one row for each kind of slip, and the
// look-alike characters at both ends of every run of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "message/slip_characters.hpp"
#include "message/slip_hint.hpp"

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

const CharacterRun runs[] = {
    {0x0085, 0x0085, Kind::space, 0, "a next-line control"},
    {0x00A0, 0x00A0, Kind::space, 0, "a no-break space"},
    {0x00AD, 0x00AD, Kind::invisible, 0, "a soft hyphen"},
    {0x00B2, 0x00B3, Kind::superscript, 2, "a superscript digit"},
    {0x00B7, 0x00B7, Kind::times, 0, "a middle dot"},
    {0x00B9, 0x00B9, Kind::superscript, 1, "a superscript digit"},
    {0x00D7, 0x00D7, Kind::times, 0, "a multiplication sign"},
    {0x00F7, 0x00F7, Kind::slash, 0, "a division sign"},
    {0x02D7, 0x02D7, Kind::minus, 0, "a modifier letter minus sign"},
    {0x034F, 0x034F, Kind::invisible, 0, "a combining grapheme joiner"},
    {0x058A, 0x058A, Kind::minus, 0, "an Armenian hyphen"},
    {0x05BE, 0x05BE, Kind::minus, 0, "a Hebrew maqaf"},
    {0x061C, 0x061C, Kind::invisible, 0, "an Arabic letter mark"},
    {0x0660, 0x0669, Kind::digit, 0, "an Arabic-Indic digit"},
    {0x066B, 0x066B, Kind::point, 0, "an Arabic decimal separator"},
    {0x06F0, 0x06F9, Kind::digit, 0, "an Extended Arabic-Indic digit"},
    {0x07C0, 0x07C9, Kind::digit, 0, "an NKo digit"},
    {0x0966, 0x096F, Kind::digit, 0, "a Devanagari digit"},
    {0x09E6, 0x09EF, Kind::digit, 0, "a Bengali digit"},
    {0x0A66, 0x0A6F, Kind::digit, 0, "a Gurmukhi digit"},
    {0x0AE6, 0x0AEF, Kind::digit, 0, "a Gujarati digit"},
    {0x0B66, 0x0B6F, Kind::digit, 0, "an Oriya digit"},
    {0x0BE6, 0x0BEF, Kind::digit, 0, "a Tamil digit"},
    {0x0C66, 0x0C6F, Kind::digit, 0, "a Telugu digit"},
    {0x0CE6, 0x0CEF, Kind::digit, 0, "a Kannada digit"},
    {0x0D66, 0x0D6F, Kind::digit, 0, "a Malayalam digit"},
    {0x0DE6, 0x0DEF, Kind::digit, 0, "a Sinhala Lith digit"},
    {0x0E50, 0x0E59, Kind::digit, 0, "a Thai digit"},
    {0x0ED0, 0x0ED9, Kind::digit, 0, "a Lao digit"},
    {0x0F20, 0x0F29, Kind::digit, 0, "a Tibetan digit"},
    {0x1040, 0x1049, Kind::digit, 0, "a Myanmar digit"},
    {0x1090, 0x1099, Kind::digit, 0, "a Myanmar Shan digit"},
    {0x115F, 0x1160, Kind::invisible, 0, "a Hangul filler"},
    {0x1400, 0x1400, Kind::minus, 0, "a Canadian syllabics hyphen"},
    {0x1680, 0x1680, Kind::space, 0, "an ogham space mark"},
    {0x17B4, 0x17B5, Kind::invisible, 0, "a Khmer inherent vowel"},
    {0x17E0, 0x17E9, Kind::digit, 0, "a Khmer digit"},
    {0x1806, 0x1806, Kind::minus, 0, "a Mongolian todo soft hyphen"},
    {0x180B, 0x180D, Kind::invisible, 0, "a Mongolian variation selector"},
    {0x180E, 0x180E, Kind::invisible, 0, "a Mongolian vowel separator"},
    {0x180F, 0x180F, Kind::invisible, 0, "a Mongolian variation selector"},
    {0x1810, 0x1819, Kind::digit, 0, "a Mongolian digit"},
    {0x1946, 0x194F, Kind::digit, 0, "a Limbu digit"},
    {0x19D0, 0x19D9, Kind::digit, 0, "a New Tai Lue digit"},
    {0x1A80, 0x1A89, Kind::digit, 0, "a Tai Tham Hora digit"},
    {0x1A90, 0x1A99, Kind::digit, 0, "a Tai Tham Tham digit"},
    {0x1B50, 0x1B59, Kind::digit, 0, "a Balinese digit"},
    {0x1BB0, 0x1BB9, Kind::digit, 0, "a Sundanese digit"},
    {0x1C40, 0x1C49, Kind::digit, 0, "a Lepcha digit"},
    {0x1C50, 0x1C59, Kind::digit, 0, "an Ol Chiki digit"},
    {0x2000, 0x2000, Kind::space, 0, "an en quad"},
    {0x2001, 0x2001, Kind::space, 0, "an em quad"},
    {0x2002, 0x2002, Kind::space, 0, "an en space"},
    {0x2003, 0x2003, Kind::space, 0, "an em space"},
    {0x2004, 0x2004, Kind::space, 0, "a three-per-em space"},
    {0x2005, 0x2005, Kind::space, 0, "a four-per-em space"},
    {0x2006, 0x2006, Kind::space, 0, "a six-per-em space"},
    {0x2007, 0x2007, Kind::space, 0, "a figure space"},
    {0x2008, 0x2008, Kind::space, 0, "a punctuation space"},
    {0x2009, 0x2009, Kind::space, 0, "a thin space"},
    {0x200A, 0x200A, Kind::space, 0, "a hair space"},
    {0x200B, 0x200B, Kind::invisible, 0, "a zero-width space"},
    {0x200C, 0x200C, Kind::invisible, 0, "a zero-width non-joiner"},
    {0x200D, 0x200D, Kind::invisible, 0, "a zero-width joiner"},
    {0x200E, 0x200E, Kind::invisible, 0, "a left-to-right mark"},
    {0x200F, 0x200F, Kind::invisible, 0, "a right-to-left mark"},
    {0x2010, 0x2010, Kind::minus, 0, "a hyphen"},
    {0x2011, 0x2011, Kind::minus, 0, "a non-breaking hyphen"},
    {0x2012, 0x2012, Kind::minus, 0, "a figure dash"},
    {0x2013, 0x2013, Kind::minus, 0, "an en dash"},
    {0x2014, 0x2014, Kind::minus, 0, "an em dash"},
    {0x2015, 0x2015, Kind::minus, 0, "a horizontal bar"},
    {0x2024, 0x2024, Kind::point, 0, "a one dot leader"},
    {0x2028, 0x2028, Kind::space, 0, "a line separator"},
    {0x2029, 0x2029, Kind::space, 0, "a paragraph separator"},
    {0x202A, 0x202E, Kind::invisible, 0, "a bidirectional formatting character"},
    {0x202F, 0x202F, Kind::space, 0, "a narrow no-break space"},
    {0x2043, 0x2043, Kind::minus, 0, "a hyphen bullet"},
    {0x2044, 0x2044, Kind::slash, 0, "a fraction slash"},
    {0x205F, 0x205F, Kind::space, 0, "a medium mathematical space"},
    {0x2060, 0x2060, Kind::invisible, 0, "a word joiner"},
    {0x2061, 0x2064, Kind::invisible, 0, "an invisible operator"},
    {0x2066, 0x2069, Kind::invisible, 0, "a bidirectional isolate"},
    {0x206A, 0x206F, Kind::invisible, 0, "a deprecated format character"},
    {0x2070, 0x2070, Kind::superscript, 0, "a superscript digit"},
    {0x2074, 0x2079, Kind::superscript, 4, "a superscript digit"},
    {0x207A, 0x207A, Kind::superscript, 11, "a superscript plus sign"},
    {0x207B, 0x207B, Kind::superscript, 10, "a superscript minus"},
    {0x208A, 0x208A, Kind::plus, 0, "a subscript plus sign"},
    {0x208B, 0x208B, Kind::minus, 0, "a subscript minus"},
    {0x2212, 0x2212, Kind::minus, 0, "a typographic minus sign"},
    {0x2215, 0x2215, Kind::slash, 0, "a division slash"},
    {0x2219, 0x2219, Kind::times, 0, "a bullet operator"},
    {0x22C5, 0x22C5, Kind::times, 0, "a dot operator"},
    {0x2795, 0x2795, Kind::plus, 0, "a heavy plus sign"},
    {0x2796, 0x2796, Kind::minus, 0, "a heavy minus sign"},
    {0x2E17, 0x2E17, Kind::minus, 0, "a double oblique hyphen"},
    {0x2E1A, 0x2E1A, Kind::minus, 0, "a hyphen with diaeresis"},
    {0x2E3A, 0x2E3A, Kind::minus, 0, "a two-em dash"},
    {0x2E3B, 0x2E3B, Kind::minus, 0, "a three-em dash"},
    {0x2E40, 0x2E40, Kind::minus, 0, "a double hyphen"},
    {0x2E5D, 0x2E5D, Kind::minus, 0, "an oblique hyphen"},
    {0x3000, 0x3000, Kind::space, 0, "an ideographic space"},
    {0x30A0, 0x30A0, Kind::minus, 0, "a katakana-hiragana double hyphen"},
    {0x30FC, 0x30FC, Kind::minus, 0, "a katakana prolonged sound mark"},
    {0x3164, 0x3164, Kind::invisible, 0, "a Hangul filler"},
    {0xA620, 0xA629, Kind::digit, 0, "a Vai digit"},
    {0xA8D0, 0xA8D9, Kind::digit, 0, "a Saurashtra digit"},
    {0xA900, 0xA909, Kind::digit, 0, "a Kayah Li digit"},
    {0xA9D0, 0xA9D9, Kind::digit, 0, "a Javanese digit"},
    {0xA9F0, 0xA9F9, Kind::digit, 0, "a Myanmar Tai Laing digit"},
    {0xAA50, 0xAA59, Kind::digit, 0, "a Cham digit"},
    {0xABF0, 0xABF9, Kind::digit, 0, "a Meetei Mayek digit"},
    {0xFE00, 0xFE0F, Kind::invisible, 0, "a variation selector"},
    {0xFE52, 0xFE52, Kind::point, 0, "a small full stop"},
    {0xFE58, 0xFE58, Kind::minus, 0, "a small em dash"},
    {0xFE62, 0xFE62, Kind::plus, 0, "a small plus sign"},
    {0xFE63, 0xFE63, Kind::minus, 0, "a small hyphen-minus"},
    {0xFEFF, 0xFEFF, Kind::invisible, 0, "a byte-order mark"},
    {0xFF0B, 0xFF0B, Kind::plus, 0, "a full-width plus sign"},
    {0xFF0D, 0xFF0D, Kind::minus, 0, "a full-width hyphen-minus"},
    {0xFF0E, 0xFF0E, Kind::point, 0, "a full-width full stop"},
    {0xFF0F, 0xFF0F, Kind::slash, 0, "a full-width solidus"},
    {0xFF10, 0xFF19, Kind::digit, 0, "a full-width digit"},
    {0xFFA0, 0xFFA0, Kind::invisible, 0, "a half-width Hangul filler"},
    {0x104A0, 0x104A9, Kind::digit, 0, "an Osmanya digit"},
    {0x10D30, 0x10D39, Kind::digit, 0, "a Hanifi Rohingya digit"},
    {0x11066, 0x1106F, Kind::digit, 0, "a Brahmi digit"},
    {0x110F0, 0x110F9, Kind::digit, 0, "a Sora Sompeng digit"},
    {0x11136, 0x1113F, Kind::digit, 0, "a Chakma digit"},
    {0x111D0, 0x111D9, Kind::digit, 0, "a Sharada digit"},
    {0x112F0, 0x112F9, Kind::digit, 0, "a Khudawadi digit"},
    {0x11450, 0x11459, Kind::digit, 0, "a Newa digit"},
    {0x114D0, 0x114D9, Kind::digit, 0, "a Tirhuta digit"},
    {0x11650, 0x11659, Kind::digit, 0, "a Modi digit"},
    {0x116C0, 0x116C9, Kind::digit, 0, "a Takri digit"},
    {0x11730, 0x11739, Kind::digit, 0, "an Ahom digit"},
    {0x118E0, 0x118E9, Kind::digit, 0, "a Warang Citi digit"},
    {0x11950, 0x11959, Kind::digit, 0, "a Dives Akuru digit"},
    {0x11C50, 0x11C59, Kind::digit, 0, "a Bhaiksuki digit"},
    {0x11D50, 0x11D59, Kind::digit, 0, "a Masaram Gondi digit"},
    {0x11DA0, 0x11DA9, Kind::digit, 0, "a Gunjala Gondi digit"},
    {0x16A60, 0x16A69, Kind::digit, 0, "a Mro digit"},
    {0x16AC0, 0x16AC9, Kind::digit, 0, "a Tangsa digit"},
    {0x16B50, 0x16B59, Kind::digit, 0, "a Pahawh Hmong digit"},
    {0x1D7CE, 0x1D7FF, Kind::digit, 0, "a mathematical digit"},
    {0x1E140, 0x1E149, Kind::digit, 0, "a Nyiakeng Puachue Hmong digit"},
    {0x1E2F0, 0x1E2F9, Kind::digit, 0, "a Wancho digit"},
    {0x1E950, 0x1E959, Kind::digit, 0, "an Adlam digit"},
    {0x1FBF0, 0x1FBF9, Kind::digit, 0, "a segmented digit"},
    {0xE0001, 0xE0001, Kind::invisible, 0, "a language tag"},
    {0xE0020, 0xE007F, Kind::invisible, 0, "a tag character"},
    {0xE0100, 0xE01EF, Kind::invisible, 0, "a variation selector"},
};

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
    return std::any_of(std::begin(runs), std::end(runs),
                       [c](const CharacterRun& r) { return c >= r.first && c <= r.last; });
}

TEST(SlipHint, BothEndsOfEveryRun) {
    for (const CharacterRun& run : runs) {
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
