#pragma once

#include <cstddef>
#include <string_view>

#include "console/key_press.hpp"

namespace cramer {

struct KeyDecoding {
    bool complete = false;    // false: the bytes so far start a longer keystroke
    std::size_t length = 0;   // bytes of the keystroke, when complete
    KeyPress key;
};

// Decodes the first keystroke in the bytes a terminal sent: one byte, one
// UTF-8 character or one escape sequence. With quiet set, no more bytes are
// coming soon, so an unfinished sequence is taken as it stands (a lone Esc
// is the Esc key).
KeyDecoding decodeKey(std::string_view bytes, bool quiet);

}  // namespace cramer
