#pragma once

namespace cramer {

// One whole run: banner, the six coefficients, the worked solution, the
// substitution check, the closing lines and the key wait. Returns the
// process exit status (finishRun).
int runProgram();

// Waits for one key press on the console; without a console, returns at once.
void waitForKey();

}  // namespace cramer
