#pragma once

#include <string>

#include "input/number_scanner.hpp"

// What reading one number from a text should give, worked out independently
// of the scanner: the standard extraction of a double (std::istream >>
// double) decides the value, the stream state and what stays unread, and
// the underflow rule is applied to the characters it took.
struct Extraction {
    cramer::ScannedNumber number;
    bool failed = false;
    bool atEnd = false;
    std::string unread;
};

Extraction standardExtraction(const std::string& text);

// The same three things from cramer's scanner, through a block buffer that
// hands out blockSize characters at a time (0: the whole text as one block).
Extraction scannerExtraction(const std::string& text, std::size_t blockSize);

// Whether the C library's strtod rounds as the floating-point environment
// says; the underflow rule is judged with that and cannot be otherwise.
bool strtodHonoursRounding();

// Why the standard extraction cannot serve as the oracle here, or null when
// it can: the C++ library's extraction departs from the standard (libc++),
// or, when the underflow rule is judged too, strtod ignores the rounding
// mode (mingw). The scanner follows the standard's rules, which libstdc++
// implements.
const char* whyNoOracle(bool underflowRuleToo);

// Why two extractions differ, or empty when they agree.
std::string difference(const Extraction& expected, const Extraction& actual);
