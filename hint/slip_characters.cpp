#include "hint/slip_characters.hpp"

#include <algorithm>
#include <array>
#include <iterator>

namespace cramer {
namespace {

using Kind = LookAlike::Kind;

// A run of characters of one kind. For digits and superscript digits, the
// first stands for value and each next one for one more.
struct Row {
    // The binary search compares this field alone, so a new run must go where it keeps these
    // values ascending.
    char32_t first;
    // Inclusive: a run of one character has last equal to first, and a run of ten digits ends at
    // first + 9.
    char32_t last;
    // Decides which ASCII character SlipReader writes for the run and which sentence the hint
    // uses. A new kind needs its own case in the switches of readStandIn, namedPhrase and
    // replacement.
    Kind kind;
    // Counts only for superscripts: the digit that first stands for, or one of the two sign
    // values. Digit rows hold 0 and are read by offset alone, so a digit run must begin at its
    // script's zero. The other kinds carry 0, which the readers of the table don't use.
    int value;
    // The name itself, not a pointer to it: a table of 158 pointers would
    // cost every run their relocation at start-up, message or not.
    char name[40];  // NOLINT(modernize-avoid-c-arrays): initialized from the literal
};

// Short names for the table below. The signs share the value field with the superscript digits, so
// they must stay above 9: superscriptDigitStarts takes a value up to 9 for a digit, and lookAlike
// takes one below superscriptMinus for the start of a digit run.
constexpr int superscriptMinus = LookAlike::superscriptMinus;
constexpr int superscriptPlus = LookAlike::superscriptPlus;

// In order of code point, for a binary search; runs never overlap. The
// minus signs and hyphens are every dash (Unicode's Pd) but the wavy and
// vertical ones, with the signs of mathematics; the spaces are Unicode's
// white space beyond ASCII; the invisible characters are the
// default-ignorable ones (the format characters, fillers and variation
// selectors, which draw nothing); the digits are every decimal digit (Nd)
// of another script. tests/unit/slip_characters_test.cpp looks up every
// code point and checks its row, or its lack of one, against the Unicode
// data.
constexpr std::array<Row, 158> rows{{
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
    {0x207A, 0x207A, Kind::superscript, superscriptPlus, "a superscript plus sign"},
    {0x207B, 0x207B, Kind::superscript, superscriptMinus, "a superscript minus"},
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
    {0x10EAD, 0x10EAD, Kind::minus, 0, "a Yezidi hyphenation mark"},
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
    {0x11F50, 0x11F59, Kind::digit, 0, "a Kawi digit"},
    {0x16A60, 0x16A69, Kind::digit, 0, "a Mro digit"},
    {0x16AC0, 0x16AC9, Kind::digit, 0, "a Tangsa digit"},
    {0x16B50, 0x16B59, Kind::digit, 0, "a Pahawh Hmong digit"},
    {0x1BCA0, 0x1BCA3, Kind::invisible, 0, "a shorthand format control"},
    {0x1D173, 0x1D17A, Kind::invisible, 0, "a musical format control"},
    {0x1D7CE, 0x1D7FF, Kind::digit, 0, "a mathematical digit"},  // five styles of 0 to 9
    {0x1E140, 0x1E149, Kind::digit, 0, "a Nyiakeng Puachue Hmong digit"},
    {0x1E2F0, 0x1E2F9, Kind::digit, 0, "a Wancho digit"},
    {0x1E4F0, 0x1E4F9, Kind::digit, 0, "a Nag Mundari digit"},
    {0x1E950, 0x1E959, Kind::digit, 0, "an Adlam digit"},
    {0x1FBF0, 0x1FBF9, Kind::digit, 0, "a segmented digit"},
    {0xE0001, 0xE0001, Kind::invisible, 0, "a language tag"},
    {0xE0020, 0xE007F, Kind::invisible, 0, "a tag character"},
    {0xE0100, 0xE01EF, Kind::invisible, 0, "a variation selector"},
}};

// ¼ ½ ¾, then ⅐ ⅑ ⅒ ⅓ ⅔ ⅕ ⅖ ⅗ ⅘ ⅙ ⅚ ⅛ ⅜ ⅝ ⅞, and ↉. A character that is not
// here is not a fraction: the search ends at the table's end.
constexpr std::array<VulgarFraction, 19> fractions{{
    {0xBC, 1, 4},    {0xBD, 1, 2},   {0xBE, 3, 4},   {0x2150, 1, 7}, {0x2151, 1, 9},
    {0x2152, 1, 10}, {0x2153, 1, 3}, {0x2154, 2, 3}, {0x2155, 1, 5}, {0x2156, 2, 5},
    {0x2157, 3, 5},  {0x2158, 4, 5}, {0x2159, 1, 6}, {0x215A, 5, 6}, {0x215B, 1, 8},
    {0x215C, 3, 8},  {0x215D, 5, 8}, {0x215E, 7, 8}, {0x2189, 0, 3},
}};

}  // namespace

// Finds the one run that could hold the character, checks that it reaches that far, then works out
// the value from the position in the run. U+2075 shows the path: the first row starting past it is
// 0x207A, the row before that is 0x2074 to 0x2079 with value 4, and the result is a superscript of
// value 4 + 1 = 5. A character in no run gives nullopt, which SlipReader::read notes among the
// other characters.
std::optional<LookAlike> lookAlike(char32_t character) {
    // The last run that starts at or below the character, if any.
    const auto* const after =
        std::upper_bound(rows.begin(), rows.end(), character,
                         [](char32_t c, const Row& row) { return c < row.first; });
    // Every run starts past the character, as for all of ASCII, since the first row is 0x0085.
    // Without this test, std::prev would step before the start of the array.
    if (after == rows.begin()) {
        return std::nullopt;
    }
    // Also right when the search reached the table's end: the candidate is then the last row. As
    // runs don't overlap, no earlier row can hold the character.
    const Row& row = *std::prev(after);
    // The character falls in a gap between runs or past the last one. U+00B4 finds the row 0x00B2
    // to 0x00B3, which ends before it, so it has no look-alike.
    if (character > row.last) {
        return std::nullopt;
    }
    // Stands as it is for the superscript signs, whose 10 or 11 must reach readPower unchanged to
    // become "-" or "+".
    int value = row.value;
    if (row.kind == Kind::digit) {
        // The unsigned subtraction can't wrap, because the row found starts at or below the
        // character. For U+0663 it is 0x0663 - 0x0660 = 3. For U+1D7D9 it is 11, and the remainder
        // gives 1, the second digit of the second style.
        value = static_cast<int>((character - row.first) %
                                 10);  // the mathematical digits: 0 to 9 five times
    } else if (row.kind == Kind::superscript && row.value < superscriptMinus) {
        // Superscript digits don't all start at zero, so the offset is added to the row's value:
        // U+00B3 gives 2 + 1 = 3. A run must end by the digit 9, or its next value would be 10 and
        // read as the minus sign.
        value = row.value + static_cast<int>(character - row.first);
    }
    // The name points into the constant table, so it stays valid for the whole run of the program
    // and nobody frees it. Rows with equal words, such as the Hangul fillers at 0x115F and 0x3164,
    // give different pointers; nameOnce and namedPhrases therefore compare the text. The words go
    // into a sentence as they stand, so each name needs its article.
    return LookAlike{row.kind, value, row.name};
}

// Gives the fraction by exact match: U+2154 gives 2 and 3. The numerator can be 0, for U+2189, but
// no denominator is. No character stands in both tables, so asking here before lookAlike hides no
// look-alike.
std::optional<VulgarFraction> vulgarFraction(char32_t character) {
    // A plain scan from the front, so unlike the rows above, this table doesn't depend on its
    // order. Declaring the result as a pointer requires a standard library whose array iterators
    // are pointers.
    const auto* const found =
        std::find_if(fractions.begin(), fractions.end(),
                     [character](const VulgarFraction& f) { return f.character == character; });
    // Most characters asked about may end here, and the end iterator must not be dereferenced.
    if (found == fractions.end()) {
        return std::nullopt;
    }
    // Returned as a copy, so the caller can keep or change it without touching the table.
    return *found;
}

}  // namespace cramer
