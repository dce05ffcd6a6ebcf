#pragma once

#include <string>
#include <string_view>

#include "hint/slip_place.hpp"

namespace cramer {

// A few plain words on what to type instead, when what was typed (the
// number's text and the quote, up to white space; cut: the quote was cut)
// holds one of the usual slips: a look-alike character, a list or grouped
// digits, a decimal comma, a fraction, a power of ten, an equation typed
// whole, and so on (the table in slip_hint.cpp). Empty otherwise. A value
// is given only when every likely reading of what was typed gives it.
// utf8: whether a character may be quoted as itself.
std::string slipHint(std::string_view typed, bool cut, const SlipPlace& place, bool utf8);

}  // namespace cramer
