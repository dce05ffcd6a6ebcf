#include "console/raw_mode_posix.hpp"

#include "console/terminal_settings_posix.hpp"

namespace cramer {
namespace {

termios makeRaw(const termios& saved) {
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON      // each byte at once, no Enter
                                          | ECHO      // the key is not shown
                                          | ISIG      // Ctrl+C, Ctrl+Z, Ctrl+\ are keys
                                          | IEXTEN);  // so are Ctrl+V and Ctrl+O
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON);      // Ctrl+S and Ctrl+Q too
    raw.c_cc[VMIN] = 1;                               // a read returns as soon as one byte is there
    raw.c_cc[VTIME] = 0;
    return raw;
}

}  // namespace

RawMode::RawMode(int fd, const termios& saved) : fd_(fd), saved_(saved) {
    const termios raw = makeRaw(saved);
    bool foreground = false;
    {
        const HandledSignalsBlocked blocked;
        signals_.follow(fd, saved, raw);
        foreground = ground(fd) == Ground::foreground;
        if (foreground) {
            active_ = setSettings(fd, raw);
        }
    }
    if (!foreground) {
        // Stopped by SIGTTOU, as any terminal program started in the
        // background, until it is brought to the foreground; the handlers
        // can end it meanwhile. Once the call has set raw mode, what is
        // typed is the key.
        TerminalSignals::beginSettingRaw();
        active_ = setSettings(fd, raw);
        const HandledSignalsBlocked blocked;
        if (TerminalSignals::endSettingRaw() && active_ && ground(fd) == Ground::foreground) {
            active_ = setSettings(fd, raw);  // a stop just after the call put them back
        }
    }
}

RawMode::~RawMode() {
    const HandledSignalsBlocked blocked;
    TerminalSignals::stopFollowing();
    if (ground(fd_) != Ground::background) {
        (void)restoreSettings(fd_, saved_);
    }
    signals_.putBack();
}

}  // namespace cramer
