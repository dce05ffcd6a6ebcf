#pragma once

#include "input/equation_pair.hpp"
#include "solver/cramer.hpp"

namespace cramer {

// The equations as entered, the determinant, the working for x and for y,
// and the result.
void printWorkedSolution(const EquationPair& pair, const CramerSolution& solution);

// Both equations again, then x and y substituted into each left-hand side,
// step by step, beside its right-hand side.
void printSubstitutionCheck(const EquationPair& pair, const CramerSolution& solution);

}  // namespace cramer
