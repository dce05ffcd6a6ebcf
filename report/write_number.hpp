#pragma once

namespace cramer {

// Writes one double to standard output in the report's notation
// (numeric/number_text.hpp). Every number in
// the report goes through here.
void writeNumber(double value);

}  // namespace cramer
