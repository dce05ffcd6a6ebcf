#pragma once

#include "input/typed_number.hpp"
#include "message/message_line.hpp"
#include "solver/solution_trust.hpp"

namespace cramer {

// What the verdict finds wrong with the solution shown, said on the line:
// for a cause of checkSolution, not none.
void describeSolution(MessageLine& line, const TypedNumbers& numbers, const Verdict& verdict);

}  // namespace cramer
