#pragma once

namespace cramer {

// The report's prompt for the coefficient of this name ("A", "K", "Y1",
// ...), one line on standard output. The reading writes it before each
// number, so it sits with the reading, below the rest of the report.
void printPrompt(const char* name);

}  // namespace cramer
