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

// What a signal handler needs to put the terminal back.
volatile std::sig_atomic_t rawTerminal = -1;
termios savedSettings{};

bool enableRawMode(int fd, const termios& saved) {
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON  // each byte at once, no Enter
                                          | ECHO  // the key is not shown
                                          | ISIG  // Ctrl+C, Ctrl+Z, Ctrl+\ are keys
                                          | IEXTEN);  // so are Ctrl+V and Ctrl+O
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON);  // Ctrl+S and Ctrl+Q too
    raw.c_cc[VMIN] = 1;  // a read returns as soon as one byte is there
    raw.c_cc[VTIME] = 0;
    // TCSAFLUSH drops what was typed before the wait, so it cannot end it.
    return tcsetattr(fd, TCSAFLUSH, &raw) == 0;
}

void disableRawMode(int fd, const termios& saved) {
    // TCSAFLUSH drops the rest of the keystroke: nothing is left for the shell.
    (void)tcsetattr(fd, TCSAFLUSH, &saved);
}

extern "C" void restoreAndRaise(int signalNumber) {
    const int fd = rawTerminal;
    if (fd >= 0) {
        disableRawMode(fd, savedSettings);
    }
    (void)std::signal(signalNumber, SIG_DFL);
    (void)std::raise(signalNumber);  // delivered when the handler returns
}

// Raw mode for one scope, with the terminal put back on every way out:
// returning, unwinding, or a signal that ends the process.
class RawMode {
public:
    RawMode(int fd, const termios& saved) : fd_(fd) {
        savedSettings = saved;
        rawTerminal = fd;
        for (std::size_t i = 0; i < signals.size(); ++i) {
            struct sigaction action {};
            action.sa_handler = restoreAndRaise;
            sigemptyset(&action.sa_mask);
            (void)sigaction(signals[i], nullptr, &previous_[i]);
            // A signal the caller chose to ignore stays ignored.
            if (previous_[i].sa_handler != SIG_IGN) {
                (void)sigaction(signals[i], &action, nullptr);
            }
        }
        active_ = enableRawMode(fd, saved);
    }
    RawMode(const RawMode&) = delete;
    RawMode& operator=(const RawMode&) = delete;
    ~RawMode() {
        disableRawMode(fd_, savedSettings);
        for (std::size_t i = 0; i < signals.size(); ++i) {
            (void)sigaction(signals[i], &previous_[i], nullptr);
        }
        rawTerminal = -1;
    }

    [[nodiscard]] bool active() const { return active_; }

private:
    static constexpr std::array<int, 4> signals{SIGTERM, SIGHUP, SIGINT, SIGQUIT};
    int fd_;
    bool active_ = false;
    std::array<struct sigaction, signals.size()> previous_{};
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
