#include "message/outcome.hpp"

#include <cstring>
#include <ostream>

#include "message/input_failure_message.hpp"
#include "message/message_line.hpp"
#include "message/solution_message.hpp"

namespace cramer {

int reportOutcome(std::ostream& errors, const EquationInput& input, const CramerSolution& solution,
                  int writeError) {
    int status = 0;
    MessageLine line;
    line << "cramer: ";
    if (input.failure) {
        describeInputFailure(line, *input.failure);
        writeUnread(line, input);
        line.writeTo(errors);
        status = 1;
    } else if (describeSolution(line, input, solution)) {
        line.writeTo(errors);
        status = 2;
    }
    if (writeError != 0) {
        MessageLine writeFailure;
        writeFailure << "cramer: write error: " << std::strerror(writeError);
        writeFailure.writeTo(errors);
        status = 1;
    }
    errors.flush();
    return status;
}

}  // namespace cramer
