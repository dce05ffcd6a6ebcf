// The numbers as typed: what the scanner holds of them exactly, and whether
// a double holds them exactly.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "input/exact_decimal.hpp"
#include "long_numbers.hpp"
#include "string_block_buffer.hpp"

namespace exact_decimal_test {

namespace {

using cramer::ExactDecimal;

TEST(ExactDecimal, WhatTheScannerHolds) {
    const struct {
        const char* text;
        bool known;
        bool negative;
        std::uint64_t digits;
        int exponent;
        bool exactInBinary;
    } cases[] = {
        {"12", true, false, 12, 0, true},
        {"-0.5", true, true, 5, -1, true},
        {"0.1", true, false, 1, -1, false},
        {"1200.00", true, false, 12, 2, true},  // trailing zeros go into the exponent
        {"0.00120e3", true, false, 12, -1, false},
        {"-0", true, true, 0, 0, true},
        {"000.000", true, false, 0, 0, true},
        {"1e22", true, false, 1, 22, true},                             // 5^22 has 52 bits
        {"1e23", true, false, 1, 23, false},                            // 5^23 has 54
        {"9007199254740992", true, false, 9007199254740992, 0, true},   // 2^53
        {"9007199254740993", true, false, 9007199254740993, 0, false},  // 2^53 + 1
        {"2.5e-1", true, false, 25, -2, true},
        {"0.125", true, false, 125, -3, true},
        {"0.5000000000000000555", true, false, 5000000000000000555, -19, false},
        // (2^53 - 1) / 2 and (2^53 + 1) / 2: 5 divides both, 54 bits remain of the second.
        {"4503599627370495.5", true, false, 45035996273704955, -1, true},
        {"4503599627370496.5", true, false, 45035996273704965, -1, false},
        {"1234567890123456789", true, false, 1234567890123456789, 0, false},  // 19 digits
        {"12345678901234567891", true, false, 0, 0, false},  // 20: held in chunks, not digits
        {"1.5e-300", true, false, 15, -301, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ExactDecimal t = decimalOf(c.text);
        EXPECT_EQ(t.known, c.known);
        if (c.known) {
            EXPECT_EQ(t.negative, c.negative);
            EXPECT_EQ(t.digits, c.digits);
            EXPECT_EQ(t.exponent, c.exponent);
        }
        EXPECT_EQ(cramer::exactInBinary(t), c.exactInBinary);
    }
}

std::string digitsOf(const ExactDecimal& t) {
    std::string digits(ExactDecimal::maxDigits, '0');
    digits.resize(static_cast<std::size_t>(t.writeDigits(digits.data()) - digits.data()));
    return digits;
}

// Past 19 digits, every digit up to the 800th is held, nine to a chunk;
// a number with a non-zero digit after them is not, and keeps them all
// the same, with the power of ten of the 800th.
TEST(ExactDecimal, LongNumbersHeldToTheLastKeptDigit) {
    const struct {
        std::string text;
        bool known;
        std::string digits;
        int exponent;
        int cutUnitExponent;  // for a number not held
    } cases[] = {
        {"12345678901234567891", true, "12345678901234567891", 0, 0},
        {"-0.000123456789012345678900e-3", true, "1234567890123456789", -25, 0},  // 19 again
        {"1234567890.1234567890123456789000", true, "12345678901234567890123456789", -19, 0},
        {"1000000000000000000000000001e270", true, "1000000000000000000000000001", 270, 0},
        {digits800Text, true, "1" + std::string(798, '0') + "1", -799, 0},
        {digits800Text + "000000", true, "1" + std::string(798, '0') + "1", -799, 0},
        {"7" + std::string(799, '3') + "e-1000", true, "7" + std::string(799, '3'), -1000, 0},
        {digits801Text, false, "1", 0, -799},
        {"9" + std::string(800, '0') + "1e-700", false, "9", 101, -698},
        {"-0.00" + std::string(801, '7') + "e-5", false, std::string(800, '7'), -807, -807},
        {"12345678901234567891" + std::string(780, '0') + "5e-700", false, "12345678901234567891",
         81, -699},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const ExactDecimal t = decimalOf(c.text);
        ASSERT_EQ(t.known, c.known);
        EXPECT_EQ(digitsOf(t), c.digits);
        EXPECT_EQ(t.exponent, c.exponent);
        EXPECT_EQ(t.longCount == 0, c.digits.size() <= ExactDecimal::wordDigits);
        if (!c.known) {
            EXPECT_EQ(t.cutUnitExponent(), c.cutUnitExponent);
        }
    }
}

// A number as typed in a message: every digit, the report's notation
// stretched to them, 0 never signed.

}  // namespace

}  // namespace exact_decimal_test
