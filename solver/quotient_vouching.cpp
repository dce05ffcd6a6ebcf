#include "solver/quotient_vouching.hpp"

#include <cmath>
#include <limits>

#include "numeric/six_digits.hpp"

namespace cramer {

// Rounding to six digits keeps order, so the two ends of the interval
// decide.
bool roundsAlike(double computed, double relativeError) {
    const double halfWidth = std::fabs(computed) * ((relativeError + 0x1p-51) * (1.0 + 0x1p-20));
    const double low = computed - halfWidth;
    const double high = computed + halfWidth;
    if (!std::isfinite(low) || !std::isfinite(high)) {
        return false;
    }
    const SixDigits shown = sixDigitsOf(computed);
    return sixDigitsOf(low) == shown && sixDigitsOf(high) == shown;
}

bool quotientVouchedFor(const DifferenceBound& numerator, double computedNumerator,
                        const DifferenceBound& determinant, double quotient) {
    if (numerator.zero == Zero::yes) {
        return computedNumerator == 0.0;  // then the quotient is 0 or -0
    }
    // Below the normal range (or infinite, or NaN) the division's own
    // rounding is not within 2^-53 of it.
    if (!(std::fabs(quotient) >= std::numeric_limits<double>::min()) || !std::isfinite(quotient)) {
        return false;
    }
    const double relativeError = numerator.relativeError + determinant.relativeError;
    return relativeError <= vouchedError && roundsAlike(quotient, relativeError);
}

}  // namespace cramer
