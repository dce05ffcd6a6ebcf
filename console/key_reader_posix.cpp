// The console key reader on POSIX terminals: the controlling terminal
// (/dev/tty) in raw mode for the length of one keystroke.
#include "console/key_reader.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include "console/key_decoder.hpp"

namespace cramer {
namespace {

// How long the terminal must stay quiet after an Esc before it counts as
// the Esc key rather than the start of an escape sequence.
constexpr suseconds_t quietMicroseconds = 100'000;

// What the signal handlers need: the terminal (-1 outside the wait), the
// settings to put back and the raw ones to set again after a stop, and
// whether Ctrl+Z's signal is caught (not when the caller ignores it).
volatile std::sig_atomic_t rawTerminal = -1;
volatile std::sig_atomic_t catchingStop = 0;
termios savedSettings{};
termios rawSettings{};

termios makeRaw(const termios& saved) {
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON  // each byte at once, no Enter
                                          | ECHO  // the key is not shown
                                          | ISIG  // Ctrl+C, Ctrl+Z, Ctrl+\ are keys
                                          | IEXTEN);  // so are Ctrl+V and Ctrl+O
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON);  // Ctrl+S and Ctrl+Q too
    raw.c_cc[VMIN] = 1;  // a read returns as soon as one byte is there
    raw.c_cc[VTIME] = 0;
    return raw;
}

// Whether this process is in the terminal's foreground process group, so
// that changing the terminal's settings cannot stop it. Safe in a handler.
bool inForeground(int fd) { return tcgetpgrp(fd) == getpgrp(); }

// TCSAFLUSH: going raw, what was typed before the wait cannot end it;
// going back, the rest of the keystroke is not left for the shell.
bool setSettings(int fd, const termios& settings) {
    int result = 0;
    do {
        result = tcsetattr(fd, TCSAFLUSH, &settings);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Every signal whose default action ends the process: the terminal is put
// back first. Then the stop signal (Ctrl+Z's, sent by kill -TSTP here, as
// Ctrl+Z is a key) and the one that continues after a stop.
constexpr std::array handledSignals{SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT,
                                    SIGBUS,  SIGFPE,  SIGSEGV, SIGUSR1,   SIGUSR2, SIGPIPE,
                                    SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ,   SIGVTALRM,
                                    SIGPROF, SIGSYS,  SIGTSTP, SIGCONT};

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

// For the handlers: the terminal is changed only from the foreground; in
// the background the change would stop the process, inside a handler (and
// there the terminal is not raw).
void setInForeground(int action, const termios& settings) {
    const int fd = rawTerminal;
    if (fd >= 0 && inForeground(fd)) {
        (void)tcsetattr(fd, action, &settings);
    }
}

extern "C" void restoreAndRaise(int signalNumber) {
    setInForeground(TCSAFLUSH, savedSettings);
    setHandler(signalNumber, SIG_DFL);
    (void)raise(signalNumber);  // delivered, and so ends the process, once the handler returns
}

extern "C" void restoreAndStop(int /*signalNumber*/) {
    const int savedErrno = errno;
    setInForeground(TCSANOW, savedSettings);
    setHandler(SIGTSTP, SIG_DFL);
    errno = savedErrno;
    (void)raise(SIGTSTP);  // blocked in here: stops the process once the handler returns
}

extern "C" void rawAgain(int /*signalNumber*/) {
    const int savedErrno = errno;
    if (catchingStop != 0) {
        setHandler(SIGTSTP, restoreAndStop);
    }
    setInForeground(TCSAFLUSH, rawSettings);
    errno = savedErrno;
}

void (*handlerFor(int signalNumber))(int) {
    switch (signalNumber) {
        case SIGTSTP: return restoreAndStop;
        case SIGCONT: return rawAgain;
        default: return restoreAndRaise;
    }
}

// Raw mode for one scope, with the terminal put back on every way out:
// returning, unwinding, or a signal that ends the process; and put back
// while the process is stopped, raw again when it continues in the
// foreground. The handled signals are blocked while the state changes.
class RawMode {
public:
    RawMode(int fd, const termios& saved) : fd_(fd) {
        const sigset_t handled = handledSet();
        sigset_t previousMask;
        (void)sigprocmask(SIG_BLOCK, &handled, &previousMask);
        savedSettings = saved;
        rawSettings = makeRaw(saved);
        rawTerminal = fd;
        for (std::size_t i = 0; i < handledSignals.size(); ++i) {
            (void)sigaction(handledSignals[i], nullptr, &previous_[i]);
            // A signal the caller chose to ignore stays ignored.
            const bool caught = previous_[i].sa_handler != SIG_IGN;
            if (caught) {
                setHandler(handledSignals[i], handlerFor(handledSignals[i]));
            }
            if (handledSignals[i] == SIGTSTP) {
                catchingStop = caught ? 1 : 0;
            }
        }
        const bool foreground = inForeground(fd);
        if (foreground) {
            active_ = setSettings(fd, rawSettings);
        }
        (void)sigprocmask(SIG_SETMASK, &previousMask, nullptr);
        if (!foreground) {
            // Stopped by SIGTTOU, as any terminal program started in the
            // background, until it is brought to the foreground; the
            // handlers can end it meanwhile.
            active_ = setSettings(fd, rawSettings);
        }
    }
    RawMode(const RawMode&) = delete;
    RawMode& operator=(const RawMode&) = delete;
    ~RawMode() {
        const sigset_t handled = handledSet();
        sigset_t previousMask;
        (void)sigprocmask(SIG_BLOCK, &handled, &previousMask);
        rawTerminal = -1;
        if (inForeground(fd_)) {
            (void)setSettings(fd_, savedSettings);
        }
        for (std::size_t i = 0; i < handledSignals.size(); ++i) {
            (void)sigaction(handledSignals[i], &previous_[i], nullptr);
        }
        (void)sigprocmask(SIG_SETMASK, &previousMask, nullptr);
    }

    [[nodiscard]] bool active() const { return active_; }

private:
    int fd_;
    bool active_ = false;
    std::array<struct sigaction, handledSignals.size()> previous_{};
};

// Waits up to the quiet interval for more bytes; false when none came or
// the wait failed. select(), not poll(): macOS's poll() does not take
// terminals, and would answer at once with POLLNVAL.
bool moreBytesSoon(int fd) {
    if (fd >= FD_SETSIZE) {
        return false;  // cannot be waited on: the Esc counts as it is
    }
    int ready = 0;
    do {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval quiet{0, quietMicroseconds};
        ready = ::select(fd + 1, &readable, nullptr, nullptr, &quiet);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

std::optional<KeyPress> readKeystroke(int fd) {
    std::string bytes;
    for (;;) {
        if (!bytes.empty()) {
            const KeyDecoding decoded = decodeKey(bytes, false);
            if (decoded.complete) {
                return decoded.key;
            }
            if (!moreBytesSoon(fd)) {
                return decodeKey(bytes, true).key;
            }
        }
        std::array<char, 64> chunk{};
        const ssize_t count = ::read(fd, chunk.data(), chunk.size());
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return std::nullopt;  // the terminal went away or the read failed
        }
    }
}

}  // namespace

std::optional<KeyPress> ConsoleKeyReader::readKey() {
    if (isatty(STDOUT_FILENO) == 0) {
        return std::nullopt;  // the report went to a file or a pipe
    }
    const int fd = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;  // no controlling terminal: nothing to wait on
    }
    std::optional<KeyPress> key;
    termios saved{};
    if (tcgetattr(fd, &saved) == 0) {
        const RawMode raw(fd, saved);
        if (raw.active()) {
            key = readKeystroke(fd);
        }
    }
    (void)::close(fd);
    return key;
}

}  // namespace cramer
