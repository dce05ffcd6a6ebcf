// The console key reader on Windows consoles: the console input device
// "CONIN$" with its mode set to 0 for the length of one key press.
#include "console/key_reader.hpp"

#include <windows.h>

#include "console/console_event_windows.hpp"

namespace cramer {
namespace {

// Mode 0 for one scope: no line input, no echo, and Ctrl+C read as a key
// instead of a signal (processed input off). The saved mode is put back
// on every way out.
class RawConsole {
public:
    RawConsole(HANDLE input, DWORD saved) : input_(input), saved_(saved) {
        active_ = SetConsoleMode(input_, 0) != 0;
        // What was typed before the wait (after the sixth number, or the
        // rest of its line) cannot end it.
        (void)FlushConsoleInputBuffer(input_);
    }
    RawConsole(const RawConsole&) = delete;
    RawConsole& operator=(const RawConsole&) = delete;
    ~RawConsole() { (void)SetConsoleMode(input_, saved_); }

    [[nodiscard]] bool active() const { return active_; }

private:
    HANDLE input_;
    DWORD saved_;
    bool active_ = false;
};

// Reads console input events until one is a key press: false when the
// read failed.
bool readKeyPress(HANDLE input) {
    for (;;) {
        INPUT_RECORD event{};
        DWORD count = 0;
        if (ReadConsoleInputA(input, &event, 1, &count) == 0 || count != 1) {
            return false;
        }
        if (endsKeyWait(event)) {
            return true;
        }
    }
}

}  // namespace

void ConsoleKeyReader::waitForKey() {
    DWORD outputMode = 0;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &outputMode) == 0) {
        return;  // the report went to a file or a pipe
    }
    HANDLE input =
        CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (input == INVALID_HANDLE_VALUE) {
        return;  // no console: nothing to wait on
    }
    DWORD saved = 0;
    if (GetConsoleMode(input, &saved) != 0) {
        const RawConsole raw(input, saved);
        if (raw.active()) {
            (void)readKeyPress(input);  // a failed read ends the wait as a key does
        }
    }
    (void)CloseHandle(input);
}

}  // namespace cramer
