#pragma once

#include <iosfwd>

#include "input/coefficient_source.hpp"
#include "input/read_equation_pair.hpp"
#include "solver/cramer.hpp"
#include "solver/solution_trust.hpp"

namespace cramer {

// One run but its report and its key wait: the numbers read, solved by
// Cramer's rule and judged.
struct Run {
    EquationInput input;
    CramerSolution solution;
    Verdict verdict;
};

// Reads the coefficients from the source, with a prompt before each,
// solves and judges them.
Run readSolveAndJudge(CoefficientSource source, PromptWriter writePrompt);

// Writes the run's message on the error stream and gives its exit status:
// its cause's (causeTable), or, for a report that could not be written
// (writeError, the errno of the failed write; 0 for none), the write
// error's.
int finishRun(std::ostream& errors, const Run& run, int writeError);

}  // namespace cramer
