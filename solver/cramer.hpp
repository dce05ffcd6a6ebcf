#pragma once

#include "input/equation_pair.hpp"

namespace cramer {

struct CramerSolution {
    // The six products, each rounded on its own.
    double aq = 0.0;    // A·Q
    double bk = 0.0;    // B·K
    double y1q = 0.0;   // Y1·Q
    double y2k = 0.0;   // Y2·K
    double ay2 = 0.0;   // A·Y2
    double by1 = 0.0;   // B·Y1
    double det = 0.0;   // A·Q − B·K
    double xNum = 0.0;  // Y1·Q − Y2·K
    double yNum = 0.0;  // A·Y2 − B·Y1
    double x = 0.0;     // xNum / det
    double y = 0.0;     // yNum / det
};

// Cramer's rule in double precision, each product and each difference
// rounded on its own. A zero determinant is not special: the quotients are
// what IEEE 754 division gives (infinities or NaN).
CramerSolution solveByCramer(const EquationPair& pair);

}  // namespace cramer
