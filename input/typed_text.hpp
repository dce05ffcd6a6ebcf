#pragma once

#include <string>
#include <string_view>

namespace cramer {

// What was typed where a read stopped, for a message to quote: the bytes
// up to the next white space, at most maxBytes of them.
struct TypedText {
    static constexpr std::size_t maxBytes = 20;

    std::string bytes;
    bool cut = false;  // more followed, before any white space
};

// The characters that the failed read took, then those that follow them,
// up to the first white space. Both come from what was already read.
TypedText typedText(std::string_view taken, std::string_view following);

}  // namespace cramer
