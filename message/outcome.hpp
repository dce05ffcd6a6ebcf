#pragma once

#include <iosfwd>

#include "input/read_equation_pair.hpp"
#include "solver/cramer.hpp"

namespace cramer {

// Says on the error stream what is wrong with the run, as one
// "cramer: ..." line for the first cause, and gives the exit status:
//   1  a coefficient could not be read;
//   2  the solution shown is not reliable: an operation on the way to it
//      left the range of a double, the determinant of the numbers typed
//      is 0 (or rounding cannot tell, or only rounding made it 0), x or y
//      is out of the range of a double, or a digit shown of x or y may be
//      wrong (checkSolution);
//   0  otherwise.
// A report that could not be written (writeError is the errno of the
// failed write, 0 for none) adds its own line and makes the status 1.
int reportOutcome(std::ostream& errors, const EquationInput& input, const CramerSolution& solution,
                  int writeError);

}  // namespace cramer
