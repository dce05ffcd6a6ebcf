/*
 * Chains reading, solving and judging into one Run, then turns its verdict into a message and an
 * exit status.
 */
#include "app/run_steps.hpp"

#include "message/outcome.hpp"
#include "solver/cause_table.hpp"
#include "solver/judgement.hpp"

namespace cramer {

Run readSolveAndJudge(CoefficientSource source, PromptWriter writePrompt) {
    Run run;
    run.input = readEquationPair(source, writePrompt);
    run.solution = solveByCramer(EquationPair(run.input.numbers));
    // Solving went ahead even if reading failed, so the judgement takes the input too.
    run.verdict = judgeRun(run.input, run.solution);
    return run;
}

int finishRun(std::ostream& errors, const Run& run, int writeError) {
    writeOutcome(errors, run.input, run.verdict, writeError);
    return exitStatus(run.verdict.cause, writeError != 0);
}

}  // namespace cramer
