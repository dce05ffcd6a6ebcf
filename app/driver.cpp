#include "app/driver.hpp"

#include <iostream>

#include "app/outcome.hpp"
#include "console/fd_output_buffer.hpp"
#include "console/key_reader.hpp"
#include "input/block_input_buffer.hpp"
#include "input/read_equation_pair.hpp"
#include "input/standard_input.hpp"
#include "solver/cramer.hpp"
#include "solver/report.hpp"

#include <unistd.h>

namespace cramer {
namespace {

// For the length of one run: standard input read in blocks, and standard
// output through a buffer that notices a failed write. std::cin stays tied
// to std::cout, so each read flushes the prompt first.
class StandardStreams {
public:
    StandardStreams() : previousOutput_(std::cout.rdbuf(&output_)) {}
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    ~StandardStreams() { std::cout.rdbuf(previousOutput_); }

    // What was read from standard input but not taken goes back to it, if
    // it is a regular file.
    void giveBackInput() { input_.giveBack(); }

    // Flushes what is left; the errno of the first failed write, or 0.
    int finishOutput() {
        std::cout.flush();
        return output_.error();
    }

private:
    FdInputBuffer input_{STDIN_FILENO};
    StandardInput installed_{input_};
    FdOutputBuffer output_{STDOUT_FILENO};
    std::streambuf* previousOutput_;
};

}  // namespace

void printBanner() {
    std::cout << "                         \n";
    std::cout << "                         Brastelmoquivandor-!!!\n";
    std::cout << "             Last Dated On 08/01/2008 <-- To -->  07/24/2002-!!!\n";
    std::cout << " --> This Screen Is meant For You To Solve A Matrix Or Simultaneous Equation Of Two(2) Diffrent Variable....\n";
    std::cout << " Ax + Ky = Y1  Eq-1  , Where A And K Are Coeffients(Contants Of The Variables)\n";
    std::cout << " Bx + Qy = Y2  Eq-2  , Where B And Q Are Coefiennts(Constant Of The Variables)\n";
    std::cout << "\n";
}

void printClosing() {
    std::cout << "\n";
    std::cout << " ........................... Line Ends......................... " << std::endl;
    std::cout << " ........Press Any Key To Continue........ " << std::endl;
}

void waitForKey() {
    (void)ConsoleKeyReader::readKey();
}

int runProgram() {
    StandardStreams streams;
    printBanner();
    const EquationInput input = readEquationPair();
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
