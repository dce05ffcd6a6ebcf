#pragma once

#include <streambuf>

#include "input/block_input_buffer.hpp"
#include "input/coefficient_source.hpp"

namespace cramer {

// For as long as it lives, std::cin reads the given block buffer: standard
// input as a source of coefficients.
class StandardInput {
public:
    explicit StandardInput(BlockInputBuffer& buffer);
    StandardInput(const StandardInput&) = delete;
    StandardInput& operator=(const StandardInput&) = delete;
    ~StandardInput();

    // std::cin and the buffer it reads.
    [[nodiscard]] CoefficientSource source() const;

private:
    BlockInputBuffer& buffer_;
    std::streambuf* previousStream_;
};

}  // namespace cramer
