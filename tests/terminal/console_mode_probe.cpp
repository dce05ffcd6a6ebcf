// Test-only Windows program: starts cramer.exe on this console and watches
// the mode of the console input while cramer waits for its key.
//     console_mode_probe CRAMER.EXE [INPUT_FILE]
// cramer reads its six numbers from INPUT_FILE, or from this console when
// there is none, and writes its report to this console. Once the wait is on,
// the probe says so on the console, so that a test knows when a key typed
// will be read by the wait; it presses no key itself. When cramer has ended
// it prints what it saw, and exits 0 only when the mode was 0 during the
// wait, the previous mode is back after and cramer's status was 0.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The message a test waits for: from here on, a key typed ends the wait.
constexpr const char* waitIsOn = "console_mode_probe: the key wait is on\n";

// A focus event: one that cramer's wait reads and passes over.
void putFocusEvent(HANDLE console) {
    INPUT_RECORD event{};
    event.EventType = FOCUS_EVENT;
    event.Event.FocusEvent.bSetFocus = TRUE;
    DWORD written = 0;
    (void)WriteConsoleInputA(console, &event, 1, &written);
}

DWORD pendingEvents(HANDLE console) {
    DWORD count = 0;
    return GetNumberOfConsoleInputEvents(console, &count) != 0 ? count : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: console_mode_probe CRAMER.EXE [INPUT_FILE]\n");
        return 2;
    }
    HANDLE console =
        CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD before = 0;
    if (console == INVALID_HANDLE_VALUE || GetConsoleMode(console, &before) == 0) {
        std::fprintf(stderr, "console_mode_probe: no console input\n");
        return 2;
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (argc == 3) {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE input = CreateFileA(argv[2], GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
        if (input == INVALID_HANDLE_VALUE) {
            std::fprintf(stderr, "console_mode_probe: cannot open %s\n", argv[2]);
            return 2;
        }
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    }
    PROCESS_INFORMATION process{};
    std::string command = std::string("\"") + argv[1] + "\"";
    if (CreateProcessA(argv[1], command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process) == 0) {
        std::fprintf(stderr, "console_mode_probe: cannot start %s\n", argv[1]);
        return 2;
    }

    // cramer sets the mode to 0, throws away what was typed before, then
    // reads. An event put in after the mode went to 0 is gone once cramer
    // has thrown it away or read past it: from then on it is in its read.
    bool sawZero = false;
    bool said = false;
    while (WaitForSingleObject(process.hProcess, 5) == WAIT_TIMEOUT) {
        DWORD mode = before;
        if (!sawZero && GetConsoleMode(console, &mode) != 0 && mode == 0) {
            sawZero = true;
            putFocusEvent(console);
        }
        if (sawZero && !said && pendingEvents(console) == 0) {
            said = true;
            std::fputs(waitIsOn, stdout);
            (void)std::fflush(stdout);
        }
    }
    DWORD exitCode = 0;
    (void)GetExitCodeProcess(process.hProcess, &exitCode);
    DWORD after = 0;
    (void)GetConsoleMode(console, &after);
    std::printf(
        "console_mode_probe: mode before %lu, 0 during the wait: %s, after %lu, "
        "cramer's status %lu\n",
        before, sawZero ? "yes" : "no", after, exitCode);
    return sawZero && after == before && exitCode == 0 ? 0 : 1;
}
