// Test-only Windows program: starts cramer.exe on this console and watches
// the mode of the console input while cramer waits for its key.
//     console_mode_probe CRAMER.EXE INPUT_FILE
// cramer reads its six numbers from INPUT_FILE and writes its report to
// this console. Once the mode has been 0 for a moment, a key press is put
// into the console input to end the wait. Prints what it saw; exits 0 only
// when the mode was 0 during the wait and the previous mode is back after.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void pressKey(HANDLE console) {
    INPUT_RECORD events[2]{};
    for (INPUT_RECORD& event : events) {
        event.EventType = KEY_EVENT;
        event.Event.KeyEvent.wRepeatCount = 1;
        event.Event.KeyEvent.wVirtualKeyCode = 'Q';
        event.Event.KeyEvent.uChar.AsciiChar = 'q';
    }
    events[0].Event.KeyEvent.bKeyDown = TRUE;
    DWORD written = 0;
    (void)WriteConsoleInputA(console, events, 2, &written);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: console_mode_probe CRAMER.EXE INPUT_FILE\n");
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
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE input = CreateFileA(argv[2], GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    std::string command = std::string("\"") + argv[1] + "\"";
    if (input == INVALID_HANDLE_VALUE ||
        CreateProcessA(argv[1], command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process) == 0) {
        std::fprintf(stderr, "console_mode_probe: cannot start %s\n", argv[1]);
        return 2;
    }

    bool sawZero = false;
    DWORD zeroSince = 0;
    DWORD lastKey = 0;
    const DWORD start = GetTickCount();
    while (WaitForSingleObject(process.hProcess, 5) == WAIT_TIMEOUT) {
        DWORD mode = before;
        const DWORD now = GetTickCount();
        if (GetConsoleMode(console, &mode) != 0 && mode == 0 && !sawZero) {
            sawZero = true;
            zeroSince = now;
        }
        // A key a moment after the mode went to 0 (so that it is not taken
        // for typeahead), again each second; without mode 0, after 3 s.
        const bool due = sawZero ? now - zeroSince > 200 : now - start > 3000;
        if (due && now - lastKey > 1000) {
            pressKey(console);
            lastKey = now;
        }
        if (now - start > 15000) {
            (void)TerminateProcess(process.hProcess, 3);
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
