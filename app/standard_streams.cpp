/*
 * Points std::cout at its own buffer for the object's lifetime; the destructor restores the old
 * one before output_ is destroyed.
 */
#include "app/standard_streams.hpp"

#include <iostream>

#include <unistd.h>

namespace cramer {

StandardStreams::StandardStreams()
    : input_(STDIN_FILENO), output_(STDOUT_FILENO), previousOutput_(std::cout.rdbuf(&output_)) {}

StandardStreams::~StandardStreams() { std::cout.rdbuf(previousOutput_); }

int StandardStreams::finishOutput() {
    std::cout.flush();
    return output_.error();
}

}  // namespace cramer
