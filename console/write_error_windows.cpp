// Why a write failed, on Windows: the system's error behind the C runtime's
// errno, for a pipe whose reader has gone.
#include "console/write_error.hpp"

#include <cerrno>
#include <cstdlib>

#include <windows.h>

namespace cramer {

int lastWriteError() {
    // _doserrno: the system error that the C runtime turned into errno.
    const auto system = static_cast<DWORD>(_doserrno);
    // The reader has gone: a closed pipe, or one being closed (wine says
    // "not connected" for a Unix pipe whose reader has closed).
    if (system == ERROR_BROKEN_PIPE || system == ERROR_NO_DATA ||
        system == ERROR_PIPE_NOT_CONNECTED) {
        return EPIPE;
    }
    return errno;
}

// The C runtime's writes to files, pipes and the console block: a write
// that would block does not fail here.
bool waitedUntilWritable(int /*fd*/, int /*error*/) { return false; }

}  // namespace cramer
