#pragma once

#include "input/equation_pair.hpp"
#include "solver/cramer.hpp"

namespace cramer {

// Whether the solution shown can be trusted: it can only if nothing on the
// way to it left the range of a double. The first cause that holds, in
// this order, is the one given.
enum class SolutionRange {
    reliable,
    operationOverflows,   // an operation gave an infinity from finite operands
    operationUnderflows,  // a product of non-zero operands fell below the smallest normal double
    zeroDeterminant,
    outOfRange,  // x or y infinite, NaN, or below the smallest normal double
};

struct RangeCheck {
    SolutionRange range = SolutionRange::reliable;
    const char* operation = nullptr;  // "A*Q", "A*Q - B*K", ... for the first two
};

// Looks at the six products A·Q, B·K, Y1·Q, Y2·K, A·Y2, B·Y1 in that
// order, then at the differences det, xNum and yNum, then at det, then at
// x and y. Decided from the values alone, recomputed exactly as
// solveByCramer computes them, so it is the same on every platform.
RangeCheck checkRange(const EquationPair& pair, const CramerSolution& solution);

}  // namespace cramer
