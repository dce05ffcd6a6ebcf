// The numbers as typed: what the scanner holds of them exactly, whether a
// double holds them exactly, and whether a difference of their products is 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "message/typed_number_text.hpp"
#include "input/typed_decimal.hpp"
#include "solver/exact_zero.hpp"
#include "string_block_buffer.hpp"

namespace {

using cramer::TypedDecimal;
using cramer::Zero;

TypedDecimal typed(const std::string& text) { return StringInput(text).scan().typed; }

TEST(TypedDecimal, WhatTheScannerHolds) {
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
        {"1e22", true, false, 1, 22, true},     // 5^22 has 52 bits
        {"1e23", true, false, 1, 23, false},    // 5^23 has 54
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
        const TypedDecimal t = typed(c.text);
        EXPECT_EQ(t.known, c.known);
        if (c.known) {
            EXPECT_EQ(t.negative, c.negative);
            EXPECT_EQ(t.digits, c.digits);
            EXPECT_EQ(t.exponent, c.exponent);
        }
        EXPECT_EQ(cramer::exactInBinary(t), c.exactInBinary);
    }
}

// 1 and 1e-799 (800 digits), and 1e-800 more (801).
const std::string digits800Text = "1." + std::string(798, '0') + "1";
const std::string digits801Text = "1." + std::string(799, '0') + "1";
const char* const digits800 = digits800Text.c_str();
const char* const digits801 = digits801Text.c_str();

std::string digitsOf(const TypedDecimal& t) {
    std::string digits(TypedDecimal::maxDigits, '0');
    digits.resize(static_cast<std::size_t>(t.writeDigits(digits.data()) - digits.data()));
    return digits;
}

// Past 19 digits, every digit up to the 800th is held, nine to a chunk;
// a non-zero digit after them is not.
TEST(TypedDecimal, LongNumbersHeldToTheLastKeptDigit) {
    const struct {
        std::string text;
        bool known;
        std::string digits;
        int exponent;
    } cases[] = {
        {"12345678901234567891", true, "12345678901234567891", 0},
        {"-0.000123456789012345678900e-3", true, "1234567890123456789", -25},  // 19 again
        {"1234567890.1234567890123456789000", true, "12345678901234567890123456789", -19},
        {"1000000000000000000000000001e270", true, "1000000000000000000000000001", 270},
        {digits800Text, true, "1" + std::string(798, '0') + "1", -799},
        {digits800Text + "000000", true, "1" + std::string(798, '0') + "1", -799},
        {"7" + std::string(799, '3') + "e-1000", true, "7" + std::string(799, '3'), -1000},
        {digits801Text, false, "", 0},
        {"9" + std::string(800, '0') + "1", false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const TypedDecimal t = typed(c.text);
        ASSERT_EQ(t.known, c.known);
        if (c.known) {
            EXPECT_EQ(digitsOf(t), c.digits);
            EXPECT_EQ(t.exponent, c.exponent);
            EXPECT_EQ(t.longCount == 0, c.digits.size() <= TypedDecimal::wordDigits);
        }
    }
}

// A number as typed in a message: every digit, the report's notation
// stretched to them, 0 never signed.
TEST(TypedNumberText, EveryDigitTyped) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"2", "2"},
        {"-0", "0"},
        {"0.000e5", "0"},
        {"1200.00", "1200"},
        {"-2.5", "-2.5"},
        {"0.0001", "0.0001"},
        {"0.00001", "1e-05"},        // as the report writes 1e-05
        {"123456", "123456"},
        {"1234567", "1234567"},      // every digit: the report would write 1.23457e+06
        {"1e300", "1e+300"},
        {"-1.5e-300", "-1.5e-300"},
        {"1.0000001", "1.0000001"},
        {"704.1835000000000001", "704.1835000000000001"},
        {"0.2007014999999999999", "0.2007014999999999999"},
        {"0.000123456789012345678901", "0.000123456789012345678901"},
        {"0.0000123456789012345678901", "1.23456789012345678901e-05"},
        {"123456789012345678901234", "123456789012345678901234"},
        {"123456789012345678901234e1", "1.23456789012345678901234e+24"},
        {"-" + digits800Text, "-" + digits800Text},
        {"7" + std::string(799, '3') + "e-1000", "7." + std::string(799, '3') + "e-201"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(cramer::TypedNumberText(typed(c.text)).view(), c.written);
    }
    EXPECT_EQ(cramer::TypedNumberText(typed("-2.5"), true).view(), "2.5");
}

TEST(TypedDecimal, DifferenceOfProductsIsZero) {
    const struct {
        const char* a;
        const char* b;
        const char* c;
        const char* d;
        Zero zero;
    } cases[] = {
        {"0.1", "0.9", "0.3", "0.3", Zero::yes},
        {"0.1", "0.9", "0.3", "0.30000001", Zero::no},
        {"2", "5", "1e1", "1", Zero::yes},          // a product's trailing zero
        {"1e300", "1e-300", "10", "0.1", Zero::yes},
        {"-2", "3", "2", "-3", Zero::yes},
        {"-2", "3", "2", "3", Zero::no},
        {"0", "7", "-0", "1e300", Zero::yes},
        {"0", "7", "1", "1e-300", Zero::no},
        {"1", "1e20", "1", "1", Zero::no},           // 10^20 apart: past any 64-bit shift
        // 2^19 * 5^19 = 10^19, beside 1 * 10^19 and 1 * 10^20: the two ends
        // of the table of powers of ten.
        {"524288", "19073486328125", "1e19", "1", Zero::yes},
        {"524288", "19073486328125", "2e19", "1", Zero::no},
        {"524288", "19073486328125", "1e20", "1", Zero::no},
        {"1e20", "1", "524288", "19073486328125", Zero::no},
        // Products past 64 bits, held in two words.
        {"4294967296", "4294967296", "1", "1", Zero::no},  // 2^64
        {"4294967296", "4294967296", "2147483648", "8589934592", Zero::yes},
        {"4294967296", "4294967296", "2147483648", "8589934593", Zero::no},
        {"4294967296", "4294967296", "18446744073709551616", "1", Zero::yes},  // 20 digits
        {"9999999999999999999", "9999999999999999999", "9999999999999999999",
         "9999999999999999999", Zero::yes},
        // 99999999999999999980000000000000000001 beside one less.
        {"9999999999999999999", "9999999999999999999", "9999999999999999998", "1e19", Zero::no},
        {"3.14159265359", "-2.71828182846", "-2.71828182846", "3.14159265359", Zero::yes},
        {"3.14159265359", "2.71828182846", "-2.71828182846", "3.14159265359", Zero::no},
        // p*q times r*s beside p*r times q*s: the same product, with other
        // carries from the low word to the high one.
        {"6280186072315439184", "5425359700809924476", "6923081203068864192",
         "4921546841776806977", Zero::yes},
        // 2^63 * 5^27 = 2^36 * 10^27: 27 trailing zeros come off two words.
        {"9223372036854775808", "7450580596923828125", "6.8719476736e37", "1", Zero::yes},
        {"9223372036854775808", "7450580596923828125", "6.8719476737e37", "1", Zero::no},
        // A factor typed as 0 makes its product 0, whatever the other;
        // a number not held exactly is not 0.
        {"0", "1.2345678901234567890123", "-0", "2.5", Zero::yes},
        {"0", "1.2345678901234567890123", "2.5", "1.2345678901234567890123", Zero::no},
        {"1.00000000000000000001", "1", "1", "1", Zero::no},
        {"1.00000000000000000001", "1", "1.00000000000000000001", "1", Zero::yes},
        // A non-zero digit past the 800 kept: not held.
        {digits801, "1", "1", "1", Zero::unknown},
        {digits801, "1", digits801, "1", Zero::unknown},
        {digits800, "3", "3", digits800, Zero::yes},
        {digits800, "3", "3.0000000000000000000003", digits800, Zero::no},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "*" + c.b + " - " + c.c + "*" + c.d);
        EXPECT_EQ(cramer::differenceIsZero(typed(c.a), typed(c.b), typed(c.c), typed(c.d)),
                  c.zero);
    }
}

}  // namespace
