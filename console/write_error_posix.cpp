// Why a write failed, on POSIX: errno says it; and the wait for an output
// opened non-blocking (by another writer sharing it) that was full.
#include "console/write_error.hpp"

#include <cerrno>

#include <poll.h>

namespace cramer {

int lastWriteError() { return errno; }

bool waitedUntilWritable(int fd, int error) {
    if (error != EAGAIN && error != EWOULDBLOCK) {
        return false;
    }
    pollfd output{fd, POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&output, 1, -1);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;  // ready, or closed: the next write tells which
}

}  // namespace cramer
