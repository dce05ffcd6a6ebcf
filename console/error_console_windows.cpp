#include "console/error_console.hpp"

#include <windows.h>

namespace cramer {

// A console shows UTF-8 only with its output code page 65001; elsewhere
// the bytes would be drawn as characters of another code page. A file or
// a pipe keeps the bytes as they are.
bool errorsShowUtf8() {
    DWORD mode = 0;
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    if (errors == INVALID_HANDLE_VALUE || errors == nullptr || GetConsoleMode(errors, &mode) == 0) {
        return true;
    }
    return GetConsoleOutputCP() == CP_UTF8;
}

}  // namespace cramer
