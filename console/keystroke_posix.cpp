#include "console/keystroke_posix.hpp"

#include <array>
#include <string>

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

}  // namespace

bool readKeystroke(int fd) {
    std::string bytes;
    for (;;) {
        // The bytes read past the keystroke are flushed when the settings
        // are put back.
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

}  // namespace cramer
