#pragma once

#include "solver/difference_bound.hpp"

namespace cramer {

// Whether x̂ = fl(n̂ / d̂), the quotient of a computed numerator n̂ by a
// computed determinant d̂, each of whose distance from the exact value of
// the numbers typed is bounded, shows the six digits of the exact
// quotient: when the numerator is exactly 0, only a computed 0 does; else
// x̂ must be a normal double, the two relative bounds must add up to at
// most vouchedError, and every value within the interval they give around
// x̂ must round to the six digits that x̂ shows.
bool quotientVouchedFor(const DifferenceBound& numerator, double computedNumerator,
                        const DifferenceBound& determinant, double quotient);

// The relative error of x̂ that the bound is made for, and why. The exact x
// is n / d with |n − n̂| <= ρn|n̂| and |d − d̂| <= ρd|d̂|, so with u = 2^-53
// (x̂ in the normal range)
//   |x̂ − x| <= r|x|,  r = (1 + u)(1 + ρd) / (1 − ρn) − 1 < 4.0001e-7
// when ρ = ρn + ρd <= 4e-7, and then |x − x̂| <= r / (1 − r) |x̂|, where
//   r / (1 − r) <= (ρ + u)(1 + u) / ((1 − 4e-7)(1 − 4.0001e-7))
//               <= (ρ + u)(1 + 2^-20).
inline constexpr double vouchedError = 4e-7;

// Whether every value within (relativeError + 2^-51)(1 + 2^-20) |computed|
// of computed rounds to the six digits that computed shows. The 3u more
// than the u above cover the rounding of the interval's half-width and of
// its two ends.
bool roundsAlike(double computed, double relativeError);

}  // namespace cramer
