#pragma once

namespace cramer {

// A product of two doubles as the solver rounds it, and what the rounding
// took away. When exact, a·b = value + error exactly; otherwise error is 0
// and |a·b − value| is at most 2^-53 |value|, as for any rounding to
// nearest in the normal range.
struct RoundedProduct {
    double value;
    double error;
    bool exact;
};

// Dekker's product, with Veltkamp's split: plain double operations, so the
// same on every processor, as long as nothing is fused.
RoundedProduct roundedProduct(double a, double b);

// What rounding took from difference = a − b (Knuth's two-sum):
// a − b = difference + the result, exactly, for a finite difference.
double differenceError(double a, double b, double difference);

}  // namespace cramer
