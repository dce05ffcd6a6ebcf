#pragma once

#include <string>
#include <string_view>

#include "message/quoting_class.hpp"

namespace cramer {

// The class of a code point from U+0080 to U+10FFFF.
QuotingClass quotingClass(char32_t character);

// What was typed, between double quotes: printable ASCII as itself but for
// the quote and the backslash; with utf8 set, each valid UTF-8 character
// that its class lets stand where it is; every other byte written \xHH.
// "..." after the quote when it was cut.
std::string quoteTyped(std::string_view bytes, bool cut, bool utf8);

}  // namespace cramer
