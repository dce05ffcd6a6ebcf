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

// A system call made again for as long as a signal interrupts it: its
// result, negative when it failed otherwise.
template <typename Call>
auto retryInterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

// Where this process stands with the terminal. Each test below can fail
// (the call itself failing): then it is not known. Safe in a handler.
enum class Ground { foreground, background, unknown };

Ground ground(int fd) {
    const pid_t terminalGroup = tcgetpgrp(fd);
    const pid_t ownGroup = getpgrp();
    if (terminalGroup < 0 || ownGroup < 0) {
        return Ground::unknown;
    }
    return terminalGroup == ownGroup ? Ground::foreground : Ground::background;
}

// TCSAFLUSH: going raw, what was typed before the wait cannot end it;
// going back, the rest of the keystroke is not left for the shell.
// Interrupted calls are made again; a call that failed otherwise is tried
// a few times more when the settings are being put back, since a terminal
// left raw leaves the shell without echo. Safe in a handler.
constexpr int restoreTries = 3;

bool setSettings(int fd, const termios& settings, int tries = 1) {
    for (int failed = 0; failed < tries;) {
        if (tcsetattr(fd, TCSAFLUSH, &settings) == 0) {
            return true;
        }
        if (errno != EINTR) {
            ++failed;
        }
    }
    return false;
}

bool restoreSettings(int fd, const termios& settings) {
    return setSettings(fd, settings, restoreTries);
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

// For the handlers. The settings are put back unless the process is known
// to be in the background, where the change would stop it inside the
// handler (and there the terminal is not raw); raw mode is set again only
// when it is known to be in the foreground.
void restoreUnlessInBackground() {
    const int fd = rawTerminal;
    if (fd >= 0 && ground(fd) != Ground::background) {
        (void)restoreSettings(fd, savedSettings);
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
    if (catchingStop != 0) {
        setHandler(SIGTSTP, restoreAndStop);
    }
    const int fd = rawTerminal;
    if (fd >= 0 && ground(fd) == Ground::foreground) {
        (void)setSettings(fd, rawSettings);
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

// The handled signals blocked for one scope, and the mask put back as it
// was when the scope ends: only if it could be obtained, so that a failed
// block installs nothing.
class HandledSignalsBlocked {
public:
    HandledSignalsBlocked() {
        const sigset_t handled = handledSet();
        blocked_ = sigprocmask(SIG_BLOCK, &handled, &previous_) == 0;
    }
    HandledSignalsBlocked(const HandledSignalsBlocked&) = delete;
    HandledSignalsBlocked& operator=(const HandledSignalsBlocked&) = delete;
    ~HandledSignalsBlocked() {
        // Tried a few times, as the terminal's settings are: left blocked,
        // the signals would not end the wait.
        for (int tries = 0; blocked_ && tries < restoreTries; ++tries) {
            blocked_ = sigprocmask(SIG_SETMASK, &previous_, nullptr) != 0;
        }
    }

private:
    sigset_t previous_{};
    bool blocked_ = false;
};

// Raw mode for one scope, with the terminal put back on every way out:
// returning, unwinding, or a signal that ends the process; and put back
// while the process is stopped, raw again when it continues in the
// foreground. The handled signals are blocked while the state changes.
class RawMode {
public:
    RawMode(int fd, const termios& saved) : fd_(fd) {
        bool foreground = false;
        {
            const HandledSignalsBlocked blocked;
            savedSettings = saved;
            rawSettings = makeRaw(saved);
            rawTerminal = fd;
            for (std::size_t i = 0; i < handledSignals.size(); ++i) {
                installHandler(i);
            }
            foreground = ground(fd) == Ground::foreground;
            if (foreground) {
                active_ = setSettings(fd, rawSettings);
            }
        }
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
        const HandledSignalsBlocked blocked;
        rawTerminal = -1;
        if (ground(fd_) != Ground::background) {
            (void)restoreSettings(fd_, savedSettings);
        }
        for (std::size_t i = 0; i < handledSignals.size(); ++i) {
            if (installed_[i]) {
                (void)sigaction(handledSignals[i], &previous_[i], nullptr);
            }
        }
    }

    [[nodiscard]] bool active() const { return active_; }

private:
    // A signal whose disposition could not be read is left alone, and so
    // is one that the caller chose to ignore.
    void installHandler(std::size_t i) {
        const int signalNumber = handledSignals[i];
        const bool known = sigaction(signalNumber, nullptr, &previous_[i]) == 0;
        const bool caught = known && previous_[i].sa_handler != SIG_IGN;
        if (caught) {
            setHandler(signalNumber, handlerFor(signalNumber));
            installed_[i] = true;
        }
        if (signalNumber == SIGTSTP) {
            catchingStop = caught ? 1 : 0;
        }
    }

    int fd_;
    bool active_ = false;
    std::array<struct sigaction, handledSignals.size()> previous_{};
    std::array<bool, handledSignals.size()> installed_{};
};

// Waits up to the quiet interval for more bytes; false when none came or
// the wait failed. select(), not poll(): macOS's poll() does not take
// terminals, and would answer at once with POLLNVAL.
bool moreBytesSoon(int fd) {
    if (fd >= FD_SETSIZE) {
        return false;  // cannot be waited on: the Esc counts as it is
    }
    return retryInterrupted([fd] {
               fd_set readable;
               FD_ZERO(&readable);
               FD_SET(fd, &readable);
               timeval quiet{0, quietMicroseconds};
               return ::select(fd + 1, &readable, nullptr, nullptr, &quiet);
           }) > 0;
}

// Reads one whole keystroke: false when the terminal went away or the
// read failed. The bytes read past it are flushed when the settings are
// put back.
bool readKeystroke(int fd) {
    std::string bytes;
    for (;;) {
        if (!bytes.empty()) {
            if (keystrokeLength(bytes, false).complete) {
                return true;
            }
            if (!moreBytesSoon(fd)) {
                return keystrokeLength(bytes, true).complete;  // taken as it stands
            }
        }
        std::array<char, 64> chunk{};
        const ssize_t count =
            retryInterrupted([fd, &chunk] { return ::read(fd, chunk.data(), chunk.size()); });
        if (count <= 0) {
            return false;  // the terminal went away or the read failed
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

}  // namespace

void ConsoleKeyReader::waitForKey() {
    if (isatty(STDOUT_FILENO) == 0) {
        return;  // the report went to a file or a pipe
    }
    const int fd = retryInterrupted([] { return ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0) {
        return;  // no controlling terminal: nothing to wait on
    }
    termios saved{};
    if (retryInterrupted([fd, &saved] { return tcgetattr(fd, &saved); }) == 0) {
        const RawMode raw(fd, saved);
        if (raw.active()) {
            (void)readKeystroke(fd);  // a failed read ends the wait as a key does
        }
    }
    (void)::close(fd);
}

}  // namespace cramer
