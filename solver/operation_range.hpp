#pragma once

#include "input/equation_pair.hpp"
#include "solver/cramer.hpp"

namespace cramer {

// The first operation on the way to x and y that left the range of a
// double, if any: an infinity from finite operands, or a product of
// non-zero operands below the smallest normal double.
struct RangeFault {
    const char* operation = nullptr;  // "A*Q", "A*Q - B*K", ...; null for none
    bool overflows = false;           // else it underflows
};

// Looks at the six products A·Q, B·K, Y1·Q, Y2·K, A·Y2, B·Y1 in that
// order, then at the differences det, xNum and yNum: of them, those on
// the way to x (det and xNum, with their products) when toX, and to y
// (det and yNum) when toY. Decided from the values alone, the solution's
// own products and differences, so it is the same on every platform.
RangeFault checkOperations(const EquationPair& pair, const CramerSolution& solution,
                           bool toX = true, bool toY = true);

}  // namespace cramer
