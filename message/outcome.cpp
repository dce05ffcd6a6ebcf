/*
 * Writes at most two lines, each built whole in its own MessageLine before it goes to the stream.
 * The verdict and the write error are tested apart, so a run can give both lines, the verdict's
 * always first, or neither.
 */
#include "message/outcome.hpp"

#include <cstring>
#include <ostream>

#include "message/input_failure_message.hpp"
#include "message/message_line.hpp"
#include "message/solution_message.hpp"

namespace cramer {

void writeOutcome(std::ostream& errors, const EquationInput& input, const Verdict& verdict,
                  int writeError) {
    if (verdict.cause != Cause::none) {
        MessageLine line;
        line << "cramer: ";
        const bool inputFailed =
            verdict.cause == Cause::numberRunInto || verdict.cause == Cause::numberNotRead;
        // An input cause is described from input.failure, so that is tested before it is
        // dereferenced.
        if (inputFailed && input.failure) {
            describeInputFailure(line, *input.failure);
            writeUnread(line, input);
        } else {
            describeSolution(line, input.numbers, verdict);
        }
        line.writeTo(errors);
    }
    if (writeError != 0) {
        MessageLine writeFailure;
        writeFailure << "cramer: write error: " << std::strerror(writeError);
        writeFailure.writeTo(errors);
    }
    errors.flush();
}

}  // namespace cramer
