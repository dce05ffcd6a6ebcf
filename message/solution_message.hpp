#pragma once

#include "input/read_equation_pair.hpp"
#include "message/message_line.hpp"
#include "solver/cramer.hpp"

namespace cramer {

// What is wrong with the solution shown (the status-2 sentence), said on
// the line; false for nothing.
bool describeSolution(MessageLine& line, const EquationInput& input,
                      const CramerSolution& solution);

}  // namespace cramer
