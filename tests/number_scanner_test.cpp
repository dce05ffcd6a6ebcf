/*
 * Runs cramer::scanNumber over string streams and checks value, failure, stream state and leftover
 * text. One table of inputs serves two tests: the first holds each row to the results written in
 * it, the second holds the scanner to the standard extraction on the same text. A row added to the
 * table is therefore judged twice, unless it expects tooSmall. Two further tests cover what the
 * table cannot show, the sign of a zero and several numbers read in turn from one stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "input/number_scanner.hpp"

namespace {

using cramer::ScanFailure;

constexpr double maxDouble = std::numeric_limits<double>::max();

struct Outcome {
    double value;
    bool failed;
    bool atEnd;
    std::string unread;
};

// Drains the stream and resets its state, so a test must look at fail() or rdstate() before it
// calls this. Whitespace is kept, as the iterators read the buffer unformatted.
std::string rest(std::istream& in) {
    in.clear();
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One input with all that the scanner must make of it; a failure other than none also means that
// the stream must have failed.
struct Case {
    const char* input;
    double value;
    ScanFailure failure;
    const char* unread;
};

// Each row: the value, the failure and what stays in the input.
const Case cases[] = {
    {"  12abc", 12.0, ScanFailure::none, "abc"},
    {"1e3", 1000.0, ScanFailure::none, ""},
    {"-0.5 ", -0.5, ScanFailure::none, " "},
    {"+4\n", 4.0, ScanFailure::none, "\n"},
    {"\t\n 7", 7.0, ScanFailure::none, ""},
    {"00012", 12.0, ScanFailure::none, ""},
    {".5", 0.5, ScanFailure::none, ""},
    {"5.", 5.0, ScanFailure::none, ""},
    {"-.5e1", -5.0, ScanFailure::none, ""},
    {"1.5e3.2", 1500.0, ScanFailure::none, ".2"},
    {"1E+5x", 100000.0, ScanFailure::none, "x"},
    {"1e-5", 1e-5, ScanFailure::none, ""},
    {"1,5", 1.0, ScanFailure::none, ",5"},
    {"0x1p3", 0.0, ScanFailure::none, "x1p3"},
    {"0e-400", 0.0, ScanFailure::none, ""},
    {"0.000000", 0.0, ScanFailure::none, ""},
    {"1.7976931348623158e308", maxDouble, ScanFailure::none, ""},  // rounds down to the largest
    {"2.2250738585072014e-308", std::numeric_limits<double>::min(), ScanFailure::none, ""},
    {"abc", 0.0, ScanFailure::notANumber, "abc"},
    {"e5", 0.0, ScanFailure::notANumber, "e5"},
    {".e5", 0.0, ScanFailure::notANumber, "e5"},
    {"+-1", 0.0, ScanFailure::notANumber, "-1"},
    {".", 0.0, ScanFailure::notANumber, ""},
    {"-", 0.0, ScanFailure::notANumber, ""},
    {"1e", 0.0, ScanFailure::notANumber, ""},
    {"1e+", 0.0, ScanFailure::notANumber, ""},
    {"1ee5", 0.0, ScanFailure::notANumber, "e5"},
    {"inf", 0.0, ScanFailure::notANumber, "inf"},
    {"nan", 0.0, ScanFailure::notANumber, "nan"},
    {"\x80" "1", 0.0, ScanFailure::notANumber, "\x80" "1"},
    {"", 0.0, ScanFailure::noInput, ""},
    {" \t\n", 0.0, ScanFailure::noInput, ""},
    {"1e400 2", maxDouble, ScanFailure::tooLarge, " 2"},
    {"-1e400", -maxDouble, ScanFailure::tooLarge, ""},
    {"1.7976931348623159e308", maxDouble, ScanFailure::tooLarge, ""},
    // Below the smallest normal double: to zero, to a subnormal, and just
    // below it where rounding to nearest gives the smallest normal itself.
    {"1e-400 2", 0.0, ScanFailure::tooSmall, " 2"},
    {"-1e-400", 0.0, ScanFailure::tooSmall, ""},
    {"4.9e-324", 0.0, ScanFailure::tooSmall, ""},
    {"1e-310", 0.0, ScanFailure::tooSmall, ""},
    {"2.2250738585072013e-308", 0.0, ScanFailure::tooSmall, ""},
};

TEST(NumberScanner, CasesTable) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::istringstream in(c.input);
        const cramer::ScannedNumber number = cramer::scanNumber(in);
        EXPECT_EQ(number.failure, c.failure);
        // Compares exactly, but -0.0 equals 0.0, so the row "-1e-400" does not pin the sign of its
        // zero.
        EXPECT_EQ(number.value, c.value);
        EXPECT_EQ(in.fail(), c.failure != ScanFailure::none);
        EXPECT_EQ(rest(in), c.unread);
    }
}

// Wherever the underflow rule does not apply, every row agrees with the
// standard extraction in value, stream state and what is left unread.
TEST(NumberScanner, AgreesWithStandardExtraction) {
    for (const Case& c : cases) {
        // For "1e-310" the table wants 0.0 and a failure, though a double can hold a subnormal
        // near that value, so the two readings need not agree.
        if (c.failure == ScanFailure::tooSmall) {
            continue;
        }
        SCOPED_TRACE(c.input);
        std::istringstream ours(c.input);
        std::istringstream theirs(c.input);
        const double value = cramer::scanNumber(ours).value;
        double expected = 0.0;
        theirs >> expected;
        EXPECT_EQ(value, expected);
        // Compares the end-of-file bit too: "1e3" runs into the end of the text, "12abc" does not.
        // It must come before rest, which clears both states.
        EXPECT_EQ(ours.rdstate(), theirs.rdstate());
        EXPECT_EQ(rest(ours), rest(theirs));
    }
}

TEST(NumberScanner, KeepsTheSignOfZero) {
    std::istringstream in("-0");
    const double value = cramer::scanNumber(in).value;
    EXPECT_EQ(value, 0.0);
    // The comparison above holds for either zero; the sign bit alone tells them apart.
    EXPECT_TRUE(std::signbit(value));
}

TEST(NumberScanner, ReadsSixNumbersFromOneLine) {
    std::istringstream in("2 3 8 1 -1 -1\n");
    const double expected[] = {2, 3, 8, 1, -1, -1};
    for (const double e : expected) {
        EXPECT_EQ(cramer::scanNumber(in).value, e);
    }
    // The newline after the sixth number is still unread, so the end has not been met yet; the
    // next scan skips it and finds no input.
    EXPECT_TRUE(in.good());
    EXPECT_EQ(cramer::scanNumber(in).failure, ScanFailure::noInput);
}

}  // namespace
