#pragma once

#include <string_view>

namespace cramer {

// Where a quote of what was typed stands: from the start of a number that
// could not be read, or right after a number, then with that number's own
// characters as typed (numberCut: only the first of them); the name of the
// number there ("A", "Y1"; empty: not known), and what follows the quote
// on its line (QuotedBytes::next).
struct SlipPlace {
    bool afterNumber = false;
    std::string_view number;
    bool numberCut = false;
    std::string_view name;
    std::string_view next;
};

}  // namespace cramer
