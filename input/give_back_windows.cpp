#include "input/give_back.hpp"

namespace cramer {

// Standard input is read in text mode, which drops the CR of each CR LF and
// ends at a Ctrl+Z: a count of the characters read is not one of the bytes
// in the file, so nothing is given back.
void giveBackUnread(int /*fd*/, std::size_t /*count*/) {}

}  // namespace cramer
