#include "app/driver.hpp"

#include <iostream>

#include "app/outcome.hpp"
#include "console/fd_output_buffer.hpp"
#include "console/key_reader.hpp"
#include "input/read_equation_pair.hpp"
#include "solver/cramer.hpp"
#include "solver/report.hpp"

#include <unistd.h>

namespace cramer {
namespace {

// Standard output through a buffer that notices a failed write, for the
// length of one run.
class ReportOutput {
public:
    ReportOutput() : previous_(std::cout.rdbuf(&buffer_)) {}
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;
    ~ReportOutput() { std::cout.rdbuf(previous_); }

    // Flushes what is left; the errno of the first failed write, or 0.
    int finish() {
        std::cout.flush();
        return buffer_.error();
    }

private:
    FdOutputBuffer buffer_{STDOUT_FILENO};
    std::streambuf* previous_;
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
    ReportOutput output;
    printBanner();
    const EquationInput input = readEquationPair();
    const CramerSolution solution = solveByCramer(input.pair);
    printWorkedSolution(input.pair, solution);
    printSubstitutionCheck(input.pair, solution);
    printClosing();
    const int status = reportOutcome(std::cerr, input, solution, output.finish());
    waitForKey();
    return status;
}

}  // namespace cramer
