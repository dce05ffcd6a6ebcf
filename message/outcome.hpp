#pragma once

#include <iosfwd>

#include "input/read_equation_pair.hpp"
#include "solver/cramer.hpp"

namespace cramer {

// Says on the error stream what is wrong with the run, as one
// "cramer: ..." line for the first cause, and gives the exit status:
//   1  a coefficient could not be read;
//   2  the solution shown is not the answer: the determinant of the numbers
//      typed is 0, or only rounding made it 0, or a digit shown of x or y
//      is wrong (or, past the kept digits, may be: an operation left the
//      range of a double, the determinant is 0 within rounding, or the
//      bound cannot vouch for a digit) (checkSolution);
//   0  otherwise.
// A report that could not be written (writeError is the errno of the
// failed write, 0 for none) adds its own line and makes the status 1.
int reportOutcome(std::ostream& errors, const EquationInput& input, const CramerSolution& solution,
                  int writeError);

}  // namespace cramer
