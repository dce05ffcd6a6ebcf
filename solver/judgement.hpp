#pragma once

#include "input/read_equation_pair.hpp"
#include "solver/cramer.hpp"
#include "solver/solution_trust.hpp"

namespace cramer {

// The verdict on a run: a number that could not be read, or ran into what
// follows it, is the first cause; else whether the solution can be
// trusted (checkSolution).
Verdict judgeRun(const EquationInput& input, const CramerSolution& solution);

}  // namespace cramer
