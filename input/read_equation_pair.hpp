#pragma once

#include <cstddef>
#include <optional>

#include "input/coefficient_source.hpp"
#include "input/input_failure.hpp"
#include "input/typed_number.hpp"

namespace cramer {

struct EquationInput {
    TypedNumbers numbers;  // each number read, in its place
    std::optional<InputFailure> failure;
    // The place of the first number that could not be read, coefficientCount
    // when every one was read (a number run into what follows it was read).
    // From there on the numbers hold what a failed read leaves: 0, or for
    // that first number the largest double of its sign when it was too large.
    std::size_t unreadFrom = coefficientCount;
};

// Writes the six prompts and reads the six coefficients from the source.
// After the first failed read nothing more is read or consumed: the
// remaining prompts still follow one another and their numbers hold 0. A
// number whose reading met a failed read of standard input is a failed read
// too, whatever was scanned before the failure: it holds 0. A number run
// into what follows it is kept, and the reading goes on, as the stream's
// does; the failure given is the first. For its message, what was typed
// there is read on as far as the quote needs (readQuotedBytes), without
// taking it: the numbers read and what a regular file is given back do not
// change.
//
// What writes the prompt for the coefficient of a name ("A", "K", ...):
// the report's, given by the run's driver, so that the reading does not
// depend on the report.
using PromptWriter = void (*)(const char* name);

EquationInput readEquationPair(CoefficientSource source, PromptWriter writePrompt);

}  // namespace cramer
