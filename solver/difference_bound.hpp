#pragma once

#include "input/exact_decimal.hpp"
#include "solver/exact_zero.hpp"

namespace cramer {

// One coefficient as an operand: the double that the solver works with and the number
// that was typed, with how far apart the two can be.
struct Operand {
    Operand(double number, const ExactDecimal& exact);

    double value;
    const ExactDecimal& decimal;  // outlives the operand
    double conversionError;       // |decimal − value| <= conversionError · |value|
};

// What is known of one difference a·b − c·d of the numbers as typed, beside
// the computed difference fl(fl(a·b) − fl(c·d)) of their doubles.
struct DifferenceBound {
    // |exact − computed| <= relativeError · |computed|: infinite for a
    // computed 0 (unless known exact, in which case zero says so).
    double relativeError;
    Zero zero;  // whether the exact difference is 0
};

DifferenceBound boundDifference(const Operand& a, const Operand& b, const Operand& c,
                                const Operand& d, double computed);

}  // namespace cramer
