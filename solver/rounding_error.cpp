#include "solver/rounding_error.hpp"

#include <cmath>

namespace cramer {
namespace {

// a = high + low exactly, each of them with at most 26 significant bits.
struct Split {
    double high;
    double low;
};

Split split(double a) {
    constexpr double factor = 134217729.0;  // 2^27 + 1
    const double scaled = factor * a;
    const double high = scaled - (scaled - a);
    return {high, a - high};
}

}  // namespace

RoundedProduct roundedProduct(double a, double b) {
    const double value = a * b;
    // The error is exact only away from both ends of the range: the split
    // must not overflow (|a|, |b| < 2^995), the partial products must not
    // either, and the error, some 2^-53 of the product, must not fall below
    // the normal range.
    const bool inRange = std::fabs(a) < 0x1p995 && std::fabs(b) < 0x1p995 &&
                         std::fabs(value) < 0x1p1020 &&
                         (value == 0.0 || std::fabs(value) >= 0x1p-960);
    if (!inRange) {
        return {value, 0.0, false};
    }
    const Split x = split(a);
    const Split y = split(b);
    const double error =
        x.low * y.low - (((value - x.high * y.high) - x.low * y.high) - x.high * y.low);
    return {value, error, true};
}

double differenceError(double a, double b, double difference) {
    // Knuth's two-sum of a and -b, whose sum was rounded to difference.
    const double bVirtual = difference - a;  // the -b that the difference took in
    const double aVirtual = difference - bVirtual;
    return (a - aVirtual) - (b + bVirtual);
}

}  // namespace cramer
