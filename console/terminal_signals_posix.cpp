#include "console/terminal_signals_posix.hpp"

#include <cerrno>

#include "console/terminal_settings_posix.hpp"

namespace cramer {
namespace {

// What the handlers need, in one object. A handler is given nothing but
// the signal number, so what it reads must be static. A handler reads the
// members and writes none but stoppedWhileSetting; it makes only calls that
// are safe in a handler (tcgetpgrp, getpgrp, tcsetattr, sigaction, raise).
// The termios members are written only with the handled signals blocked,
// so a handler never sees them half written; the flags are volatile
// sig_atomic_t, as a value a handler reads or writes must be.
struct HandlerState {
    // The terminal, -1 outside the wait.
    volatile std::sig_atomic_t terminal = -1;
    // Whether Ctrl+Z's signal is caught (not when the caller ignores it).
    volatile std::sig_atomic_t catchingStop = 0;
    // Whether raw mode is being set from the background, where the call
    // stops the process until it is in the foreground and then sets the
    // terminal raw itself, as it goes on.
    volatile std::sig_atomic_t settingRaw = 0;
    // Whether a stop put the settings back while they were being set so.
    volatile std::sig_atomic_t stoppedWhileSetting = 0;
    termios saved{};  // the settings to put back
    termios raw{};    // the raw ones to set again after a stop
};

HandlerState state;

sigset_t handledSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : handledSignals) {
        sigaddset(&set, signalNumber);
    }
    return set;
}

void setHandler(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_mask = handledSet();  // handlers never run inside one another
    action.sa_flags = SA_RESTART;
    (void)sigaction(signalNumber, &action, nullptr);
}

// The settings are put back unless the process is known to be in the
// background, where the change would stop it inside the handler (and
// there the terminal is not raw); raw mode is set again only when it is
// known to be in the foreground.
void restoreUnlessInBackground() {
    const int fd = state.terminal;
    if (fd >= 0 && ground(fd) != Ground::background) {
        (void)restoreSettings(fd, state.saved);
        if (state.settingRaw != 0) {
            state.stoppedWhileSetting = 1;
        }
    }
}

extern "C" void restoreAndRaise(int signalNumber) {
    restoreUnlessInBackground();
    setHandler(signalNumber, SIG_DFL);
    (void)raise(signalNumber);  // delivered, and so ends the process, once the handler returns
}

extern "C" void restoreAndStop(int /*signalNumber*/) {
    const int savedErrno = errno;
    restoreUnlessInBackground();
    setHandler(SIGTSTP, SIG_DFL);
    errno = savedErrno;
    (void)raise(SIGTSTP);  // blocked in here: stops the process once the handler returns
}

extern "C" void rawAgain(int /*signalNumber*/) {
    const int savedErrno = errno;
    if (state.catchingStop != 0) {
        setHandler(SIGTSTP, restoreAndStop);
    }
    // While raw mode is being set from the background, the call does it as
    // it goes on: set here too, what is typed in between would be thrown
    // away by the call's own flush.
    const int fd = state.terminal;
    if (fd >= 0 && state.settingRaw == 0 && ground(fd) == Ground::foreground) {
        (void)setSettings(fd, state.raw);
    }
    errno = savedErrno;
}

void (*handlerFor(int signalNumber))(int) {
    switch (signalNumber) {
        case SIGTSTP: return restoreAndStop;
        case SIGCONT: return rawAgain;
        default: return restoreAndRaise;
    }
}

}  // namespace

HandledSignalsBlocked::HandledSignalsBlocked() {
    const sigset_t handled = handledSet();
    blocked_ = sigprocmask(SIG_BLOCK, &handled, &previous_) == 0;
}

HandledSignalsBlocked::~HandledSignalsBlocked() {
    // Tried a few times, as the terminal's settings are: left blocked, the
    // signals would not end the wait.
    for (int tries = 0; blocked_ && tries < restoreTries; ++tries) {
        blocked_ = sigprocmask(SIG_SETMASK, &previous_, nullptr) != 0;
    }
}

void TerminalSignals::follow(int fd, const termios& saved, const termios& raw) {
    state.saved = saved;
    state.raw = raw;
    state.terminal = fd;
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        // A signal whose disposition could not be read is left alone, and
        // so is one that the caller chose to ignore.
        const int signalNumber = handledSignals[i];
        const bool known = sigaction(signalNumber, nullptr, &previous_[i]) == 0;
        const bool caught = known && previous_[i].sa_handler != SIG_IGN;
        if (caught) {
            setHandler(signalNumber, handlerFor(signalNumber));
            installed_[i] = true;
        }
        if (signalNumber == SIGTSTP) {
            state.catchingStop = caught ? 1 : 0;
        }
    }
}

void TerminalSignals::beginSettingRaw() {
    state.stoppedWhileSetting = 0;
    state.settingRaw = 1;
}

bool TerminalSignals::endSettingRaw() {
    state.settingRaw = 0;
    return state.stoppedWhileSetting != 0;
}

void TerminalSignals::stopFollowing() { state.terminal = -1; }

void TerminalSignals::putBack() {
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        if (installed_[i]) {
            (void)sigaction(handledSignals[i], &previous_[i], nullptr);
        }
    }
}

}  // namespace cramer
