#pragma once

#include <array>
#include <csignal>

#include <termios.h>

namespace cramer {

// Every signal whose default action ends the process: the terminal is put
// back first. Then the stop signal (Ctrl+Z's, sent by kill -TSTP here, as
// Ctrl+Z is a key) and the one that continues after a stop.
inline constexpr std::array handledSignals{SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT,
                                           SIGBUS,  SIGFPE,  SIGSEGV, SIGUSR1, SIGUSR2,   SIGPIPE,
                                           SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
                                           SIGSYS,  SIGTSTP, SIGCONT};

// The handled signals blocked for one scope, and the mask put back as it
// was when the scope ends: only if it could be obtained, so that a failed
// block installs nothing.
class HandledSignalsBlocked {
public:
    HandledSignalsBlocked();
    HandledSignalsBlocked(const HandledSignalsBlocked&) = delete;
    HandledSignalsBlocked& operator=(const HandledSignalsBlocked&) = delete;
    ~HandledSignalsBlocked();

private:
    sigset_t previous_{};
    bool blocked_ = false;
};

// The handlers that look after a raw terminal: a signal that ends the
// process puts the terminal's settings back first; a stop puts them back
// while the process is stopped, and the continue after it sets them raw
// again when the process is in the foreground. A signal that the caller
// chose to ignore stays ignored. Each step is taken with the handled
// signals blocked, so that no handler sees it half done.
class TerminalSignals {
public:
    // The handlers caught for fd, which goes back to saved and is raw with
    // raw (set again after a stop).
    void follow(int fd, const termios& saved, const termios& raw);
    // Around setting raw mode from the background, which stops the process
    // until it is in the foreground and then sets it as it goes on: the
    // continue after that stop leaves the terminal to the call. The end,
    // called with the handled signals blocked, says whether a stop put the
    // settings back meanwhile (just after the call had set them raw).
    static void beginSettingRaw();
    static bool endSettingRaw();
    // From here on the handlers leave the terminal alone (what they read
    // is static: see the .cpp).
    static void stopFollowing();
    // Each signal's disposition put back as it was before follow().
    void putBack();

private:
    std::array<struct sigaction, handledSignals.size()> previous_{};
    std::array<bool, handledSignals.size()> installed_{};
};

}  // namespace cramer
