#pragma once

#include <string>
#include <string_view>

namespace cramer {

// Where a quote of what was typed stands: from the start of a number that
// could not be read, or right after a number, then with that number.
struct SlipPlace {
    bool afterNumber = false;
    double number = 0.0;
};

// A few plain words on what to type instead, when what was quoted starts
// with one of the usual slips (a typographic minus, a fraction, a decimal
// comma, a letter after a number, a space that is not white space here,
// full-width digits); empty otherwise. utf8: whether a character may be
// quoted as itself.
std::string slipHint(std::string_view typed, const SlipPlace& place, bool utf8);

}  // namespace cramer
