// When a quotient of two differences, each with a bound on its rounding,
// is vouched for: at the edge of each part of the rule.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "solver/quotient_vouching.hpp"

namespace quotient_vouching_test {

namespace {

using cramer::DifferenceBound;
using cramer::Zero;

TEST(QuotientVouching, AtTheEdgeOfEachPart) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // The largest double below 1.234565, halfway between 1.23456 and
    // 1.23457 (from Python's fractions): within 2^-52 of it.
    constexpr double belowHalfway = 0x1.3c0c73abc9470p+0;
    // Below it by (1e-7 + 2^-51)(1 + 2^-21) of itself, and by the same with
    // 2^-19: inside and outside the margin that a bound of 1e-7 gets.
    constexpr double insideMargin = 0x1.3c0c71998b5e5p+0;
    constexpr double outsideMargin = 0x1.3c0c71998b2cap+0;
    const struct {
        const char* what;
        double numeratorError;
        Zero numeratorZero;
        double computedNumerator;
        double determinantError;
        double quotient;
        bool vouched;
    } cases[] = {
        {"well inside", 1e-12, Zero::no, 1.5, 1e-12, 1.5, true},
        {"an exact 0 computed as 0", infinity, Zero::yes, 0.0, 1e-12, 0.0, true},
        {"an exact 0 computed as -0", infinity, Zero::yes, -0.0, 1e-12, -0.0, true},
        {"an exact 0 computed as not 0", 1e-12, Zero::yes, 1e-300, 1e-12, 1e-300, false},
        {"a computed 0 not known to be", infinity, Zero::unknown, 0.0, 1e-12, 0.0, false},
        // The two bounds add up: each below 4e-7, both above it.
        {"the bounds' sum at 4e-7", 2e-7, Zero::no, 1.5, 2e-7, 1.5, true},
        {"the bounds' sum past 4e-7", 2.0000001e-7, Zero::no, 1.5, 2e-7, 1.5, false},
        {"each bound below 4e-7", 3e-7, Zero::no, 1.5, 3e-7, 1.5, false},
        // The division's own rounding: with exact differences, a quotient a
        // unit below a halfway point may stand for one above it.
        {"the division's rounding", 0.0, Zero::no, 1.0, 0.0, belowHalfway, false},
        {"the bound's own rounding", 6e-8, Zero::no, 1.0, 4e-8, insideMargin, false},
        {"clear of the margin", 6e-8, Zero::no, 1.0, 4e-8, outsideMargin, true},
        // Outside the normal range the division rounds by more than 2^-53.
        {"the smallest normal double", 1e-12, Zero::no, 1.0, 1e-12, 0x1p-1022, true},
        {"a subnormal quotient", 1e-12, Zero::no, 1.0, 1e-12, 1e-310, false},
        {"0 from a numerator not 0", 1e-12, Zero::no, 1e-300, 1e-12, 0.0, false},
        {"an infinite quotient", 1e-12, Zero::no, 1e300, 1e-12, infinity, false},
        {"a NaN", 1e-12, Zero::no, 1.0, 1e-12, std::nan(""), false},
        {"the largest double", 1e-12, Zero::no, 1.0, 1e-12, std::numeric_limits<double>::max(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cramer::quotientVouchedFor(
                      DifferenceBound{c.numeratorError, c.numeratorZero}, c.computedNumerator,
                      DifferenceBound{c.determinantError, Zero::no}, c.quotient),
                  c.vouched);
    }
}

}  // namespace

}  // namespace quotient_vouching_test
