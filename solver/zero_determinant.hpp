#pragma once

#include "input/typed_number.hpp"
#include "solver/exact_solution.hpp"

namespace cramer {

// What a determinant of exactly 0 means for the equations as typed.
struct ZeroDeterminant {
    bool solvable = false;  // infinitely many solutions; else none at all

    // Which left sides are 0: both (every coefficient 0), one of them, or
    // neither, when the second is a multiple of the first.
    enum class Shape { allZero, firstZero, secondZero, multiple };
    Shape shape = Shape::multiple;

    // For a multiple: the second left side is the first times this.
    RoundedQuotient factor;

    // For infinitely many, unless every coefficient is 0: the solutions
    // fill the line of the first equation, or of the second when the
    // first's left side is 0. When one of that line's coefficients is 0,
    // the value the other unknown then has.
    bool xFree = false;  // the line's x coefficient is 0: y = value, x any
    bool yFree = false;  // its y coefficient is 0: x = value, y any
    RoundedQuotient value;
};

// For numbers typed whose determinant is exactly 0, given whether both
// numerators, Y1·Q − Y2·K and A·Y2 − B·Y1, are exactly 0 (which decides
// unless every coefficient is 0). A quotient of a number not held is
// never exact: the kept digits give it.
ZeroDeterminant classifyZeroDeterminant(const TypedNumbers& numbers, bool numeratorsZero);

}  // namespace cramer
