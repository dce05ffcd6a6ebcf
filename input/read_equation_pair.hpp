#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "input/coefficient_source.hpp"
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
    bool utf16 = false;   // the input is UTF-16 text, which no number is read from
    double number = 0.0;  // for followedByText: the number read before the text
    // For followedByText: that number's own characters as typed, the first
    // BlockInputBuffer::keptSinceMark of them (numberCut: there were more).
    std::string numberTyped{};
    bool numberCut = false;

    // A read of standard input that failed with this errno.
    static InputFailure readFailed(const char* name, int error) {
        return InputFailure{name, ScanFailure::noInput, error, {}};
    }
    // Input in UTF-16, which the scanner met with this reason.
    static InputFailure utf16Text(const char* name, ScanFailure reason) {
        InputFailure failure{name, reason, 0, {}};
        failure.utf16 = true;
        return failure;
    }
    // No number could be scanned, for this reason, where this was typed.
    static InputFailure unreadable(const char* name, ScanFailure reason, TypedText typed) {
        return InputFailure{name, reason, 0, std::move(typed)};
    }
    // A number read, run into the text that follows it.
    static InputFailure runInto(const char* name, TypedText following, double number,
                                std::string numberTyped, bool numberCut) {
        InputFailure failure{name, ScanFailure::none, 0, std::move(following)};
        failure.followedByText = true;
        failure.number = number;
        failure.numberTyped = std::move(numberTyped);
        failure.numberCut = numberCut;
        return failure;
    }
};

// A coefficient: its name in the prompts and messages, where it is held.
struct Coefficient {
    const char* name;
    double EquationPair::*field;
    TypedDecimal TypedPair::*typed;
};

// In the order they are asked for.
inline constexpr std::array<Coefficient, 6> coefficients{{
    {"A", &EquationPair::A, &TypedPair::A},
    {"K", &EquationPair::K, &TypedPair::K},
    {"Y1", &EquationPair::Y1, &TypedPair::Y1},
    {"B", &EquationPair::B, &TypedPair::B},
    {"Q", &EquationPair::Q, &TypedPair::Q},
    {"Y2", &EquationPair::Y2, &TypedPair::Y2},
}};

struct EquationInput {
    EquationPair pair;
    TypedPair typed;  // the numbers read, as typed
    std::optional<InputFailure> failure;
    // The index in coefficients of the first number that could not be
    // read, coefficients.size() when every one was read (a number run into
    // what follows it was read). From there on the pair holds what a
    // failed read leaves: 0, or for that first number the largest double
    // of its sign when it was too large.
    std::size_t unreadFrom = coefficients.size();
};

// Writes the six prompts and reads the six coefficients from the source.
// After the first failed read nothing more is read or consumed: the
// remaining prompts still follow one another and their fields hold 0. A
// number whose reading met a failed read of standard input is a failed read
// too, whatever was scanned before the failure: it holds 0. A number run
// into what follows it is kept, and the reading goes on, as the stream's
// does; the failure given is the first. For its message, what was typed
// there is read on as far as the quote needs (readTypedText), without
// taking it: the numbers read and what a regular file is given back do not
// change.
//
// What writes the prompt for the coefficient of a name ("A", "K", ...):
// the report's, given by the run's driver, so that the reading does not
// depend on the report.
using PromptWriter = void (*)(const char* name);

EquationInput readEquationPair(CoefficientSource source, PromptWriter writePrompt);

}  // namespace cramer
