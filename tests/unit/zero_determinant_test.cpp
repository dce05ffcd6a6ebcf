// What a determinant of exactly 0 means for the equations as typed: no
// solution or a line of them, which left side is 0, the factor between
// them, and the value an unknown keeps on the line.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "solver/exact_solution.hpp"
#include "solver/zero_determinant.hpp"
#include "typed_numbers.hpp"

namespace zero_determinant_test {

namespace {

using cramer::ZeroDeterminant;
using Shape = ZeroDeterminant::Shape;

TEST(ZeroDeterminant, Classified) {
    const struct {
        std::array<std::string, 6> typed;  // A K Y1 B Q Y2
        bool solvable;
        Shape shape;
        double factor;  // for a multiple; 0 for none
        bool factorExact;
        bool xFree;
        bool yFree;
        double value;  // for xFree or yFree
    } cases[] = {
        {{"0", "0", "0", "0", "0", "0"}, true, Shape::allZero, 0, true, false, false, 0},
        {{"0", "0", "1", "0", "0", "0"}, false, Shape::allZero, 0, true, false, false, 0},
        {{"0", "0", "0", "0", "0", "-1"}, false, Shape::allZero, 0, true, false, false, 0},
        {{"0", "0", "0", "1", "2", "3"}, true, Shape::firstZero, 0, true, false, false, 0},
        {{"0", "0", "5", "1", "2", "3"}, false, Shape::firstZero, 0, true, false, false, 0},
        {{"1", "2", "3", "0", "0", "0"}, true, Shape::secondZero, 0, true, false, false, 0},
        {{"1", "2", "3", "2", "4", "6"}, true, Shape::multiple, 2, true, false, false, 0},
        {{"1", "2", "3", "2", "4", "7"}, false, Shape::multiple, 2, true, false, false, 0},
        {{"1", "3", "1", "1", "3", "2"}, false, Shape::multiple, 1, true, false, false, 0},
        {{"3", "3", "1", "1", "1", "2"}, false, Shape::multiple, 1.0 / 3.0, false, false, false, 0},
        {{"0", "2", "4", "0", "4", "8"}, true, Shape::multiple, 2, true, true, false, 2},
        {{"1", "0", "3", "3", "0", "9"}, true, Shape::multiple, 3, true, false, true, 3},
        // the numerator of x is 0, that of y is not: still no solution
        {{"1", "0", "1", "2", "0", "3"}, false, Shape::multiple, 2, true, false, false, 0},
        {{"0", "0", "0", "0", "-4", "2"}, true, Shape::firstZero, 0, true, true, false, -0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed[0] + " " + c.typed[1] + " " + c.typed[2] +
                                            " / " + c.typed[3] + " " + c.typed[4] + " " +
                                            c.typed[5]));
        const cramer::TypedNumbers typed = typedNumbers(c.typed);
        const cramer::ExactSolution exact = cramer::solveExactly(typed);
        ASSERT_TRUE(exact.known);
        ASSERT_TRUE(exact.det.isZero());
        const ZeroDeterminant zero =
            cramer::classifyZeroDeterminant(typed, exact.xNum.isZero() && exact.yNum.isZero());
        EXPECT_EQ(zero.solvable, c.solvable);
        EXPECT_EQ(zero.shape, c.shape);
        if (c.shape == Shape::multiple) {
            EXPECT_EQ(zero.factor.nearest, cramer::sixDigitsOf(c.factor));
            EXPECT_EQ(zero.factor.exact, c.factorExact);
        }
        if (c.solvable && c.shape != Shape::allZero) {
            EXPECT_EQ(zero.xFree, c.xFree);
            EXPECT_EQ(zero.yFree, c.yFree);
            if (c.xFree || c.yFree) {
                EXPECT_EQ(zero.value.nearest, cramer::sixDigitsOf(c.value));
            }
        }
    }
}

// Beside a number not held, a quotient of it is about the quotient of its
// kept digits, never exact; a quotient of 0 by it is 0, exactly.
TEST(ZeroDeterminant, QuotientsOfNumbersNotHeld) {
    const std::string past = "1." + std::string(799, '0') + "1";  // 801 digits
    const std::string q = "2.5";
    {
        // 0·x + K·y = 1, 0·x + 2.5·y = 3: the factor 2.5 / K, about 2.5.
        const cramer::TypedNumbers typed = typedNumbers({"0", past, "1", "0", q, "3"});
        const ZeroDeterminant zero = cramer::classifyZeroDeterminant(typed, false);
        EXPECT_FALSE(zero.solvable);
        EXPECT_EQ(zero.shape, Shape::multiple);
        EXPECT_EQ(zero.factor.nearest, cramer::sixDigitsOf(2.5));
        EXPECT_FALSE(zero.factor.exact);
    }
    {
        // 0 = 0, then 0·x + 2.5·y = Y2, Y2 past the kept digits: every x,
        // with y about 0.4.
        const cramer::TypedNumbers typed = typedNumbers({"0", "0", "0", "0", q, past});
        const ZeroDeterminant zero = cramer::classifyZeroDeterminant(typed, true);
        EXPECT_TRUE(zero.solvable);
        EXPECT_EQ(zero.shape, Shape::firstZero);
        EXPECT_TRUE(zero.xFree);
        EXPECT_EQ(zero.value.nearest, cramer::sixDigitsOf(0.4));
        EXPECT_FALSE(zero.value.exact);
    }
    {
        // K·y = 0 and Q·y = 0: y = 0 exactly, whatever K.
        const cramer::TypedNumbers typed = typedNumbers({"0", past, "0", "0", q, "0"});
        const ZeroDeterminant zero = cramer::classifyZeroDeterminant(typed, true);
        EXPECT_TRUE(zero.xFree);
        EXPECT_TRUE(zero.value.nearest.isZero());
        EXPECT_TRUE(zero.value.exact);
    }
}

}  // namespace

}  // namespace zero_determinant_test
