#pragma once

#include <termios.h>

#include "console/terminal_signals_posix.hpp"

namespace cramer {

// Raw mode for one scope, with the terminal put back on every way out:
// returning, unwinding, or a signal that ends the process; and put back
// while the process is stopped, raw again when it continues in the
// foreground. The handled signals are blocked while the state changes.
class RawMode {
public:
    RawMode(int fd, const termios& saved);
    RawMode(const RawMode&) = delete;
    RawMode& operator=(const RawMode&) = delete;
    ~RawMode();

    // Whether the terminal went raw: only then is there a key to wait for.
    [[nodiscard]] bool active() const { return active_; }

private:
    int fd_;
    termios saved_;
    bool active_ = false;
    TerminalSignals signals_;
};

}  // namespace cramer
