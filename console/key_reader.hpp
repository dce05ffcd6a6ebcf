#pragma once

#include <optional>

#include "console/key_press.hpp"

namespace cramer {

// One key press from the console keyboard itself, never from standard
// input: no echo, no Enter needed, Ctrl+C read as an ordinary key, and the
// console's settings put back afterwards. Each platform has its own file.
class ConsoleKeyReader {
public:
    // Waits for one whole keystroke. Empty, at once and without waiting,
    // when standard output is not the console (the report is not on the
    // screen, so there is nothing to keep there and a wait would look like
    // a hang), when there is no console, or when reading it fails.
    static std::optional<KeyPress> readKey();
};

}  // namespace cramer
