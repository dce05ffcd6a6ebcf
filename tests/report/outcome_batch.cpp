// The exit status, the message and x and y as the report shows them, for
// many systems in one process: each line of standard input holds the six
// numbers of one system, A K Y1 B Q Y2, and gives one line
//   STATUS <tab> X <tab> Y <tab> MESSAGE
// read, solved and judged as cramer reads, solves and judges them (the
// scanner, solveByCramer, reportOutcome, the report's notation). Under an
// emulator, where each start of cramer costs far more than its work,
// thousands of systems cost a few starts; exact_digits_test.py runs a
// share of them through cramer itself, which must agree.
#include <iostream>
#include <sstream>
#include <string>

#include "input/read_equation_pair.hpp"
#include "message/outcome.hpp"
#include "numeric/number_text.hpp"
#include "solver/cramer.hpp"
#include "string_block_buffer.hpp"

namespace {

// One system's line, or why it is not one.
std::string judge(const std::string& line) {
    std::istringstream words(line);
    cramer::EquationInput input;
    std::string word;
    std::size_t count = 0;
    for (; count < cramer::coefficients.size() && words >> word; ++count) {
        const cramer::ScannedNumber number = StringInput(word).scan();
        if (number.failure != cramer::ScanFailure::none) {
            return "not read: " + word.substr(0, 40);
        }
        input.pair.*cramer::coefficients[count].field = number.value;
        input.typed.*cramer::coefficients[count].typed = number.typed;
    }
    if (count != cramer::coefficients.size() || words >> word) {
        return "not six numbers";
    }
    const cramer::CramerSolution solution = cramer::solveByCramer(input.pair);
    std::ostringstream errors;
    const int status = cramer::reportOutcome(errors, input, solution, 0);
    std::string message = errors.str();
    if (!message.empty() && message.back() == '\n') {
        message.pop_back();
    }
    return std::to_string(status) + '\t' + std::string(cramer::NumberText(solution.x).view()) +
           '\t' + std::string(cramer::NumberText(solution.y).view()) + '\t' + message;
}

}  // namespace

int main() {
    std::ios_base::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << judge(line) << '\n';
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
