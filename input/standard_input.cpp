#include "input/standard_input.hpp"

#include <iostream>

namespace cramer {
namespace {

BlockInputBuffer* current = nullptr;

}  // namespace

StandardInput::StandardInput(BlockInputBuffer& buffer)
    : previousBuffer_(current), previousStream_(std::cin.rdbuf(&buffer)) {
    current = &buffer;
}

StandardInput::~StandardInput() {
    std::cin.rdbuf(previousStream_);
    current = previousBuffer_;
}

BlockInputBuffer* standardInput() { return current; }

}  // namespace cramer
