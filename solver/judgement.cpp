/*
 * checkSolution runs only when there is no input failure; otherwise the verdict carries just a
 * cause and the determinant shown.
 */
#include "solver/judgement.hpp"

namespace cramer {

Verdict judgeRun(const EquationInput& input, const CramerSolution& solution) {
    if (!input.failure) {
        return checkSolution(input.numbers, solution);
    }
    Verdict verdict;
    verdict.cause = !input.failure->stopsReading() ? Cause::numberRunInto : Cause::numberNotRead;
    verdict.shownDeterminant = solution.det;
    return verdict;
}

}  // namespace cramer
