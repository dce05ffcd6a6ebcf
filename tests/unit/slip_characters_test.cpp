// The look-alike characters and the fraction characters of
// hint/slip_characters.cpp against the Unicode Character Database
// (Debian's unicode-data; skipped where it is not installed, a failure
// then under CI=true): for every code point, whether it has a row, of what
// kind, standing for which digit, and with what name, from the data's
// general categories, properties, digit values and names, not from a copy
// of the table.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "continuous_integration.hpp"
#include "hint/slip_characters.hpp"
#include "unicode_data.hpp"

namespace slip_characters_test {

namespace {

using cramer::LookAlike;
using Kind = LookAlike::Kind;

const std::string dataDir = CRAMER_UNICODE_DATA_DIR;

// What the data says of one assigned code point.
struct Character {
    std::string name;      // "<control>" for a control character
    std::string category;  // "Nd", "Pd", ...
    std::string bidi;      // the bidirectional class
    int decimal = -1;      // the decimal digit value, if it has one
    int digit = -1;        // the digit value (superscript digits have one too)
    std::string numeric;   // the numeric value: "1/4"
    std::vector<std::string> aliases;
    bool whiteSpace = false;
    bool ignorable = false;  // Default_Ignorable_Code_Point
    bool bidiControl = false;
    bool deprecated = false;
    bool otherMath = false;
};

// Every character with a name of its own (not those of the ranges of
// ideographs, syllables and private use, which have no row); empty when the
// data is not there.
std::map<char32_t, Character> readCharacters() {
    std::map<char32_t, Character> characters;
    // code;name;category;combining class;bidirectional class;decomposition;
    // decimal digit;digit;numeric;...
    for (const DataLine& line : readData(dataDir, "UnicodeData.txt")) {
        const std::vector<std::string>& f = line.fields;
        if (f.at(0).rfind('<', 0) == 0 && f.at(0) != "<control>") {
            continue;  // "<CJK Ideograph, First>" and the like
        }
        Character& character = characters[line.first];
        character.name = f.at(0);
        character.category = f.at(1);
        character.bidi = f.at(3);
        character.decimal = f.at(5).empty() ? -1 : std::stoi(f.at(5));
        character.digit = f.at(6).empty() ? -1 : std::stoi(f.at(6));
        character.numeric = f.at(7);
    }
    for (const DataLine& line : readData(dataDir, "NameAliases.txt")) {
        if (characters.count(line.first) != 0) {
            characters[line.first].aliases.push_back(line.fields.at(0));
        }
    }
    const auto mark = [&characters](const std::vector<DataLine>& lines, const std::string& value,
                                    bool Character::*flag) {
        for (const char32_t c : withValue(lines, {value})) {
            if (characters.count(c) != 0) {
                characters[c].*flag = true;
            }
        }
    };
    const std::vector<DataLine> properties = readData(dataDir, "PropList.txt");
    mark(properties, "White_Space", &Character::whiteSpace);
    mark(properties, "Bidi_Control", &Character::bidiControl);
    mark(properties, "Deprecated", &Character::deprecated);
    mark(properties, "Other_Math", &Character::otherMath);
    mark(readData(dataDir, "DerivedCoreProperties.txt"), "Default_Ignorable_Code_Point",
         &Character::ignorable);
    return characters;
}

const std::map<char32_t, Character>& unicodeCharacters() {
    static const std::map<char32_t, Character> characters = readCharacters();
    return characters;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The row a character must have by what it is, whatever else the table
// holds: every decimal digit beyond ASCII (Nd) as its value; every white
// space beyond ASCII; every default-ignorable character (the format
// characters, fillers and variation selectors, which draw nothing) as
// invisible; every dash (Pd) beyond ASCII but the wavy and the vertical
// ones as a minus sign; every superscript digit as its value.
std::optional<LookAlike> rowByWhatItIs(const Character& c) {
    if (c.category == "Nd") {
        return LookAlike{Kind::digit, c.decimal, nullptr};
    }
    if (c.whiteSpace) {
        return LookAlike{Kind::space, 0, nullptr};
    }
    if (c.ignorable) {
        return LookAlike{Kind::invisible, 0, nullptr};
    }
    if (c.category == "Pd" && !has(c.name, "WAVE") && !has(c.name, "WAVY") &&
        !has(c.name, "VERTICAL")) {
        return LookAlike{Kind::minus, 0, nullptr};
    }
    if (c.name.rfind("SUPERSCRIPT ", 0) == 0 && c.digit >= 0) {
        return LookAlike{Kind::superscript, c.digit, nullptr};
    }
    return std::nullopt;
}

// A row that the data does not call for must be a sign that looks like
// one of ASCII's, named so: what its name says, for each kind.
bool namedAsItsKind(const Character& c, const LookAlike& row) {
    switch (row.kind) {
        case Kind::minus:  // and the katakana-hiragana prolonged sound mark, drawn as a dash
            return has(c.name, "MINUS") || has(c.name, "HYPHEN") ||
                   has(c.name, "PROLONGED SOUND MARK");
        case Kind::plus: return has(c.name, "PLUS SIGN");
        case Kind::point:
            return has(c.name, "FULL STOP") || has(c.name, "DECIMAL SEPARATOR") ||
                   has(c.name, "DOT LEADER");
        case Kind::slash:
            return has(c.name, "SLASH") || has(c.name, "SOLIDUS") || has(c.name, "DIVISION SIGN");
        case Kind::times:
            return has(c.name, "MULTIPLICATION SIGN") || has(c.name, "DOT") ||
                   has(c.name, "BULLET");
        case Kind::superscript:
            return (c.name == "SUPERSCRIPT MINUS" && row.value == LookAlike::superscriptMinus) ||
                   (c.name == "SUPERSCRIPT PLUS SIGN" && row.value == LookAlike::superscriptPlus);
        case Kind::digit:
        case Kind::space:
        case Kind::invisible: break;  // all of them by what they are, above
    }
    return false;
}

// The words of a name, in capitals: "-" parts words, and the data's
// FULLWIDTH and HALFWIDTH are two words each.
std::set<std::string> wordsOf(const std::string& name) {
    std::string text;
    for (const char ch : name) {
        text += ch == '-' || ch == '<' || ch == '>'
                    ? ' '
                    : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    std::set<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        if (word == "FULLWIDTH" || word == "HALFWIDTH") {
            words.insert(word.substr(0, 4));
            word = "WIDTH";
        }
        words.insert(word);
    }
    return words;
}

// Rows named for what their characters have in common, in words of their
// own, each with what the data says they share.
const struct {
    const char* name;
    bool (*shares)(const Character&);
} groupNames[] = {
    {"a typographic minus sign", [](const Character& c) { return c.name == "MINUS SIGN"; }},
    {"a bidirectional formatting character",
     [](const Character& c) {
         return c.bidiControl && (c.bidi == "LRE" || c.bidi == "RLE" || c.bidi == "PDF" ||
                                  c.bidi == "LRO" || c.bidi == "RLO");
     }},
    {"a bidirectional isolate",
     [](const Character& c) {
         return c.bidiControl &&
                (c.bidi == "LRI" || c.bidi == "RLI" || c.bidi == "FSI" || c.bidi == "PDI");
     }},
    {"an invisible operator", [](const Character& c) { return c.category == "Cf" && c.otherMath; }},
    {"a deprecated format character",
     [](const Character& c) { return c.category == "Cf" && c.deprecated; }},
    {"a tag character",
     [](const Character& c) { return c.category == "Cf" && has(c.name, "TAG"); }},
    {"a shorthand format control",
     [](const Character& c) {
         return c.category == "Cf" && c.name.rfind("SHORTHAND FORMAT ", 0) == 0;
     }},
    {"a musical format control",
     [](const Character& c) {
         return c.category == "Cf" && c.name.rfind("MUSICAL SYMBOL ", 0) == 0;
     }},
};

// Whether the row's name is the character's: each of its words (after
// "a" or "an") a word of the character's name or of one of its aliases, or
// "digit" for a character with a digit value; or one of the group names
// above, for a character of the group.
bool namedAsInTheData(const Character& c, const std::string& rowName) {
    for (const auto& group : groupNames) {
        if (rowName == group.name) {
            return group.shares(c);
        }
    }
    std::set<std::string> named = wordsOf(c.name);
    for (const std::string& alias : c.aliases) {
        const std::set<std::string> words = wordsOf(alias);
        named.insert(words.begin(), words.end());
    }
    if (c.digit >= 0) {
        named.insert("DIGIT");
    }
    std::istringstream in(rowName);
    std::string word;
    in >> word;
    if (word != "a" && word != "an") {
        return false;
    }
    for (const std::string& part : wordsOf(rowName.substr(word.size()))) {
        if (named.count(part) == 0) {
            return false;
        }
    }
    return true;
}

std::string codePoint(char32_t c) {
    std::ostringstream text;
    text << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
    return text.str();
}

// Both tests read the Unicode data: without it they are skipped, and
// fail under continuous integration, which installs it.
class SlipCharacters : public ::testing::Test {
protected:
    void SetUp() override {
        if (!unicodeCharacters().empty()) {
            return;
        }
        if (cramer::test::underContinuousIntegration()) {
            FAIL() << "no Unicode data in " << dataDir
                   << " (Debian's unicode-data), needed under CI";
        }
        GTEST_SKIP() << "no Unicode data in " << dataDir << " (Debian's unicode-data)";
    }
};

TEST_F(SlipCharacters, EveryCodePointAgainstTheUnicodeData) {
    const std::map<char32_t, Character>& characters = unicodeCharacters();
    int wrong = 0;
    const auto fail = [&wrong](char32_t c, const std::string& why) {
        if (++wrong <= 20) {
            ADD_FAILURE() << codePoint(c) << ": " << why;
        }
    };
    int rows = 0;
    for (char32_t c = 0x80; c < 0x110000; ++c) {
        const std::optional<LookAlike> row = cramer::lookAlike(c);
        const auto found = characters.find(c);
        if (found == characters.end()) {
            if (row) {
                fail(c, std::string("no character of its own in the data, yet ") + row->name);
            }
            continue;
        }
        const Character& data = found->second;
        const std::optional<LookAlike> called = rowByWhatItIs(data);
        if (!row) {
            if (called) {
                fail(c, data.name + " has no row");
            }
            continue;
        }
        ++rows;
        if (called && (row->kind != called->kind || row->value != called->value)) {
            fail(c, data.name + ": kind " + std::to_string(static_cast<int>(row->kind)) +
                        " value " + std::to_string(row->value) + ", the data's kind " +
                        std::to_string(static_cast<int>(called->kind)) + " value " +
                        std::to_string(called->value));
        }
        if (!called && !namedAsItsKind(data, *row)) {
            fail(c, data.name + " is not a sign of its row's kind");
        }
        if (!namedAsInTheData(data, row->name)) {
            fail(c, std::string("named \"") + row->name + "\" for " + data.name);
        }
    }
    EXPECT_EQ(wrong, 0) << "code points whose row, or lack of one, the data does not give";
    EXPECT_GT(rows, 700) << "the look-alikes were not found";
}

// Every vulgar fraction, as its numeric value.
TEST_F(SlipCharacters, EveryFractionAgainstTheUnicodeData) {
    const std::map<char32_t, Character>& characters = unicodeCharacters();
    int fractions = 0;
    for (char32_t c = 0x80; c < 0x110000; ++c) {
        const auto found = characters.find(c);
        const bool vulgar =
            found != characters.end() && found->second.name.rfind("VULGAR FRACTION ", 0) == 0;
        const std::optional<cramer::VulgarFraction> fraction = cramer::vulgarFraction(c);
        ASSERT_EQ(fraction.has_value(), vulgar) << codePoint(c);
        if (!vulgar) {
            continue;
        }
        ++fractions;
        // "1/4", or "0" for the fraction zero thirds.
        const std::string& numeric = found->second.numeric;
        const std::size_t slash = numeric.find('/');
        const int numerator = std::stoi(numeric.substr(0, slash));
        const int denominator =
            slash == std::string::npos ? 1 : std::stoi(numeric.substr(slash + 1));
        EXPECT_EQ(fraction->character, c);
        EXPECT_GT(fraction->denominator, 0) << codePoint(c);
        EXPECT_EQ(fraction->numerator * denominator, numerator * fraction->denominator)
            << codePoint(c) << " is " << numeric;
    }
    EXPECT_GT(fractions, 0);
}

}  // namespace

}  // namespace slip_characters_test
