#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "input/number_scanner.hpp"

namespace cramer {

// A text read as the coefficients are read: number after number, each by
// scanNumber, until the input is used up or a number cannot be taken.
struct ReadBack {
    std::vector<ScannedNumber> numbers;  // those read, each ended by white space or the end
    // Why the reading stopped early: the scanner's failure, or none with
    // runInto set for a number that ran into something that is not white
    // space. A text read to its end has neither.
    ScanFailure failure = ScanFailure::none;
    bool runInto = false;

    [[nodiscard]] bool clean() const { return failure == ScanFailure::none && !runInto; }
};

// The numbers of text, as the program's own scanner reads them from
// standard input, at most limit of them (more is not clean).
ReadBack readBack(std::string_view text, std::size_t limit);

}  // namespace cramer
