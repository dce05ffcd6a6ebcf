#pragma once

namespace cramer {

// One key press from the console keyboard itself, never from standard
// input: no echo, no Enter needed, Ctrl+C read as an ordinary key, and the
// console's settings put back afterwards. Each platform has its own file.
class ConsoleKeyReader {
public:
    // Waits for one whole keystroke and throws it away. Returns at once,
    // without waiting, when standard output is not the console (the report
    // is not on the screen, so there is nothing to keep there and a wait
    // would look like a hang), when there is no console, or when reading
    // it fails.
    static void waitForKey();
};

}  // namespace cramer
