#pragma once

#include <iosfwd>

namespace cramer {

enum class ScanFailure { none, notANumber, noInput, tooLarge, tooSmall };

struct ScannedNumber {
    double value = 0.0;
    ScanFailure failure = ScanFailure::none;
};

// Reads one number from the stream exactly as the formatted extraction of
// a double does in the classic locale (the same characters taken, the same
// ones left, the same value and the same stream state) with one rule more:
// a non-zero number below the smallest normal double is a failed read too.
// A failed read holds 0, or the largest finite double of its sign when the
// number was too large.
ScannedNumber scanNumber(std::istream& in);

// White space as the extraction skips it: ' ', '\t', '\n', '\v', '\f', '\r'.
bool isWhiteSpace(char c);

// What a failure is called in a message: "not a number" and so on.
const char* describe(ScanFailure failure);

}  // namespace cramer
