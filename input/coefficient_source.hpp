#pragma once

#include <istream>

#include "input/block_input_buffer.hpp"

namespace cramer {

// What the coefficients are read from: a stream, whose state and tied
// output (the prompts, flushed before each read) are those of a formatted
// extraction, and the block buffer that it reads, in which the reading
// looks at what was read but not yet taken and learns of a failed read.
struct CoefficientSource {
    std::istream& stream;
    BlockInputBuffer& buffer;
};

}  // namespace cramer
