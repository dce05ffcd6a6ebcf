// The program's reading and its message, in one process for many systems:
// each line of standard input is read as cramer reads standard input, and
// for each a line is written: the exit status, a tab, the index of the
// number that a status-1 message names (A is 0; 6 for none), a tab, and
// the message line (empty for none). So a test can try thousands of
// systems without starting thousands of processes under an emulator.
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "input/read_equation_pair.hpp"
#include "input/standard_input.hpp"
#include "message/outcome.hpp"
#include "solver/cramer.hpp"
#include "string_block_buffer.hpp"

namespace {

void noPrompt(const char* /*name*/) {}

std::size_t placeOf(const cramer::EquationInput& input) {
    if (!input.failure) {
        return cramer::coefficients.size();
    }
    for (std::size_t i = 0; i < cramer::coefficients.size(); ++i) {
        if (std::string_view(cramer::coefficients[i].name) == input.failure->name) {
            return i;
        }
    }
    return cramer::coefficients.size();
}

}  // namespace

int main() {
    std::vector<std::string> systems;
    for (std::string line; std::getline(std::cin, line);) {
        systems.push_back(line);
    }
    std::cin.clear();
    for (const std::string& system : systems) {
        StringBlockBuffer buffer(system, 0);
        cramer::EquationInput input;
        {
            const cramer::StandardInput installed(buffer);
            input = cramer::readEquationPair(installed.source(), noPrompt);
        }
        std::cin.clear();
        std::ostringstream errors;
        const int status =
            cramer::reportOutcome(errors, input, cramer::solveByCramer(input.pair), 0);
        std::string message = errors.str();
        if (!message.empty() && message.back() == '\n') {
            message.pop_back();
        }
        std::cout << status << '\t' << placeOf(input) << '\t' << message << '\n';
    }
    return 0;
}
