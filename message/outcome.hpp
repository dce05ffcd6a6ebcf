#pragma once

#include <iosfwd>

#include "input/read_equation_pair.hpp"
#include "solver/solution_trust.hpp"

namespace cramer {

// Says on the error stream what is wrong with the run: one "cramer: ..."
// line for the verdict's cause, none when there is none; and a line of its
// own for a report that could not be written (writeError is the errno of
// the failed write, 0 for none).
void writeOutcome(std::ostream& errors, const EquationInput& input, const Verdict& verdict,
                  int writeError);

}  // namespace cramer
