#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "input/number_scanner.hpp"
#include "standard_extraction.hpp"
#include "string_block_buffer.hpp"

namespace number_scanner_test {

namespace {

using cramer::ScanFailure;

constexpr double maxDouble = std::numeric_limits<double>::max();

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
    {"\x80"
     "1",
     0.0, ScanFailure::notANumber,
     "\x80"
     "1"},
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

// Through a string stream, and through a block buffer of 3-byte blocks.
TEST(NumberScanner, CasesTable) {
    for (const Case& c : cases) {
        for (const std::size_t blockSize : {std::size_t{0}, std::size_t{3}}) {
            SCOPED_TRACE(std::string(c.input) + " in blocks of " + std::to_string(blockSize));
            const Extraction e = scannerExtraction(c.input, blockSize);
            EXPECT_EQ(e.number.failure, c.failure);
            EXPECT_EQ(e.number.value, c.value);
            EXPECT_EQ(e.failed, c.failure != ScanFailure::none);
            EXPECT_EQ(e.unread, c.unread);
        }
    }
}

// Wherever the underflow rule does not apply, every row agrees with the
// standard extraction in value, stream state and what is left unread.
TEST(NumberScanner, AgreesWithStandardExtraction) {
    if (const char* why = whyNoOracle(false)) {
        GTEST_SKIP() << why;
    }
    for (const Case& c : cases) {
        if (c.failure == ScanFailure::tooSmall) {
            continue;
        }
        SCOPED_TRACE(c.input);
        EXPECT_EQ(difference(standardExtraction(c.input), scannerExtraction(c.input, 0)), "");
    }
}

TEST(NumberScanner, KeepsTheSignOfZero) {
    StringInput in("-0");
    const double value = in.scan().value;
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(std::signbit(value));
}

TEST(NumberScanner, ReadsSixNumbersFromOneLine) {
    StringInput in("2 3 8 1 -1 -1\n");
    const double expected[] = {2, 3, 8, 1, -1, -1};
    for (const double e : expected) {
        EXPECT_EQ(in.scan().value, e);
    }
    EXPECT_TRUE(in.stream().good());
    EXPECT_EQ(in.scan().failure, ScanFailure::noInput);
}

}  // namespace

namespace {

// The digits of 2^-1022 = 5^1022 * 10^-1022, worked out here by hand.
std::string smallestNormalDigits() {
    std::string digits = "1";  // least significant first
    for (int n = 0; n < 1022; ++n) {
        int carry = 0;
        for (char& d : digits) {
            const int v = (d - '0') * 5 + carry;
            d = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        for (; carry > 0; carry /= 10) {
            digits += static_cast<char>('0' + carry % 10);
        }
    }
    return {digits.rbegin(), digits.rend()};
}

// At the smallest normal double, the answer comes from every digit: the
// exact value is accepted, anything less fails, however it is written.
TEST(NumberScanner, DecidesTheSmallestNormalExactly) {
    const std::string exact = smallestNormalDigits();
    ASSERT_EQ(exact.size(), 715U);
    std::string less = exact;
    less.back() = static_cast<char>(less.back() - 1);
    const struct {
        std::string text;
        ScanFailure failure;
    } rows[] = {
        {exact.substr(0, 1) + "." + exact.substr(1) + "e-308", ScanFailure::none},
        {"0." + exact + "e-307", ScanFailure::none},
        {exact + "e-1022", ScanFailure::none},
        {"0.000" + exact + "000e-304", ScanFailure::none},
        {exact + "1e-1023", ScanFailure::none},  // above by a hair
        {less + "e-1022", ScanFailure::tooSmall},
        {"0." + less + "999999e-307", ScanFailure::tooSmall},
        {exact.substr(0, 120) + "e-427", ScanFailure::tooSmall},  // cut short: below
        {"-" + less + "e-1022", ScanFailure::tooSmall},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(c.text.substr(0, 40));
        StringInput in(c.text);
        const cramer::ScannedNumber number = in.scan();
        EXPECT_EQ(number.failure, c.failure);
        if (c.failure == ScanFailure::none) {
            EXPECT_EQ(std::fabs(number.value), std::numeric_limits<double>::min());
        }
    }
}

}  // namespace

}  // namespace number_scanner_test
