/*
 * Runs the program in a fixed order: StandardStreams comes first so that even the banner goes
 * through its output buffer.
 */
#include "app/driver.hpp"

#include <iostream>

#include "app/run_steps.hpp"
#include "app/standard_streams.hpp"
#include "console/key_reader.hpp"
#include "report/report.hpp"

namespace cramer {

void waitForKey() { ConsoleKeyReader::waitForKey(); }

int runProgram() {
    StandardStreams streams;
    printBanner();
    const Run run = readSolveAndJudge(streams.input(), printPrompt);
    streams.giveBackInput();
    const EquationPair pair(run.input.numbers);
    printWorkedSolution(pair, run.solution);
    printSubstitutionCheck(pair, run.solution);
    printClosing();
    // finishOutput, being an argument, flushes the report before finishRun writes its message.
    const int status = finishRun(std::cerr, run, streams.finishOutput());
    waitForKey();
    return status;
}

}  // namespace cramer
