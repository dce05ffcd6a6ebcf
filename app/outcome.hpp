#pragma once

#include <iosfwd>

#include "input/read_equation_pair.hpp"
#include "solver/cramer.hpp"

namespace cramer {

// Says on the error stream what went wrong in the run, one "cramer: ..."
// line each, and gives the exit status: 1 for a coefficient that could not
// be read or a report that could not be written (writeError is the errno of
// the failed write, 0 for none), else 2 when x or y is not finite, else 0.
int reportOutcome(std::ostream& errors, const EquationInput& input,
                  const CramerSolution& solution, int writeError);

}  // namespace cramer
