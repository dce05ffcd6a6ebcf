#pragma once

#include <streambuf>

#include "input/block_input_buffer.hpp"

namespace cramer {

// For as long as it lives, std::cin reads the given block buffer, and
// readEquationPair finds the same buffer through standardInput(), to look
// at what was read but not yet taken and to learn of a failed read.
class StandardInput {
public:
    explicit StandardInput(BlockInputBuffer& buffer);
    StandardInput(const StandardInput&) = delete;
    StandardInput& operator=(const StandardInput&) = delete;
    ~StandardInput();

private:
    BlockInputBuffer* previousBuffer_;
    std::streambuf* previousStream_;
};

// The buffer that std::cin reads; null while no StandardInput is in scope.
BlockInputBuffer* standardInput();

}  // namespace cramer
