#pragma once

namespace cramer {

// The six coefficients of A·x + K·y = Y1 and B·x + Q·y = Y2, in the order
// they are asked for.
struct EquationPair {
    double A = 0.0;
    double K = 0.0;
    double Y1 = 0.0;
    double B = 0.0;
    double Q = 0.0;
    double Y2 = 0.0;
};

}  // namespace cramer
