#pragma once

#include "input/typed_decimal.hpp"

namespace cramer {

enum class ScanFailure { none, notANumber, noInput, tooLarge, tooSmall };

struct ScannedNumber {
    double value = 0.0;
    ScanFailure failure = ScanFailure::none;
    TypedDecimal typed;  // what was typed, for a number that was read
};

}  // namespace cramer
