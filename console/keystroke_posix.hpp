#pragma once

namespace cramer {

// Reads one whole keystroke from the raw terminal fd: false when the
// terminal went away or the read failed.
bool readKeystroke(int fd);

}  // namespace cramer
