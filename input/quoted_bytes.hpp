#pragma once

#include <string>
#include <string_view>

#include "input/block_input_buffer.hpp"

namespace cramer {

// What was typed, for a message to quote: the bytes from where a number
// started (or from where a number ended, for what ran into it) up to the
// next white space, at most maxBytes of them.
struct QuotedBytes {
    static constexpr std::size_t maxBytes = 40;

    std::string bytes;
    bool cut = false;  // more followed, before any white space
    // Past the white space that ends the quote, on the same line: the next
    // text up to its own white space or the end of the input (at most
    // maxBytes of it), for a message on a sign typed apart from its
    // digits. Empty when the line or the input ends first, or when that
    // text does not end within the first BlockInputBuffer::maxReadOn
    // characters after the number.
    std::string next;
};

// The characters that the failed read took, then those that follow them,
// up to the first white space. Both come from what was already read.
QuotedBytes quotedBytes(std::string_view taken, std::string_view following);

// The same, with what follows read on from input (without taking it) as
// far as the quote needs and no further: until it holds white space, or
// one character past the most that the quote can hold, which tells
// whether it was cut and whether the cut falls inside a character; or the
// input ends. Then, for a quote that white space ended, on as far as next
// needs, within the line. However the input arrives (across the end of a
// block, in a pipe's separate writes), the quote and next are those that
// the same bytes give in one piece. At a terminal a read waits only where
// a line was handed over without its end (Ctrl+D part-way through a line).
QuotedBytes readQuotedBytes(std::string_view taken, BlockInputBuffer& input);

}  // namespace cramer
