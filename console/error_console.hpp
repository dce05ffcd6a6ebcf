#pragma once

#include <iosfwd>
#include <string_view>

namespace cramer {

// Whether a message on standard error may hold UTF-8 characters as they
// are: where it goes, they are shown as the characters they encode.
bool errorsShowUtf8();

// Writes one message line, ending in a line feed, to standard error in one
// write; errors is standard error's stream. Where standard error is a
// Windows console, the bytes go to the console as they are, not through
// the C runtime's text mode.
void writeErrorLine(std::ostream& errors, std::string_view line);

}  // namespace cramer
