// How a message quotes what was typed: the class of every code point
// against the Unicode Character Database, and a quote of each class.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "continuous_integration.hpp"
#include "text/quoted_text.hpp"
#include "text/quoting_table.hpp"
#include "unicode_data.hpp"

namespace quoted_text_test {

namespace {

using cramer::quoteTyped;
using cramer::QuotingClass;

// Checks the classes that decide how typed text is quoted, and then the quotes themselves. The
// first test derives an expected class per code point from the Unicode data files under dataDir
// and compares it with quotingClass, so it depends on files on the machine. The quoteTyped tests
// need no files: they run short byte strings through the function and compare the whole quote,
// including how a character's neighbours change its treatment.
const std::string dataDir = CRAMER_UNICODE_DATA_DIR;

// The rule, from the database itself, for each code point from U+0080.
TEST(QuotingTable, EveryCodePointAgainstTheUnicodeData) {
    const std::vector<DataLine> unicodeData = readData(dataDir, "UnicodeData.txt");
    // Both branches return from the test, so unicodeData has lines from here on. Failing under CI
    // keeps a missing package from silently switching the check off there.
    if (unicodeData.empty()) {
        if (cramer::test::underContinuousIntegration()) {
            FAIL() << "no Unicode data in " << dataDir
                   << " (Debian's unicode-data), needed under CI";
        }
        GTEST_SKIP() << "no Unicode data in " << dataDir << " (Debian's unicode-data)";
    }
    // Another Unicode version assigns other code points, so the versions must match before a
    // difference in class means anything.
    ASSERT_EQ(dataVersion(dataDir, "DerivedCoreProperties.txt"), cramer::quotingTableVersion)
        << "regenerate the table: tools/quoting_table.py";
    const std::set<char32_t> ignorable =
        withValue(readData(dataDir, "DerivedCoreProperties.txt"), {"Default_Ignorable_Code_Point"});
    const std::vector<DataLine> breaks = readData(dataDir, "auxiliary/GraphemeBreakProperty.txt");
    const std::set<char32_t> joinsBefore = withValue(breaks, {"Extend", "SpacingMark", "ZWJ"});
    const std::set<char32_t> prepend = withValue(breaks, {"Prepend"});
    // With either set empty, the loop below would expect wrong classes; stopping here gives one
    // clear failure instead of a run of mismatches.
    ASSERT_FALSE(ignorable.empty());
    ASSERT_FALSE(prepend.empty());

    // UnicodeData.txt: code;name;category;combining class;bidirectional class;...
    // A range is a pair of lines named "<..., First>" and "<..., Last>".
    std::vector<QuotingClass> expected(0x110000, QuotingClass::escaped);
    // Carried from a "First" line to the "Last" line after it, so the lines must be taken in file
    // order.
    char32_t rangeFirst = 0;
    for (const DataLine& line : unicodeData) {
        // The fields start after the code point: 0 is the name, 1 the category, 3 the
        // bidirectional class.
        const std::string& name = line.fields.at(0);
        if (name.find(", First>") != std::string::npos) {
            rangeFirst = line.first;
            continue;
        }
        // For the Hangul syllables the "Last" line holds only U+D7A3; the loop has to start from
        // the saved U+AC00.
        const char32_t first = name.find(", Last>") != std::string::npos ? rangeFirst : line.first;
        const std::string& category = line.fields.at(1);
        const std::string& bidi = line.fields.at(3);
        for (char32_t c = first; c <= line.last; ++c) {
            // The first letter of the category is enough: separators (Z) and controls, formats and
            // private use (C) fall out.
            const bool graphic = std::string("LMNPS").find(category[0]) != std::string::npos;
            const bool rightToLeft = bidi == "R" || bidi == "AL" || bidi == "AN";
            // Skipped code points keep the initial class, escaped, as do unassigned ones, which
            // have no line at all.
            if (!graphic || ignorable.count(c) != 0 || rightToLeft) {
                continue;
            }
            // The break property is needed beside category M: U+0E33 is a letter (Lo) but a
            // SpacingMark, so it joins what stands before it.
            expected[c] = category[0] == 'M' || joinsBefore.count(c) != 0
                              ? QuotingClass::joinsBefore
                          : prepend.count(c) != 0 ? QuotingClass::joinsAfter
                                                  : QuotingClass::shown;
        }
    }
    int wrong = 0;
    for (char32_t c = 0x80; c < 0x110000; ++c) {
        // Only the first ten mismatches are printed, but wrong goes on counting, so the final
        // check reports the full number.
        if (cramer::quotingClass(c) != expected[c] && ++wrong <= 10) {
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c) << ": class "
                          << static_cast<int>(cramer::quotingClass(c)) << ", expected "
                          << static_cast<int>(expected[c]);
        }
    }
    EXPECT_EQ(wrong, 0) << "code points of another class than the data gives";
}

TEST(QuotingTable, PastTheLastCodePoint) {
    // The first value past U+10FFFF, then the largest a char32_t holds: a lookup has to bound its
    // argument at both.
    EXPECT_EQ(cramer::quotingClass(0x110000), QuotingClass::escaped);
    EXPECT_EQ(cramer::quotingClass(0xFFFFFFFF), QuotingClass::escaped);
}

// The strings are built from literals without a length, so a NUL byte in a case would end it
// early.
struct QuoteCase {
    const char* what;
    std::string typed;
    bool utf8;
    std::string quoted;
};

// Raw literals expect the escape spelled out as text, ordinary ones the bytes themselves. Some
// literals are split because a hex escape takes in any hex digits after it: "\x9B31m" would read
// 9B31 as one value.
const QuoteCase quoteCases[] = {
    {"printable ASCII", "-abc~!", true, R"("-abc~!")"},
    {"the quote and the backslash", "\"a\\", true, R"("\x22a\x5C")"},
    {"a C0 control and DEL", "\x01\x7F", true, R"("\x01\x7F")"},
    {"graphic: letter, digit, punctuation, symbol", "\xC3\xA9\xEF\xBC\x91\xE2\x80\x94\xE2\x82\xAC",
     true, "\"\xC3\xA9\xEF\xBC\x91\xE2\x80\x94\xE2\x82\xAC\""},
    {"a C1 control",
     "\xC2\x9B"
     "31m",
     true, R"("\xC2\x9B31m")"},
    {"a no-break space", "\xC2\xA0", true, R"("\xC2\xA0")"},
    {"a format character: the bidirectional override", "\xE2\x80\xAE", true, R"("\xE2\x80\xAE")"},
    {"a private-use character", "\xEE\x80\x80", true, R"("\xEE\x80\x80")"},
    {"unassigned (U+0378)", "\xCD\xB8", true, R"("\xCD\xB8")"},
    {"unassigned (U+E0080)", "\xF3\xA0\x82\x80", true, R"("\xF3\xA0\x82\x80")"},
    {"a non-character", "\xEF\xBF\xBE", true, R"("\xEF\xBF\xBE")"},
    {"default-ignorable: a variation selector", "1\xEF\xB8\x8F", true, R"("1\xEF\xB8\x8F")"},
    {"default-ignorable: the Hangul filler", "\xE3\x85\xA4", true, R"("\xE3\x85\xA4")"},
    {"right to left: a Hebrew letter", "\xD7\x90", true, R"("\xD7\x90")"},
    {"right to left: an Arabic digit", "\xD9\xA1", true, R"("\xD9\xA1")"},
    {"a combining mark first",
     "\xCC\x81"
     "a",
     true, R"("\xCC\x81a")"},
    {"an enclosing mark first", "\xE2\x83\x9D", true, R"("\xE2\x83\x9D")"},
    {"a combining mark after a letter", "e\xCC\x81", true, "\"e\xCC\x81\""},
    {"a combining mark after an escape", "\x01\xCC\x81", true, R"("\x01\xCC\x81")"},
    {"two marks after a letter", "e\xCC\x81\xCC\x81", true, "\"e\xCC\x81\xCC\x81\""},
    {"a Prepend character last", "a\xE0\xB5\x8E", true, R"("a\xE0\xB5\x8E")"},
    {"a Prepend character last (U+111C2)", "\xF0\x91\x87\x82", true, R"("\xF0\x91\x87\x82")"},
    {"a Prepend character before a letter",
     "\xE0\xB5\x8E"
     "a",
     true,
     "\"\xE0\xB5\x8E"
     "a\""},
    {"a Prepend character before an escape", "\xE0\xB5\x8E\x01", true, R"("\xE0\xB5\x8E\x01")"},
    {"two Prepend characters before a letter",
     "\xE0\xB5\x8E\xE0\xB5\x8E"
     "a",
     true,
     "\"\xE0\xB5\x8E\xE0\xB5\x8E"
     "a\""},
    // The mark joins the Prepend character, which stands before it.
    {"a Prepend character before a mark", "\xE0\xB5\x8E\xCC\x81", true, "\"\xE0\xB5\x8E\xCC\x81\""},
    {"invalid bytes and an overlong form", "\xFF\xC0\xAF", true, R"("\xFF\xC0\xAF")"},
    {"a truncated character", "\xE2\x88", true, R"("\xE2\x88")"},
    {"not UTF-8: every byte past ASCII",
     "\xE2\x88\x92"
     "3\xC3\x9B",
     false, R"("\xE2\x88\x923\xC3\x9B")"},
    {"nothing", "", true, R"("")"},
};

TEST(QuoteTyped, EachClass) {
    for (const QuoteCase& c : quoteCases) {
        EXPECT_EQ(quoteTyped(c.typed, false, c.utf8), c.quoted) << c.what;
    }
}

TEST(QuoteTyped, CutIsMarked) {
    // The text is short, so the dots come from the flag alone; they stand outside the closing
    // mark, apart from anything typed.
    EXPECT_EQ(quoteTyped("abc", true, true), R"("abc"...)");
    // The end of a cut quote is a closing mark too.
    EXPECT_EQ(quoteTyped("a\xE0\xB5\x8E", true, true), R"("a\xE0\xB5\x8E"...)");
}

}  // namespace

}  // namespace quoted_text_test
