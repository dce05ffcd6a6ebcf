// A double rounded to six significant digits, and the next six-digit value
// away from zero.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "numeric/six_digits.hpp"

namespace six_digits_test {

namespace {

using cramer::SixDigits;

TEST(SixDigits, OfADouble) {
    const struct {
        double value;
        // Sign, six digits as one integer, and the power of ten of the first digit: -2.5 is {true,
        // 250000, 0}, and 123456.0 has exponent 5.
        SixDigits rounded;
    } cases[] = {
        {0.0, {false, 0, 0}},
        {-0.0, {true, 0, 0}},
        {1.0, {false, 100000, 0}},
        {-2.5, {true, 250000, 0}},
        {123456.0, {false, 123456, 5}},
        {1234565.0, {false, 123456, 6}},  // a tie, to even
        {1234575.0, {false, 123458, 6}},
        {0.1234565, {false, 123456, -1}},  // below the tie in binary: down
        {999999.5, {false, 100000, 6}},    // carries into the next exponent
        {1e-5, {false, 100000, -5}},
        {1.0 / 3.0, {false, 333333, -1}},
        {std::numeric_limits<double>::max(), {false, 179769, 308}},
        {std::numeric_limits<double>::denorm_min(), {false, 494066, -324}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const SixDigits got = cramer::sixDigitsOf(c.value);
        // Compared for zeros too, since -0.0 must keep its sign although it equals 0.0 as a
        // double.
        EXPECT_EQ(got.negative, c.rounded.negative);
        EXPECT_EQ(got.digits, c.rounded.digits);
        // A zero has no leading digit to fix an exponent, so its exponent is left unchecked.
        if (!c.rounded.isZero()) {
            EXPECT_EQ(got.exponent, c.rounded.exponent);
        }
    }
}

// The step adds one to the digits and keeps the sign, so a negative value gets smaller. From
// 999999 it carries: 9.99999e7 goes to 1.00000e8, and exponent -400 to -399, both beyond a
// double's range.
TEST(SixDigits, AwayFromZero) {
    const struct {
        SixDigits value;
        SixDigits next;
    } cases[] = {
        {{false, 100000, 0}, {false, 100001, 0}},
        {{true, 123456, -3}, {true, 123457, -3}},
        {{false, 999999, 7}, {false, 100000, 8}},
        {{true, 999999, -400}, {true, 100000, -399}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.digits);
        EXPECT_EQ(c.value.awayFromZero(), c.next);
        EXPECT_EQ(c.value.awayFromZero().exponent, c.next.exponent);
    }
}

}  // namespace

}  // namespace six_digits_test
