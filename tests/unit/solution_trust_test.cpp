// Whether the solution shown can be trusted, and why not: one row per cause
// that six short numbers can give.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "solver/cramer.hpp"
#include "solver/solution_trust.hpp"
#include "string_block_buffer.hpp"

namespace {

using cramer::SolutionCause;

TEST(SolutionTrust, Cause) {
    const struct {
        std::array<const char*, 6> typed;  // A K Y1 B Q Y2
        SolutionCause cause;
        const char* operation;  // for an operation out of range
        bool overflows;
        bool exact;  // the exact digits are given
        double x;    // when exact
        double y;
    } cases[] = {
        {{"1", "1", "2", "1", "-1", "0"}, SolutionCause::none, nullptr, false, true, 1, 1},
        {{"2", "3", "8", "1", "-1", "-1"}, SolutionCause::none, nullptr, false, true, 1, 2},
        {{"1", "2", "3", "2", "4", "7"}, SolutionCause::noSolution, nullptr, false, false, 0, 0},
        {{"1", "2", "3", "2", "4", "6"},
         SolutionCause::infinitelyManySolutions,
         nullptr,
         false,
         false,
         0,
         0},
        {{"1e200", "1", "1", "1", "1e200", "1"},
         SolutionCause::operationOutOfRange,
         "A*Q",
         true,
         true,
         1e-200,
         1e-200},
        {{"1e-200", "1", "1", "1", "1e-200", "1"},
         SolutionCause::operationOutOfRange,
         "A*Q",
         false,
         true,
         1,
         1},
        {{"1e200", "1e200", "1", "1e200", "1e200", "2"},
         SolutionCause::noSolution,
         "A*Q",
         true,
         false,
         0,
         0},  // 0 exactly, and the operation named beside it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.typed[0]) + " " + c.typed[1] + " " +
                                            c.typed[2] + " / " + c.typed[3] + " " + c.typed[4] +
                                            " " + c.typed[5]));
        cramer::EquationPair pair;
        cramer::TypedPair typed;
        const auto read = [&](std::size_t i, double cramer::EquationPair::*field,
                              cramer::TypedDecimal cramer::TypedPair::*held) {
            const cramer::ScannedNumber number = StringInput(c.typed[i]).scan();
            pair.*field = number.value;
            typed.*held = number.typed;
        };
        read(0, &cramer::EquationPair::A, &cramer::TypedPair::A);
        read(1, &cramer::EquationPair::K, &cramer::TypedPair::K);
        read(2, &cramer::EquationPair::Y1, &cramer::TypedPair::Y1);
        read(3, &cramer::EquationPair::B, &cramer::TypedPair::B);
        read(4, &cramer::EquationPair::Q, &cramer::TypedPair::Q);
        read(5, &cramer::EquationPair::Y2, &cramer::TypedPair::Y2);
        const cramer::SolutionCheck check =
            cramer::checkSolution(pair, typed, cramer::solveByCramer(pair));
        EXPECT_EQ(check.cause, c.cause);
        if (c.operation == nullptr) {
            EXPECT_EQ(check.range.operation, nullptr);
        } else {
            ASSERT_NE(check.range.operation, nullptr);
            EXPECT_STREQ(check.range.operation, c.operation);
            EXPECT_EQ(check.range.overflows, c.overflows);
        }
        ASSERT_EQ(check.exact.has_value(), c.exact);
        if (c.exact) {
            EXPECT_EQ(check.exact->x, cramer::sixDigitsOf(c.x));
            EXPECT_EQ(check.exact->y, cramer::sixDigitsOf(c.y));
        }
    }
}

}  // namespace
