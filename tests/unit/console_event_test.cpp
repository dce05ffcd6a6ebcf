/*
 * Checks which console input records `cramer::endsKeyWait` accepts as ending a wait for a key. A
 * press is expected to count when it brings a character or a key such as an arrow or F12, while
 * releases, lone modifiers, Caps Lock and non-key records are not. The records are built in
 * memory, so no console input is read.
 */
#include <gtest/gtest.h>

#include "console/console_event_windows.hpp"

namespace console_event_test {

namespace {

// The control-key state stays zero from the initialiser, so the Ctrl+C row differs from a plain C
// only by its character, 3.
INPUT_RECORD keyEvent(bool down, WORD virtualKey, char character) {
    INPUT_RECORD event{};
    event.EventType = KEY_EVENT;
    event.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
    event.Event.KeyEvent.wRepeatCount = 1;
    event.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    event.Event.KeyEvent.uChar.AsciiChar = character;
    return event;
}

// Only the type is set; the payload stays zeroed.
INPUT_RECORD otherEvent(WORD type) {
    INPUT_RECORD event{};
    event.EventType = type;
    return event;
}

TEST(EndsKeyWait, EventsTable) {
    const struct {
        const char* what;
        INPUT_RECORD event;
        bool ends;
    } rows[] = {
        {"letter down", keyEvent(true, 'A', 'a'), true},
        {"Ctrl+C down", keyEvent(true, 'C', '\x03'), true},
        {"byte above 127", keyEvent(true, 0, '\xe9'), true},
        {"arrow down", keyEvent(true, VK_UP, 0), true},
        {"Delete down", keyEvent(true, VK_DELETE, 0), true},
        {"F12 down", keyEvent(true, VK_F12, 0), true},
        {"F24 down", keyEvent(true, VK_F24, 0), true},
        {"no key and no character", keyEvent(true, 0, 0), false},
        {"Shift down", keyEvent(true, VK_SHIFT, 0), false},
        {"Shift up", keyEvent(false, VK_SHIFT, 0), false},
        {"Ctrl down", keyEvent(true, VK_CONTROL, 0), false},
        {"Alt down", keyEvent(true, VK_MENU, 0), false},
        {"Caps Lock down", keyEvent(true, VK_CAPITAL, 0), false},
        {"Windows key down", keyEvent(true, VK_LWIN, 0), false},
        {"letter up", keyEvent(false, 'A', 'a'), false},
        {"mouse", otherEvent(MOUSE_EVENT), false},
        {"focus", otherEvent(FOCUS_EVENT), false},
        {"menu", otherEvent(MENU_EVENT), false},
        {"buffer size", otherEvent(WINDOW_BUFFER_SIZE_EVENT), false},
    };
    for (const auto& row : rows) {
        // Names the row in a failure message, and since `EXPECT_EQ` doesn't abort, the later rows
        // still run.
        SCOPED_TRACE(row.what);
        EXPECT_EQ(cramer::endsKeyWait(row.event), row.ends);
    }
}

}  // namespace

}  // namespace console_event_test
