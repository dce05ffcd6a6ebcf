#pragma once

#include <string>
#include <string_view>

namespace cramer {

// Where a quote of what was typed stands: from the start of a number that
// could not be read, or right after a number, then with that number's own
// characters as typed (numberCut: only the first of them); the name of the
// number there ("A", "Y1"; empty: not known), and what follows the quote
// on its line (TypedText::next).
struct SlipPlace {
    bool afterNumber = false;
    std::string_view number;
    bool numberCut = false;
    std::string_view name;
    std::string_view next;
};

// A few plain words on what to type instead, when what was typed (the
// number's text and the quote, up to white space; cut: the quote was cut)
// holds one of the usual slips: a look-alike character, a list or grouped
// digits, a decimal comma, a fraction, a power of ten, an equation typed
// whole, and so on (the table in slip_hint.cpp). Empty otherwise. A value
// is given only when every likely reading of what was typed gives it.
// utf8: whether a character may be quoted as itself.
std::string slipHint(std::string_view typed, bool cut, const SlipPlace& place, bool utf8);

}  // namespace cramer
