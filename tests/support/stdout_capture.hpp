/*
 * Points std::cout at a string stream for as long as the object lives.
 */
#pragma once

#include <iostream>
#include <sstream>
#include <string>

// Collects what the code under test writes to std::cout.
class StdoutCapture {
public:
    StdoutCapture() : previous_(std::cout.rdbuf(captured_.rdbuf())) {}
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;
    ~StdoutCapture() { std::cout.rdbuf(previous_); }

    std::string text() const { return captured_.str(); }

private:
    // Must stay declared before previous_, whose initialiser already uses this stream's buffer.
    std::ostringstream captured_;
    std::streambuf* previous_;
};
