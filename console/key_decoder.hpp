#pragma once

#include <cstddef>
#include <string_view>

namespace cramer {

// How many of a terminal's bytes make its first keystroke.
struct KeystrokeLength {
    bool complete = false;   // false: the bytes so far start a longer keystroke
    std::size_t length = 0;  // bytes of the keystroke, when complete
};

// The first keystroke in the bytes a terminal sent: one byte, one UTF-8
// character, one escape sequence, or Esc and one of those (Alt held). With
// quiet set, no more bytes are coming soon, so an unfinished sequence is
// taken as it stands (a lone Esc is the Esc key).
KeystrokeLength keystrokeLength(std::string_view bytes, bool quiet);

}  // namespace cramer
