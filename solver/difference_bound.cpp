#include "solver/difference_bound.hpp"

#include <cmath>
#include <limits>

#include "solver/rounding_error.hpp"

namespace cramer {
namespace {

constexpr double unitRoundoff = 0x1p-53;

}  // namespace

// The C library reads a number to the double nearest it, so the two differ
// by at most half a unit in the last place of the double: 2^-53 of it.
Operand::Operand(double number, const ExactDecimal& exact)
    : value(number), decimal(exact), conversionError(exactInBinary(exact) ? 0.0 : unitRoundoff) {}

DifferenceBound boundDifference(const Operand& a, const Operand& b, const Operand& c,
                                const Operand& d, double computed) {
    const RoundedProduct first = roundedProduct(a.value, b.value);
    const RoundedProduct second = roundedProduct(c.value, d.value);
    // (Where it is not known, a number is not held, and its double is
    // taken to differ from it: the doubles cannot decide it either.)
    const Zero zero = differenceIsZero(a.decimal, b.decimal, c.decimal, d.decimal);
    const double firstConversion = a.conversionError + b.conversionError;
    const double secondConversion = c.conversionError + d.conversionError;

    // With ab the exact product of the typed a and b, âb̂ that of their
    // doubles and p̂ its rounding:
    //   exact − computed = (ab − âb̂) − (cd − ĉd̂)          the conversions
    //                    + (âb̂ − p̂1) − (ĉd̂ − p̂2)          the two products
    //                    + (p̂1 − p̂2 − computed)            the difference
    // |ab − âb̂| <= (δa + δb + δa·δb)|âb̂|, with |âb̂| <= (1 + 2^-53)|p̂1|; the
    // products' errors are exact (or at most 2^-53 |p̂|), and so is the
    // difference's. The second-order terms and the rounding of the few
    // operations below, each at most 2^-53 of its result, are covered many
    // times over by the factor 1 + 2^-40; any underflow in them, at most
    // 2^-1075 an operation, by the 2^-1070 added.
    const double subtraction = differenceError(first.value, second.value, computed);
    const double products = std::fabs(first.error - second.error) +
                            (first.exact ? 0.0 : unitRoundoff * std::fabs(first.value)) +
                            (second.exact ? 0.0 : unitRoundoff * std::fabs(second.value));
    const double conversions =
        firstConversion * std::fabs(first.value) + secondConversion * std::fabs(second.value);
    const double radius =
        (conversions + products + std::fabs(subtraction)) * (1.0 + 0x1p-40) + 0x1p-1070;
    const double relativeError =
        computed == 0.0 ? std::numeric_limits<double>::infinity() : radius / std::fabs(computed);
    return {relativeError, zero};
}

}  // namespace cramer
