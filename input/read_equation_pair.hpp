#pragma once

#include <optional>

#include "input/equation_pair.hpp"
#include "input/number_scanner.hpp"

namespace cramer {

// The first coefficient that could not be read, and why.
struct InputFailure {
    const char* name;
    ScanFailure reason;
};

struct EquationInput {
    EquationPair pair;
    std::optional<InputFailure> failure;
};

// Writes the six prompts and reads the six coefficients from standard
// input. After the first failed read nothing more is read or consumed: the
// remaining prompts still follow one another and their fields hold 0.
EquationInput readEquationPair();

}  // namespace cramer
