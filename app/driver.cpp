#include "app/driver.hpp"

#include <iostream>

#include "app/standard_streams.hpp"
#include "console/key_reader.hpp"
#include "input/read_equation_pair.hpp"
#include "message/outcome.hpp"
#include "report/report.hpp"
#include "solver/cramer.hpp"

namespace cramer {

void waitForKey() { ConsoleKeyReader::waitForKey(); }

int runProgram() {
    StandardStreams streams;
    printBanner();
    const EquationInput input = readEquationPair(streams.input(), printPrompt);
    streams.giveBackInput();
    const CramerSolution solution = solveByCramer(input.pair);
    printWorkedSolution(input.pair, solution);
    printSubstitutionCheck(input.pair, solution);
    printClosing();
    const int status = reportOutcome(std::cerr, input, solution, streams.finishOutput());
    waitForKey();
    return status;
}

}  // namespace cramer
