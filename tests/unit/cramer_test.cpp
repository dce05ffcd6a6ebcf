#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "solver/cramer.hpp"

namespace cramer_test {

namespace {

using cramer::CramerSolution;
using Doubles = std::array<double, 6>;  // A K Y1 B Q Y2

CramerSolution solve(const Doubles& values) {
    cramer::TypedNumbers numbers;
    for (std::size_t i = 0; i < values.size(); ++i) {
        numbers.all[i].value = values[i];
    }
    return cramer::solveByCramer(cramer::EquationPair(numbers));
}

constexpr double inf = std::numeric_limits<double>::infinity();

void expectSame(double actual, double expected, const char* what) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " is " << actual;
    } else {
        EXPECT_EQ(actual, expected) << what;
    }
}

TEST(SolveByCramer, SolutionsTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Doubles pair;
        CramerSolution expected;
    } cases[] = {
        // A·Q, B·K, Y1·Q, Y2·K, A·Y2, B·Y1, then det, xNum, yNum, x, y.
        {{1, 1, 1, 1, -2, 0}, {-2, 1, -2, 0, 0, 1, -3, -2, -1, 2.0 / 3.0, 1.0 / 3.0}},
        {{2, 3, 8, 1, -1, -1}, {-2, 3, -8, -3, -2, 8, -5, -5, -10, 1, 2}},
        // A zero determinant is divided by like any other.
        {{1, 2, 3, 2, 4, 5}, {4, 4, 12, 10, 5, 6, 0, 2, -1, inf, -inf}},
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, nan, nan}},
        // Products that overflow a double: inf - inf.
        {{1e200, 1e200, 1, 1e200, 1e200, 1},
         {inf, inf, 1e200, 1e200, 1e200, 1e200, nan, 0, 0, nan, nan}},
    };
    for (const auto& c : cases) {
        const CramerSolution s = solve(c.pair);
        expectSame(s.aq, c.expected.aq, "A*Q");
        expectSame(s.bk, c.expected.bk, "B*K");
        expectSame(s.y1q, c.expected.y1q, "Y1*Q");
        expectSame(s.y2k, c.expected.y2k, "Y2*K");
        expectSame(s.ay2, c.expected.ay2, "A*Y2");
        expectSame(s.by1, c.expected.by1, "B*Y1");
        expectSame(s.det, c.expected.det, "det");
        expectSame(s.xNum, c.expected.xNum, "xNum");
        expectSame(s.yNum, c.expected.yNum, "yNum");
        expectSame(s.x, c.expected.x, "x");
        expectSame(s.y, c.expected.y, "y");
    }
}

// A·Q = 1 + 2^-26 + 2^-54 rounds to 1 + 2^-26 = B·K, so det is exactly 0.
// A fused multiply-add keeps the 2^-54 and makes det 2^-54: this fails
// whenever the arithmetic is contracted.
TEST(SolveByCramer, RoundsEachProductOnItsOwn) {
    const double a = 1.0 + std::ldexp(1.0, -27);
    const double b = 1.0 + std::ldexp(1.0, -26);
    const CramerSolution s = solve({a, 1.0, 1.0, b, a, 1.0});
    EXPECT_EQ(s.det, 0.0);
    EXPECT_EQ(s.xNum, a - 1.0);
    EXPECT_EQ(s.x, inf);
}

}  // namespace

}  // namespace cramer_test
