// Why a write failed, on POSIX: errno says it.
#include "console/write_error.hpp"

#include <cerrno>

namespace cramer {

int lastWriteError() { return errno; }

}  // namespace cramer
