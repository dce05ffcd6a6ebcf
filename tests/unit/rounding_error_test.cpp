// What rounding takes from a product and from a difference, to the last bit.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/rounding_error.hpp"

namespace rounding_error_test {

namespace {

TEST(RoundingError, ProductError) {
    // (1 + 2^-27)^2 = 1 + 2^-26 + 2^-54: the 2^-54 is what rounding takes.
    // A fused multiply-add anywhere in the product keeps it and gives 0.
    const double a = 1.0 + 0x1p-27;
    const cramer::RoundedProduct square = cramer::roundedProduct(a, a);
    EXPECT_EQ(square.value, 1.0 + 0x1p-26);
    EXPECT_EQ(square.error, 0x1p-54);
    EXPECT_TRUE(square.exact);

    const cramer::RoundedProduct tenth = cramer::roundedProduct(0.1, 3.0);
    EXPECT_EQ(tenth.value, 0.30000000000000004);
    EXPECT_EQ(tenth.error, -0x1p-55);  // 3 times 0.1's double, less its rounding
    EXPECT_TRUE(tenth.exact);

    // Where the split would overflow, or the error fall below the normal
    // range, only a bound is known.
    EXPECT_FALSE(cramer::roundedProduct(0x1p1000, 0.5).exact);
    EXPECT_FALSE(cramer::roundedProduct(0x1p-500, 0x1p-470).exact);
    EXPECT_TRUE(cramer::roundedProduct(0.0, 0x1p-1000).exact);
}

// Each edge of the range where the error is exact, a product just inside
// it (its error known to the last bit) and one just outside (a bound only).
TEST(RoundingError, EdgesOfTheExactRange) {
    const double belowEdge = std::nextafter(0x1p995, 0.0);  // 2^995 (1 - 2^-53)
    const double justAboveOne = 1.0 + 0x1p-52;
    const double nearlyOne = 1.0 + 0x1p-27;
    const struct {
        const char* what;
        double a;
        double b;
        bool exact;
        double value;
        double error;
    } cases[] = {
        // 2^995 (1 - 2^-53)(1 + 2^-52) = 2^995 (1 + 2^-53 - 2^-105): just
        // below the midpoint, so it rounds down to 2^995.
        {"a below 2^995", belowEdge, justAboveOne, true, 0x1p995, 0x1p942 - 0x1p890},
        {"b below 2^995", justAboveOne, belowEdge, true, 0x1p995, 0x1p942 - 0x1p890},
        {"a at 2^995", 0x1p995, 0x1p-100, false, 0x1p895, 0.0},
        {"b at 2^995", 0x1p-100, 0x1p995, false, 0x1p895, 0.0},
        // (1 + 2^-27)^2 = 1 + 2^-26 + 2^-54, scaled: the 2^-54 is the error.
        {"a product below 2^1020", 0x1p510 * nearlyOne, 0x1p509 * nearlyOne, true,
         0x1p1019 * (1.0 + 0x1p-26), 0x1p965},
        {"a product at 2^1020", 0x1p510 * nearlyOne, 0x1p510 * nearlyOne, false,
         0x1p1020 * (1.0 + 0x1p-26), 0.0},
        {"a product at 2^-960", 0x1p-480 * nearlyOne, 0x1p-480 * nearlyOne, true,
         0x1p-960 * (1.0 + 0x1p-26), 0x1p-1014},
        {"a product below 2^-960", 0x1p-481 * nearlyOne, 0x1p-480 * nearlyOne, false,
         0x1p-961 * (1.0 + 0x1p-26), 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const cramer::RoundedProduct product = cramer::roundedProduct(c.a, c.b);
        EXPECT_EQ(product.exact, c.exact);
        EXPECT_EQ(product.value, c.value);
        EXPECT_EQ(product.error, c.error);
    }
}

TEST(RoundingError, DifferenceError) {
    // 1 - 2^-60 rounds to 1: the 2^-60 is the error, with its sign.
    EXPECT_EQ(cramer::differenceError(1.0, 0x1p-60, 1.0), -0x1p-60);
    EXPECT_EQ(cramer::differenceError(0x1p-60, 1.0, -1.0), 0x1p-60);
    EXPECT_EQ(cramer::differenceError(3.0, 1.0, 2.0), 0.0);
}

}  // namespace

}  // namespace rounding_error_test
