#pragma once

#include <iosfwd>

#include "input/block_input_buffer.hpp"
#include "input/number_grammar.hpp"
#include "input/scanned_number.hpp"

namespace cramer {

// Reads one number from the block buffer that the stream in reads, exactly
// as the formatted extraction of a double does in the classic locale (the
// same characters taken, the same ones left, the same value and the same
// stream state, the tied output flushed first) with one rule more: a
// non-zero number below the smallest normal double is a failed read too.
// A failed read holds 0, or the largest finite double of its sign when the
// number was too large. Marks the buffer where the number starts.
ScannedNumber scanNumber(std::istream& in, BlockInputBuffer& input);

// What a failure is called in a message: "not a number" and so on.
const char* describe(ScanFailure failure);

}  // namespace cramer
