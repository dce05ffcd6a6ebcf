#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "numeric/number_text.hpp"
#include "solver/big_natural.hpp"
#include "solver/exact_solution.hpp"
#include "string_block_buffer.hpp"

namespace exact_solution_test {

namespace {

using cramer::BigDecimal;
using cramer::BigNatural;
using cramer::ExactDecimal;
using cramer::RoundedQuotient;

ExactDecimal held(bool negative, std::uint64_t digits, int exponent) {
    ExactDecimal typed;
    typed.known = true;
    typed.negative = negative;
    typed.digits = digits;
    typed.exponent = exponent;
    return typed;
}

BigDecimal bigDecimal(bool negative, std::uint64_t digits, int exponent) {
    return cramer::exactly(held(negative, digits, exponent));
}

std::string text(const cramer::SixDigits& value) {
    return std::string(cramer::NumberText(value).view());
}

// The exact quotient of two numbers as typed, rounded to six digits.
TEST(RoundQuotient, RoundsTheExactValue) {
    const struct {
        std::uint64_t numerator;
        int numeratorExponent;
        bool negative;
        std::uint64_t denominator;
        int denominatorExponent;
        const char* nearest;
        bool halfway;
        const char* other;  // the other neighbour, when halfway
        bool exact;
    } cases[] = {
        {1, 0, false, 3, 0, "0.333333", false, "", false},
        {2, 0, true, 3, 0, "-0.666667", false, "", false},
        {1000005, -6, false, 1, 0, "1", true, "1.00001", false},  // halfway: to even
        {1000015, -6, false, 1, 0, "1.00002", true, "1.00001", false},
        {1000004999999999999, -18, false, 1, 0, "1", false, "", false},
        {1000005000000000001, -18, false, 1, 0, "1.00001", false, "", false},
        {9999995, 0, false, 1, 1, "1e+06", true, "999999", false},  // up into the next decade
        {12, 0, false, 4, 0, "3", false, "", true},
        {1, 200, false, 1, -200, "1e+400", false, "", true},  // past a double's range
        {1, -330, false, 7, 330, "1.42857e-661", false, "", false},
        {0, 0, false, 7, 0, "0", false, "", true},
        {0, 0, true, 7, 0, "0", false, "", true},  // 0 has no sign
    };
    for (const auto& c : cases) {
        RoundedQuotient q;
        ASSERT_TRUE(cramer::roundQuotient(bigDecimal(c.negative, c.numerator, c.numeratorExponent),
                                          bigDecimal(false, c.denominator, c.denominatorExponent),
                                          q));
        SCOPED_TRACE(std::to_string(c.numerator) + "e" + std::to_string(c.numeratorExponent));
        EXPECT_EQ(text(q.nearest), c.nearest);
        EXPECT_EQ(q.halfway, c.halfway);
        if (c.halfway) {
            EXPECT_EQ(text(q.other), c.other);
        }
        EXPECT_EQ(q.exact, c.exact);
    }
}

// A number as typed, rounded to six digits: past the kept digits, from
// them and the non-zero digit after them, which decides a halfway point.
TEST(RoundDecimal, HeldAndNotHeld) {
    const auto past = [](const std::string& digits) {
        return digits + std::string(1000 - digits.size(), '0') + "1";
    };
    const struct {
        std::string text;
        const char* nearest;
        bool halfway;
        bool exact;
    } cases[] = {
        {"1.000005", "1", true, false},
        {"1.25", "1.25", false, true},
        {"-0", "0", false, true},
        {past("1.000005"), "1.00001", false, false},
        {past("-1.000005"), "-1.00001", false, false},
        {past("1.0000049") + "e300", "1e+300", false, false},
        {past("9.999995"), "10", false, false},
        {"0." + past("0000" + std::string(799, '3')) + "e-300", "3.33333e-305", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        const RoundedQuotient q = cramer::roundDecimal(StringInput(c.text).scan().decimal);
        EXPECT_EQ(text(q.nearest), c.nearest);
        EXPECT_EQ(q.halfway, c.halfway);
        EXPECT_EQ(q.exact, c.exact);
    }
}

// Numbers of 19 digits at both ends of the double range: the widest
// spread of exponents, within the capacity, worked out to the last digit.
TEST(SolveExactly, TheWidestSpreadOfExponents) {
    cramer::TypedNumbers typed;
    typed.all[0].decimal = held(false, 1797693134862315708, 308 - 18);
    typed.all[1].decimal = held(false, 2225073858507201401, -308 - 18);
    typed.all[2].decimal = held(false, 1111111111111111111, -307 - 18);
    typed.all[3].decimal = held(false, 3333333333333333333, -307 - 18);
    typed.all[4].decimal = held(false, 1234567890123456789, 308 - 18);
    typed.all[5].decimal = held(true, 9876543210987654321ULL, 307 - 18);
    const cramer::ExactSolution exact = cramer::solveExactly(typed);
    ASSERT_TRUE(exact.known);
    EXPECT_FALSE(exact.det.magnitude.overflowed());
    EXPECT_EQ(text(exact.x.nearest), "7.17095e-616");  // checked in rational arithmetic
    EXPECT_EQ(text(exact.y.nearest), "-0.8");
}

// Numbers of 800 digits at both ends of the double range, read as typed:
// the widest spread the capacity holds, to the last digit.
TEST(SolveExactly, TheWidestSpreadOfHeldDigits) {
    const auto read = [](const std::string& text) { return StringInput(text).scan().decimal; };
    cramer::TypedNumbers typed;
    typed.all[0].decimal = read("1." + std::string(799, '7') + "e308");
    typed.all[1].decimal = read("2." + std::string(799, '3') + "e-308");
    typed.all[2].decimal = read("3." + std::string(799, '1') + "e-308");
    typed.all[3].decimal = read("4." + std::string(799, '9') + "e-308");
    typed.all[4].decimal = read("1." + std::string(799, '2') + "e308");
    typed.all[5].decimal = read("-9." + std::string(799, '8') + "e307");
    const cramer::ExactSolution exact = cramer::solveExactly(typed);
    ASSERT_TRUE(exact.known);
    EXPECT_EQ(text(exact.x.nearest), "2.81193e-616");  // checked in rational arithmetic
    EXPECT_EQ(text(exact.y.nearest), "-0.809091");
}

TEST(SolveExactly, NotKnownWithANumberNotHeld) {
    cramer::TypedNumbers typed;
    typed.all[0].decimal = held(false, 1, 0);
    typed.all[1].decimal = held(false, 2, 0);
    typed.all[2].decimal = held(false, 3, 0);
    typed.all[3].decimal = held(false, 4, 0);
    typed.all[4].decimal = held(false, 5, 0);
    typed.all[5].decimal = ExactDecimal{};  // not held
    EXPECT_FALSE(cramer::solveExactly(typed).known);
    typed.all[5].decimal = held(false, 6, 0);
    const cramer::ExactSolution exact = cramer::solveExactly(typed);
    ASSERT_TRUE(exact.known);
    EXPECT_EQ(text(exact.x.nearest), "-1");  // 1x + 2y = 3, 4x + 5y = 6
    EXPECT_EQ(text(exact.y.nearest), "2");
}

// A double's exact value, d = m·2^e, as a decimal: m·5^-e·10^e for e < 0.
BigDecimal exactValueOf(double value) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    BigDecimal exact;
    exact.negative = std::signbit(value);
    exact.magnitude = BigNatural(mantissa);
    if (exponent >= 0) {
        exact.magnitude.shiftLeft(static_cast<unsigned>(exponent));
    } else {
        for (int fives = -exponent; fives > 0; fives -= 13) {
            exact.magnitude.multiplyBy(
                fives >= 13 ? 1220703125U : static_cast<std::uint64_t>(std::pow(5, fives)));
        }
        exact.exponent = exponent;
    }
    return exact;
}

// One rule: a double's exact value, rounded exactly to six digits and
// written as exact values are, reads as writeNumber writes the double.
TEST(SixDigitNotation, ExactValuesReadAsWriteNumberWritesThem) {
    std::mt19937_64 random(33);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (i % 3 == 0) {
            value = static_cast<double>(static_cast<std::int64_t>(random() % 4000001) - 2000000) /
                    std::pow(10.0, static_cast<double>(random() % 12));
        }
        if (!std::isfinite(value) || value == 0.0 || std::fabs(value) < 0x1p-1022) {
            continue;
        }
        RoundedQuotient q;
        ASSERT_TRUE(cramer::roundQuotient(exactValueOf(value), bigDecimal(false, 1, 0), q));
        ASSERT_EQ(text(q.nearest), std::string(cramer::NumberText(value).view()))
            << "bits " << bits;
    }
}

}  // namespace

}  // namespace exact_solution_test
