#pragma once

namespace cramer {

// One whole run: banner, the six coefficients, the worked solution, the
// substitution check, the closing lines and the key wait. Returns the
// process exit status: 0, 1 when a coefficient could not be read or the
// report could not be written, 2 when the solution shown is not reliable
// (see reportOutcome).
int runProgram();

// Waits for one key press on the console; without a console, returns at once.
void waitForKey();

}  // namespace cramer
