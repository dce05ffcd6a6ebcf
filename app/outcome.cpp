#include "app/outcome.hpp"

#include <cmath>
#include <cstring>
#include <ostream>

namespace cramer {

int reportOutcome(std::ostream& errors, const EquationInput& input,
                  const CramerSolution& solution, int writeError) {
    int status = 0;
    if (input.failure) {
        const InputFailure& failure = *input.failure;
        errors << "cramer: cannot read " << failure.name << ": "
               << (failure.readError != 0 ? std::strerror(failure.readError)
                                          : describe(failure.reason))
               << '\n';
        status = 1;
    }
    if (!std::isfinite(solution.x) || !std::isfinite(solution.y)) {
        if (solution.det == 0.0) {
            errors << "cramer: no unique solution: the determinant is 0\n";
        } else {
            errors << "cramer: the solution is out of the range of a double\n";
        }
        status = status == 0 ? 2 : status;
    }
    if (writeError != 0) {
        errors << "cramer: write error: " << std::strerror(writeError) << '\n';
        status = 1;
    }
    errors.flush();
    return status;
}

}  // namespace cramer
