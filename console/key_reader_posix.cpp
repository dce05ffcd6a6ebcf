// The console key reader on POSIX terminals: the controlling terminal
// (/dev/tty) in raw mode for the length of one keystroke.
#include "console/key_reader.hpp"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "console/keystroke_posix.hpp"
#include "console/raw_mode_posix.hpp"
#include "console/retry_interrupted_posix.hpp"

namespace cramer {

void ConsoleKeyReader::waitForKey() {
    if (isatty(STDOUT_FILENO) == 0) {
        return;  // the report went to a file or a pipe
    }
    const int fd =
        retryInterrupted([] { return ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC); });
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
