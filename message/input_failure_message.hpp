#pragma once

#include "input/read_equation_pair.hpp"
#include "message/message_line.hpp"

namespace cramer {

// The sentence on a number not read: which coefficient could not be read and why, what
// was typed there, quoted, and what to type instead.
void describeInputFailure(MessageLine& line, const InputFailure& failure);

// "; the report took 0 for Q and Y2": what the report holds for the numbers
// that were not read.
void writeUnread(MessageLine& line, const EquationInput& input);

}  // namespace cramer
