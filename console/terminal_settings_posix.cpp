/*
 * Tells whether this process's group holds the terminal, and changes the terminal's settings
 * through one shared loop, where the two setters differ only in how many failures they accept.
 */
#include "console/terminal_settings_posix.hpp"

#include <cerrno>

#include <unistd.h>

namespace cramer {
namespace {

bool setSettingsTrying(int fd, const termios& settings, int tries) {
    for (int failed = 0; failed < tries;) {
        if (tcsetattr(fd, TCSAFLUSH, &settings) == 0) {
            return true;
        }
        // An interrupted call does not use up a try, so signals alone never make the loop give up.
        if (errno != EINTR) {
            ++failed;
        }
    }
    return false;
}

}  // namespace

Ground ground(int fd) {
    const pid_t terminalGroup = tcgetpgrp(fd);
    const pid_t ownGroup = getpgrp();
    if (terminalGroup < 0 || ownGroup < 0) {
        return Ground::unknown;
    }
    return terminalGroup == ownGroup ? Ground::foreground : Ground::background;
}

bool setSettings(int fd, const termios& settings) { return setSettingsTrying(fd, settings, 1); }

bool restoreSettings(int fd, const termios& settings) {
    return setSettingsTrying(fd, settings, restoreTries);
}

}  // namespace cramer
