#include "console/error_console.hpp"

#include <ostream>
#include <string>

#include <windows.h>

namespace cramer {
namespace {

// Standard error's console, or null when it is a file, a pipe or nothing.
HANDLE errorConsole() {
    DWORD mode = 0;
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    if (errors == INVALID_HANDLE_VALUE || errors == nullptr || GetConsoleMode(errors, &mode) == 0) {
        return nullptr;
    }
    return errors;
}

}  // namespace

// A console shows UTF-8 only with its output code page 65001; elsewhere
// the bytes would be drawn as characters of another code page. A file or
// a pipe keeps the bytes as they are.
bool errorsShowUtf8() { return errorConsole() == nullptr || GetConsoleOutputCP() == CP_UTF8; }

// The C runtime's text mode hands a console each byte as a character of
// its own, so that the three bytes of U+2212 show as three characters;
// written with WriteFile, the console reads them in its output code page.
// The line ends in CR LF, as the text mode would end it.
void writeErrorLine(std::ostream& errors, std::string_view line) {
    const HANDLE console = errorConsole();
    if (console == nullptr) {
        errors.write(line.data(), static_cast<std::streamsize>(line.size()));
        return;
    }
    errors.flush();
    std::string text(line);
    if (!text.empty() && text.back() == '\n') {
        text.insert(text.size() - 1, 1, '\r');
    }
    // A message line is a few hundred bytes: its size fits a DWORD.
    std::string_view rest = text;
    DWORD written = 0;
    while (!rest.empty() &&
           WriteFile(console, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) !=
               0 &&
           written > 0) {
        rest.remove_prefix(written);
    }
}

}  // namespace cramer
