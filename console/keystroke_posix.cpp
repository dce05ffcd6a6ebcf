#include "console/keystroke_posix.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/select.h>
#include <unistd.h>

#include "console/key_decoder.hpp"
#include "console/retry_interrupted_posix.hpp"

namespace cramer {
namespace {

// How long the terminal must stay quiet after an Esc before it counts as
// the Esc key rather than the start of an escape sequence.
constexpr suseconds_t quietMicroseconds = 100'000;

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

// At most this much of what came with a keystroke is read and dropped: a
// terminal that never stops sending does not hold the wait.
constexpr std::size_t mostDropped = std::size_t{1} << 20U;

// What came with the keystroke and is still unread (the rest of a paste,
// however long) is read and dropped: so nothing of it is left for the
// shell, even when the settings cannot be put back (putting them back
// flushes it too). A paste may come in pieces (over a network, or past
// what the terminal holds at once, handed on while it is read): once
// something came with the keystroke, what follows within the quiet
// interval of it is the paste's too (dropped: what came with it in the
// keystroke's own reads). Read with the descriptor made
// non-blocking, which is this wait's own; when that fails, nothing is
// read, as a read could wait.
void dropTheRest(int fd, std::size_t dropped) {
    const int flags = retryInterrupted([fd] { return ::fcntl(fd, F_GETFL); });
    if (flags < 0 ||
        retryInterrupted([fd, flags] { return ::fcntl(fd, F_SETFL, flags | O_NONBLOCK); }) < 0) {
        return;
    }
    std::array<char, 4096> rest{};
    while (dropped < mostDropped) {
        const ssize_t count =
            retryInterrupted([fd, &rest] { return ::read(fd, rest.data(), rest.size()); });
        if (count > 0) {
            dropped += static_cast<std::size_t>(count);
            continue;
        }
        const bool nothingNow = count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        if (!nothingNow || dropped == 0 || !moreBytesSoon(fd)) {
            return;  // the end, an error, a keystroke alone, or the paste is over
        }
    }
}

}  // namespace

bool readKeystroke(int fd) {
    std::string bytes;
    // Read until the bytes make a whole keystroke, or until no more come
    // within the quiet interval after one that has begun: then they are
    // taken as they stand.
    while (bytes.empty() || (!keystrokeLength(bytes, false).complete && moreBytesSoon(fd))) {
        std::array<char, 64> chunk{};
        const ssize_t count =
            retryInterrupted([fd, &chunk] { return ::read(fd, chunk.data(), chunk.size()); });
        if (count <= 0) {
            return false;  // the terminal went away or the read failed
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    // The bytes read past the keystroke go with it.
    const std::size_t keystroke = keystrokeLength(bytes, true).length;
    dropTheRest(fd, bytes.size() - std::min(keystroke, bytes.size()));
    return true;
}

}  // namespace cramer
