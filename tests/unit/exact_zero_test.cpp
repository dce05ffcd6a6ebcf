// Whether a difference of products of the numbers typed is exactly 0.
#include <gtest/gtest.h>

#include <string>

#include "input/exact_decimal.hpp"
#include "long_numbers.hpp"
#include "solver/exact_zero.hpp"
#include "string_block_buffer.hpp"

namespace exact_zero_test {

namespace {

using cramer::ExactDecimal;
using cramer::Zero;

TEST(ExactZero, DifferenceOfProductsIsZero) {
    const struct {
        const char* a;
        const char* b;
        const char* c;
        const char* d;
        Zero zero;
    } cases[] = {
        {"0.1", "0.9", "0.3", "0.3", Zero::yes},
        {"0.1", "0.9", "0.3", "0.30000001", Zero::no},
        {"2", "5", "1e1", "1", Zero::yes},  // a product's trailing zero
        {"1e300", "1e-300", "10", "0.1", Zero::yes},
        {"-2", "3", "2", "-3", Zero::yes},
        {"-2", "3", "2", "3", Zero::no},
        {"0", "7", "-0", "1e300", Zero::yes},
        {"0", "7", "1", "1e-300", Zero::no},
        {"1", "1e20", "1", "1", Zero::no},  // 10^20 apart: past any 64-bit shift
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
        {"9999999999999999999", "9999999999999999999", "9999999999999999999", "9999999999999999999",
         Zero::yes},
        // 99999999999999999980000000000000000001 beside one less.
        {"9999999999999999999", "9999999999999999999", "9999999999999999998", "1e19", Zero::no},
        {"3.14159265359", "-2.71828182846", "-2.71828182846", "3.14159265359", Zero::yes},
        {"3.14159265359", "2.71828182846", "-2.71828182846", "3.14159265359", Zero::no},
        // p*q times r*s beside p*r times q*s: the same product, with other
        // carries from the low word to the high one.
        {"6280186072315439184", "5425359700809924476", "6923081203068864192", "4921546841776806977",
         Zero::yes},
        // 2^63 * 5^27 = 2^36 * 10^27: 27 trailing zeros come off two words.
        {"9223372036854775808", "7450580596923828125", "6.8719476736e37", "1", Zero::yes},
        {"9223372036854775808", "7450580596923828125", "6.8719476737e37", "1", Zero::no},
        // A factor typed as 0 makes its product 0, whatever the other;
        // a number not held exactly is not 0.
        {"0", "1.2345678901234567890123", "-0", "2.5", Zero::yes},
        {"0", "1.2345678901234567890123", "2.5", "1.2345678901234567890123", Zero::no},
        {"1.00000000000000000001", "1", "1", "1", Zero::no},
        {"1.00000000000000000001", "1", "1.00000000000000000001", "1", Zero::yes},
        // A number of more than 19 digits first, of fewer after it.
        {"10000000000000000002", "1", "2", "5000000000000000001", Zero::yes},
        {"10000000000000000002", "1", "2", "5000000000000000002", Zero::no},
        {digits800, "3", "3", digits800, Zero::yes},
        {digits800, "3", "3.0000000000000000000003", digits800, Zero::no},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "*" + c.b + " - " + c.c + "*" + c.d);
        EXPECT_EQ(cramer::differenceIsZero(decimalOf(c.a), decimalOf(c.b), decimalOf(c.c),
                                           decimalOf(c.d)),
                  c.zero);
    }
}

// Beside a number with a non-zero digit past the 800 kept, which lies
// strictly between its kept digits and one unit of the last of them more:
// not known at a glance; past the kept digits, not 0 when it is not for
// any digits that may follow, and never known to be 0.
TEST(ExactZero, PastTheKeptDigits) {
    const std::string nines = "0." + std::string(800, '9');  // 1 − 1e-800, held
    const std::string justBelowOne = nines + "1";            // between it and 1
    const std::string fiveSixths = "0.8" + std::string(999, '3');
    const std::string moreThanFiveSixths = "0.8" + std::string(798, '3') + "4" + "1";
    const struct {
        std::string a;
        std::string b;
        std::string c;
        std::string d;
        Zero zero;
    } cases[] = {
        // (1, 1 + 1e-799) − 1: above 0, its low end 0 itself.
        {digits801, "1", "1", "1", Zero::no},
        {"1", digits801, "1", "1", Zero::no},
        {"1", "1", digits801, "1", Zero::no},
        {"1", "1", "1", digits801, Zero::no},
        // (1 − 1e-800, 1) − 1: below 0, its high end 0 itself.
        {justBelowOne, "1", "1", "1", Zero::no},
        {justBelowOne, "1", nines, "1", Zero::no},
        // Negative factors: the product's ends change places.
        {"-" + digits801Text, "1", "-1", "1", Zero::no},
        {"-" + digits801Text, "-1", "1", "1", Zero::no},
        {"-" + digits801Text, "1", "1", "-1", Zero::no},
        // The same number twice, 0 only if their unkept digits agree.
        {digits801, "1", digits801, "1", Zero::unknown},
        {digits801, "2", "2", digits801, Zero::unknown},
        // 3·K − 2.5·1 with K = 5/6 to 1000 digits: 3·K may be 2.5 as far
        // as its kept digits go; with K's 800th digit one more, not.
        {fiveSixths, "3", "2.5", "1", Zero::unknown},
        {moreThanFiveSixths, "3", "2.5", "1", Zero::no},
        // A factor typed as 0 decides, on one side or both.
        {"0", digits801, "0", "7", Zero::yes},
        {"0", digits801, "1", digits801, Zero::no},
        // Far apart: 1 of 1e-300 beside a number of 801 digits.
        {digits801, "1e-300", "1", "1e-300", Zero::no},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.a + "*" + c.b + " - " + c.c + "*" + c.d).substr(0, 80));
        const ExactDecimal a = decimalOf(c.a);
        const ExactDecimal b = decimalOf(c.b);
        const ExactDecimal ct = decimalOf(c.c);
        const ExactDecimal d = decimalOf(c.d);
        EXPECT_EQ(cramer::differenceIsZeroPastKeptDigits(a, b, ct, d), c.zero);
        const bool zeroTyped = c.a == "0" || c.b == "0" || c.c == "0" || c.d == "0";
        EXPECT_EQ(cramer::differenceIsZero(a, b, ct, d), zeroTyped ? c.zero : Zero::unknown);
    }
}

}  // namespace

}  // namespace exact_zero_test
