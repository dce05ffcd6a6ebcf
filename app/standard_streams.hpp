#pragma once

#include <streambuf>

#include "console/fd_output_buffer.hpp"
#include "input/block_input_buffer.hpp"
#include "input/standard_input.hpp"

namespace cramer {

// For the length of one run: standard input read in blocks, and standard
// output through a buffer that notices a failed write. std::cin stays tied
// to std::cout, so each read flushes the prompt first.
class StandardStreams {
public:
    StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    ~StandardStreams();

    // Standard input, to read the coefficients from.
    [[nodiscard]] CoefficientSource input() const { return installed_.source(); }

    // What was read from standard input but not taken goes back to it, if
    // it is a regular file.
    void giveBackInput() { input_.giveBack(); }

    // Flushes what is left; the errno of the first failed write, or 0.
    int finishOutput();

private:
    FdInputBuffer input_;
    StandardInput installed_{input_};
    FdOutputBuffer output_;
    std::streambuf* previousOutput_;
};

}  // namespace cramer
