// What rounding takes from a product and from a difference, to the last bit.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/error_free.hpp"

namespace {

TEST(ErrorFree, ProductError) {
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

TEST(ErrorFree, DifferenceError) {
    // 1 - 2^-60 rounds to 1: the 2^-60 is the error, with its sign.
    EXPECT_EQ(cramer::differenceError(1.0, 0x1p-60, 1.0), -0x1p-60);
    EXPECT_EQ(cramer::differenceError(0x1p-60, 1.0, -1.0), 0x1p-60);
    EXPECT_EQ(cramer::differenceError(3.0, 1.0, 2.0), 0.0);
}

}  // namespace
