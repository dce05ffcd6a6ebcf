#pragma once

#include "input/exact_decimal.hpp"

namespace cramer {

enum class ScanFailure { none, notANumber, noInput, tooLarge, tooSmall };

struct ScannedNumber {
    double value = 0.0;
    ScanFailure failure = ScanFailure::none;
    ExactDecimal decimal;  // the exact decimal, for a number that was read
};

}  // namespace cramer
