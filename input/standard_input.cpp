/*
 * Swaps std::cin's stream buffer for the given one on construction and puts the former back on
 * destruction.
 */
#include "input/standard_input.hpp"

#include <iostream>

namespace cramer {

StandardInput::StandardInput(BlockInputBuffer& buffer)
    : buffer_(buffer), previousStream_(std::cin.rdbuf(&buffer)) {}

StandardInput::~StandardInput() { std::cin.rdbuf(previousStream_); }

CoefficientSource StandardInput::source() const { return {std::cin, buffer_}; }

}  // namespace cramer
