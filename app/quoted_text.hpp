#pragma once

#include <string>
#include <string_view>

namespace cramer {

// Whether a character is written as itself when a message quotes it: a
// printable character that cannot move the cursor, change the terminal's
// state or reorder the text around it.
bool shownAsItself(char32_t character);

// What was typed, between double quotes: printable ASCII as itself, and
// with utf8 set each valid UTF-8 sequence of a character shownAsItself;
// every other byte, and the quote and the backslash, written \xHH. "..."
// after the quote when it was cut.
std::string quoteTyped(std::string_view bytes, bool cut, bool utf8);

}  // namespace cramer
