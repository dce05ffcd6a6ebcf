#pragma once

#include <optional>

#include "input/equation_pair.hpp"
#include "input/number_scanner.hpp"

namespace cramer {

// The first coefficient that could not be read, and why: the scanner's
// reason, or the errno of a read of standard input that failed (0 if none).
struct InputFailure {
    const char* name;
    ScanFailure reason;
    int readError = 0;
};

struct EquationInput {
    EquationPair pair;
    std::optional<InputFailure> failure;
};

// Writes the six prompts and reads the six coefficients from standard
// input. After the first failed read nothing more is read or consumed: the
// remaining prompts still follow one another and their fields hold 0. A
// number whose reading met a failed read of standard input is a failed read
// too, whatever was scanned before the failure: it holds 0.
EquationInput readEquationPair();

}  // namespace cramer
