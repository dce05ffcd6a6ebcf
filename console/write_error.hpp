#pragma once

namespace cramer {

// The errno that explains the write that just failed, as this platform
// tells it: errno itself on POSIX. On Windows the C runtime calls a pipe
// whose reader has gone "Invalid argument"; that is EPIPE here.
int lastWriteError();

// After a write failed with error: true when the output only could not
// take more at once (a non-blocking pipe that is full for a moment) and
// can now, so the write is to be tried again; false when the failure
// stands. Waits as long as it takes.
bool waitedUntilWritable(int fd, int error);

}  // namespace cramer
