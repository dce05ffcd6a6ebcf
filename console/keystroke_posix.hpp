#pragma once

namespace cramer {

// Reads one whole keystroke from the raw terminal fd, and drops what came
// with it (the rest of a paste): false when the terminal went away or the
// read failed.
bool readKeystroke(int fd);

}  // namespace cramer
