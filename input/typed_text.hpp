#pragma once

#include <string>
#include <string_view>

namespace cramer {

// What was typed, for a message to quote: the bytes from where a number
// started (or from where a number ended, for what ran into it) up to the
// next white space, at most maxBytes of them.
struct TypedText {
    static constexpr std::size_t maxBytes = 40;

    std::string bytes;
    bool cut = false;  // more followed, before any white space
};

// The characters that the failed read took, then those that follow them,
// up to the first white space. Both come from what was already read.
TypedText typedText(std::string_view taken, std::string_view following);

}  // namespace cramer
