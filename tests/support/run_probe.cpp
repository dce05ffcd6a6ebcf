// cramer's run but its report and its key wait, for many systems in one
// process, through the steps that the driver takes (readSolveAndJudge,
// finishRun): each line of standard input is read as cramer reads
// standard input, and gives one line
//   STATUS <tab> PLACE <tab> X <tab> Y <tab> MESSAGE
// with PLACE the index of the number that a status-1 message names (A is
// 0; 6 for none), X and Y as the report shows them, and the message line
// (empty for none). So a test can try thousands of systems without
// starting thousands of processes under an emulator.
//
// Given "causes", it writes the table of causes instead, a line each,
//   STATUS <tab> MESSAGE
// and last "write" <tab> the status of a report that could not be written.
#include <iostream>
#include <istream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_steps.hpp"
#include "numeric/number_text.hpp"
#include "solver/cause_table.hpp"
#include "string_block_buffer.hpp"

namespace {

void noPrompt(const char* /*name*/) {}

std::size_t placeOf(const cramer::EquationInput& input) {
    return input.failure ? input.failure->place : cramer::coefficientCount;
}

void writeCauses() {
    for (const cramer::CauseRow& row : cramer::causeTable) {
        std::cout << row.status << '\t' << row.message << '\n';
    }
    std::cout << "write\t" << cramer::writeFailedStatus << '\n';
}

// One system's line.
std::string runOn(const std::string& system) {
    StringBlockBuffer buffer(system, 0);
    std::istream stream(&buffer);
    const cramer::Run run = cramer::readSolveAndJudge({stream, buffer}, noPrompt);
    std::ostringstream errors;
    const int status = cramer::finishRun(errors, run, 0);
    std::string message = errors.str();
    if (!message.empty() && message.back() == '\n') {
        message.pop_back();
    }
    return std::to_string(status) + '\t' + std::to_string(placeOf(run.input)) + '\t' +
           std::string(cramer::NumberText(run.solution.x).view()) + '\t' +
           std::string(cramer::NumberText(run.solution.y).view()) + '\t' + message;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios_base::sync_with_stdio(false);
    if (argc > 1 && std::string_view(argv[1]) == "causes") {
        writeCauses();
    } else {
        for (std::string line; std::getline(std::cin, line);) {
            std::cout << runOn(line) << '\n';
        }
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
