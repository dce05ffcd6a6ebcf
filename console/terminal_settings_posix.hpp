#pragma once

#include <termios.h>

namespace cramer {

// Where this process stands with the terminal. Each test can fail (the
// call itself failing): then it is not known. Safe in a signal handler.
enum class Ground { foreground, background, unknown };

Ground ground(int fd);

// The terminal's settings changed with TCSAFLUSH: going raw, what was
// typed before the wait cannot end it; going back, the rest of the
// keystroke is not left for the shell. Interrupted calls are made again.
// False when it failed. Both are safe in a signal handler.
bool setSettings(int fd, const termios& settings);

// The same, for putting the settings back: a call that failed otherwise
// is tried a few times more, since a terminal left raw leaves the shell
// without echo.
bool restoreSettings(int fd, const termios& settings);

// How many times a change that puts something back is tried.
constexpr int restoreTries = 3;

}  // namespace cramer
