#pragma once

#include <optional>

#include "input/equation_pair.hpp"
#include "input/number_scanner.hpp"
#include "input/typed_decimal.hpp"
#include "input/typed_text.hpp"

namespace cramer {

// The first coefficient that could not be read, and why: the scanner's
// reason with what was typed there, or the errno of a read of standard
// input that failed (0 if none). A number that runs straight into
// something that is neither white space nor the end of the input (A typed
// as "3.5.2", or "2,5") is a failure too: followedByText, with what
// follows it.
struct InputFailure {
    const char* name;
    ScanFailure reason;
    int readError = 0;
    TypedText typed;
    bool followedByText = false;
    bool utf16 = false;  // the input is UTF-16 text, which no number is read from
    double number = 0.0;  // for followedByText: the number read before the text
};

struct EquationInput {
    EquationPair pair;
    TypedPair typed;  // the numbers read, as typed
    std::optional<InputFailure> failure;
};

// Writes the six prompts and reads the six coefficients from standard
// input (std::cin, reading the buffer of the StandardInput in scope).
// After the first failed read nothing more is read or consumed: the
// remaining prompts still follow one another and their fields hold 0. A
// number whose reading met a failed read of standard input is a failed read
// too, whatever was scanned before the failure: it holds 0. A number run
// into what follows it is kept, and the reading goes on, as the stream's
// does; the failure given is the first. For its message, what was typed
// there is read on as far as the quote needs (readTypedText), without
// taking it: the numbers read and what a regular file is given back do not
// change.
EquationInput readEquationPair();

}  // namespace cramer
