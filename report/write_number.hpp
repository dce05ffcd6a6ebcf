#pragma once

namespace cramer {

// Writes one double to standard output in the stream's default notation:
// six significant digits, fixed or scientific by the value's exponent,
// trailing zeros dropped. Every number in the report goes through here.
void writeNumber(double value);

}  // namespace cramer
