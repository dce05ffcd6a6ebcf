#pragma once

#include <cstddef>
#include <variant>

#include "input/quoted_bytes.hpp"
#include "input/scanned_number.hpp"
#include "input/typed_number.hpp"

namespace cramer {

// The first number that could not be taken, and what happened there: one
// kind, with only its own data.
struct InputFailure {
    // A read of standard input failed, with this errno.
    struct ReadError {
        int error = 0;
    };
    // The input is UTF-16 text, which no number is read from.
    struct Utf16Text {};
    // No number could be scanned, for the scanner's reason, where this was
    // typed.
    struct Unreadable {
        ScanFailure reason = ScanFailure::none;
        QuotedBytes there;
    };
    // A number read that runs straight into something that is neither white
    // space nor the end of the input (A typed as "3.5.2", or "2,5"): the
    // number, and what follows it.
    struct RunInto {
        TypedNumber number;
        QuotedBytes following;
    };
    using Kind = std::variant<ReadError, Utf16Text, Unreadable, RunInto>;

    std::size_t place = 0;  // of the number, in coefficientNames
    Kind kind;

    [[nodiscard]] const char* name() const { return coefficientNames.at(place); }
    // A number run into text was still read, as the stream reads it: the
    // reading goes on from that text. Any other failure stops it.
    [[nodiscard]] bool stopsReading() const { return !std::holds_alternative<RunInto>(kind); }
};

}  // namespace cramer
