#pragma once

namespace cramer {

// The errno that explains the write that just failed, as this platform
// tells it: errno itself on POSIX. On Windows the C runtime calls a pipe
// whose reader has gone "Invalid argument"; that is EPIPE here.
int lastWriteError();

}  // namespace cramer
