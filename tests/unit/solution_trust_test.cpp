// Whether the solution shown can be trusted, and why not: one row per cause,
// where every number is held and where one is past the kept digits.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "solver/cramer.hpp"
#include "solver/solution_trust.hpp"
#include "typed_numbers.hpp"

namespace solution_trust_test {

namespace {

using cramer::Cause;

const std::string past = "1." + std::string(799, '0') + "1";   // 801 digits: not held
const std::string fiveSixths = "0.8" + std::string(999, '3');  // 5/6 to 1000 digits

TEST(SolutionTrust, Cause) {
    const struct {
        std::array<std::string, 6> typed;  // A K Y1 B Q Y2
        Cause cause;
        const char* operation;  // an operation out of range named, if any
        bool overflows;
        const char* doubtful;  // which of x and y are wrong or not vouched for
        const char* beyond;    // which of them are beyond the largest double
        bool exact;            // the exact digits are given
        double x;              // when exact
        double y;
    } cases[] = {
        {{"1", "1", "2", "1", "-1", "0"}, Cause::none, nullptr, false, "", "", true, 1, 1},
        {{"2", "3", "8", "1", "-1", "-1"}, Cause::none, nullptr, false, "", "", true, 1, 2},
        {{"1", "2", "3", "2", "4", "7"}, Cause::noSolution, nullptr, false, "", "", false, 0, 0},
        {{"1", "2", "3", "2", "4", "6"},
         Cause::infinitelyManySolutions,
         nullptr,
         false,
         "",
         "",
         false,
         0,
         0},
        // 0 exactly, and the operation named beside it.
        {{"1e200", "1e200", "1", "1e200", "1e200", "2"},
         Cause::noSolution,
         "A*Q",
         true,
         "",
         "",
         false,
         0,
         0},
        // Held: the digits shown decide, whatever left the range on the way.
        {{"1e-200", "1", "1", "1", "1e-200", "1"}, Cause::none, nullptr, false, "", "", true, 1, 1},
        {{"1e300", "0", "1e-10", "0", "1", "1"},
         Cause::none,
         nullptr,
         false,
         "",
         "",
         true,
         1e-310,
         1},
        {{"1e200", "1", "0", "1", "1e200", "0"}, Cause::none, nullptr, false, "", "", true, 0, 0},
        {{"1e200", "1", "1", "1", "1e200", "1"},
         Cause::digitsWrong,
         "A*Q",
         true,
         "xy",
         "",
         true,
         1e-200,
         1e-200},
        // Only y is wrong (exactly 0, shown as not), and only what is on
        // its way is named: Y2*K underflows on the way to x, which is right.
        {{"0.1", "2.3e-308", "0.03", "3", "0.4", "0.9"},
         Cause::digitsWrong,
         nullptr,
         false,
         "y",
         "",
         true,
         0,
         0},
        {{"1e300", "0", "1e-20", "0", "1", "1"},
         Cause::digitsWrong,
         nullptr,
         false,
         "x",
         "",
         true,
         1e-320,
         1},
        {{"1e-200", "0", "1e200", "0", "1", "1"},
         Cause::digitsWrong,
         nullptr,
         false,
         "x",
         "x",
         true,
         0,
         1},
        {{"1", "1", "1", "1", "1.0000000000000001", "1"},
         Cause::determinantRoundedToZero,
         nullptr,
         false,
         "",
         "",
         true,
         1,
         0},
        // Past the kept digits: the kept digits decide a determinant of 0
        // where they can, and the bound vouches for x and y.
        {{"0", past, "1", "0", "2.5", "3"}, Cause::noSolution, nullptr, false, "", "", false, 0, 0},
        {{"0", fiveSixths, "1", "0", "2.5", "3"},
         Cause::zeroDeterminant,
         nullptr,
         false,
         "",
         "",
         false,
         0,
         0},
        {{"0", "0", "0", past, "2", "3"},
         Cause::infinitelyManySolutions,
         nullptr,
         false,
         "",
         "",
         false,
         0,
         0},
        {{past, "1", "1", "1", "1", "1"},
         Cause::determinantRoundedToZero,
         nullptr,
         false,
         "",
         "",
         false,
         0,
         0},
        {{past, "3", "8", "1", "-1", "-1"}, Cause::none, nullptr, false, "", "", false, 0, 0},
        {{past, "1e200", "1", "1e200", "1e200", "1"},
         Cause::operationOutOfRange,
         "B*K",
         true,
         "",
         "",
         false,
         0,
         0},
        // x = 1e-310: below the normal range, where no bound is made.
        {{"1e300", "0", past + "e-10", "0", "1", "1"},
         Cause::digitsNotVouched,
         nullptr,
         false,
         "x",
         "",
         false,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            testing::PrintToString((c.typed[0] + " " + c.typed[1] + " " + c.typed[2] + " / " +
                                    c.typed[3] + " " + c.typed[4] + " " + c.typed[5])
                                       .substr(0, 120)));
        const cramer::TypedNumbers numbers = typedNumbers(c.typed);
        const cramer::Verdict check =
            cramer::checkSolution(numbers, cramer::solveByCramer(cramer::EquationPair(numbers)));
        EXPECT_EQ(check.cause, c.cause);
        if (c.operation == nullptr) {
            EXPECT_EQ(check.range.operation, nullptr);
        } else {
            ASSERT_NE(check.range.operation, nullptr);
            EXPECT_STREQ(check.range.operation, c.operation);
            EXPECT_EQ(check.range.overflows, c.overflows);
        }
        const std::string doubtful = c.doubtful;
        const std::string beyond = c.beyond;
        EXPECT_EQ(check.xDoubtful, doubtful.find('x') != std::string::npos);
        EXPECT_EQ(check.yDoubtful, doubtful.find('y') != std::string::npos);
        EXPECT_EQ(check.xBeyond, beyond.find('x') != std::string::npos);
        EXPECT_EQ(check.yBeyond, beyond.find('y') != std::string::npos);
        ASSERT_EQ(check.exact.has_value(), c.exact);
        if (c.exact && c.cause != Cause::digitsWrong) {
            EXPECT_EQ(check.exact->x, cramer::sixDigitsOf(c.x));
            EXPECT_EQ(check.exact->y, cramer::sixDigitsOf(c.y));
        }
    }
}

}  // namespace

}  // namespace solution_trust_test
