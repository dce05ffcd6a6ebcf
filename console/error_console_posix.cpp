#include "console/error_console.hpp"

#include <ostream>

#include <termios.h>
#include <unistd.h>

namespace cramer {

// A terminal shows UTF-8 when it says that it takes UTF-8: its input flags
// have IUTF8, which UTF-8 terminal emulators, tmux, ssh and the Linux
// console set. Elsewhere a byte such as 0x9B (CSI in Latin-1) could take the
// terminal over. A system without the flag cannot tell: the safe side. A
// file or a pipe keeps the bytes as they are.
bool errorsShowUtf8() {
    termios settings{};
    if (::tcgetattr(STDERR_FILENO, &settings) != 0) {
        return true;  // not a terminal
    }
#ifdef IUTF8
    return (settings.c_iflag & IUTF8) != 0;
#else
    return false;
#endif
}

void writeErrorLine(std::ostream& errors, std::string_view line) {
    errors.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace cramer
