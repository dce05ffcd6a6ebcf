#include "console/error_console.hpp"

namespace cramer {

// A terminal is taken to show UTF-8, as the input that a message quotes
// came in it; a file or a pipe keeps the bytes as they are.
bool errorsShowUtf8() { return true; }

}  // namespace cramer
