#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace cramer {

// Why the x and y shown are not the exact solution of the numbers as
// typed, rounded to six significant digits: the first cause that holds,
// in the order of the table below.
enum class Cause {
    numberRunInto,              // a number ran into what follows it
    numberNotRead,              // a number could not be read
    noSolution,                 // the determinant is exactly 0, and the equations contradict
    infinitelyManySolutions,    // exactly 0, and they do not
    zeroDeterminant,            // exactly 0, which of the two not known, and shown as 0
    zeroTypedDeterminant,       // the same, and only rounding made it non-zero
    determinantRoundedToZero,   // not 0, and only rounding made it 0
    digitsWrong,                // x or y shown is not the exact value rounded
    operationOutOfRange,        // past the kept digits: an operation left the range
    determinantWithinRounding,  // past the kept digits: 0 or not, rounding cannot tell
    digitsNotVouched,           // past the kept digits: x or y may be wrong in a digit shown
    none,                       // x and y shown are the solution
};

struct CauseRow {
    Cause cause;
    int status;  // the exit status it gives
    // Its message, "cramer: " aside: "*" stands for what varies, "|"
    // parts the forms it takes.
    std::string_view message;
};

// Each cause once, in the order of the enumeration.
inline constexpr std::array<CauseRow, 12> causeTable{{
    {Cause::numberRunInto, 1, "* is followed by *"},
    {Cause::numberNotRead, 1, "cannot read *"},
    {Cause::noSolution, 2, "no solution: *"},
    {Cause::infinitelyManySolutions, 2, "infinitely many solutions: *"},
    {Cause::zeroDeterminant, 2, "no unique solution: the determinant is 0"},
    {Cause::zeroTypedDeterminant, 2,
     "no unique solution: the determinant of the numbers typed is 0"},
    {Cause::determinantRoundedToZero, 2,
     "the determinant is 0 only after rounding (the numbers typed give one that is not 0):"
     " the solution shown is not reliable*"},
    {Cause::digitsWrong, 2, "the digits of * shown are wrong*|* beyond the largest double*"},
    {Cause::operationOutOfRange, 2, "* a double: the solution shown is not reliable"},
    {Cause::determinantWithinRounding, 2,
     "the determinant is 0 within rounding: the solution shown is not reliable"},
    {Cause::digitsNotVouched, 2,
     "the digits of * cannot be vouched for: the solution shown is not reliable"},
    {Cause::none, 0, ""},
}};

constexpr bool inCauseOrder() {
    for (std::size_t i = 0; i < causeTable.size(); ++i) {
        if (static_cast<std::size_t>(causeTable[i].cause) != i) {
            return false;
        }
    }
    return static_cast<std::size_t>(Cause::none) + 1 == causeTable.size();
}
static_assert(inCauseOrder(), "causeTable holds each cause once, in the enumeration's order");

// A report that could not be written makes the status this, whatever the
// cause.
inline constexpr int writeFailedStatus = 1;

// The run's exit status.
constexpr int exitStatus(Cause cause, bool writeFailed) {
    return writeFailed ? writeFailedStatus : causeTable[static_cast<std::size_t>(cause)].status;
}

}  // namespace cramer
