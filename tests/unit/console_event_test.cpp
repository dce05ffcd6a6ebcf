#include <gtest/gtest.h>

#include <optional>

#include "console/console_event_windows.hpp"

namespace {

INPUT_RECORD keyEvent(bool down, WORD virtualKey, char character) {
    INPUT_RECORD event{};
    event.EventType = KEY_EVENT;
    event.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
    event.Event.KeyEvent.wRepeatCount = 1;
    event.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    event.Event.KeyEvent.uChar.AsciiChar = character;
    return event;
}

INPUT_RECORD otherEvent(WORD type) {
    INPUT_RECORD event{};
    event.EventType = type;
    return event;
}

TEST(KeyFromEvent, EventsTable) {
    using cramer::SpecialKey;
    const struct {
        const char* what;
        INPUT_RECORD event;
        bool ends;
        unsigned character;
        SpecialKey special;
    } rows[] = {
        {"letter down", keyEvent(true, 'A', 'a'), true, 'a', SpecialKey::none},
        {"Ctrl+C down", keyEvent(true, 'C', '\x03'), true, 3, SpecialKey::none},
        {"byte above 127", keyEvent(true, 0, '\xe9'), true, 0xe9, SpecialKey::none},
        {"arrow down", keyEvent(true, VK_UP, 0), true, 0, SpecialKey::up},
        {"Delete down", keyEvent(true, VK_DELETE, 0), true, 0, SpecialKey::del},
        {"F12 down", keyEvent(true, VK_F12, 0), true, 0, SpecialKey::f12},
        {"F24 down", keyEvent(true, VK_F24, 0), true, 0, SpecialKey::other},
        {"Shift down", keyEvent(true, VK_SHIFT, 0), false, 0, SpecialKey::none},
        {"Shift up", keyEvent(false, VK_SHIFT, 0), false, 0, SpecialKey::none},
        {"Ctrl down", keyEvent(true, VK_CONTROL, 0), false, 0, SpecialKey::none},
        {"Alt down", keyEvent(true, VK_MENU, 0), false, 0, SpecialKey::none},
        {"Caps Lock down", keyEvent(true, VK_CAPITAL, 0), false, 0, SpecialKey::none},
        {"Windows key down", keyEvent(true, VK_LWIN, 0), false, 0, SpecialKey::none},
        {"letter up", keyEvent(false, 'A', 'a'), false, 0, SpecialKey::none},
        {"mouse", otherEvent(MOUSE_EVENT), false, 0, SpecialKey::none},
        {"focus", otherEvent(FOCUS_EVENT), false, 0, SpecialKey::none},
        {"menu", otherEvent(MENU_EVENT), false, 0, SpecialKey::none},
        {"buffer size", otherEvent(WINDOW_BUFFER_SIZE_EVENT), false, 0, SpecialKey::none},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::optional<cramer::KeyPress> key = cramer::keyFromEvent(row.event);
        ASSERT_EQ(key.has_value(), row.ends);
        if (key) {
            EXPECT_EQ(static_cast<unsigned>(key->character), row.character);
            EXPECT_EQ(key->special, row.special);
        }
    }
    EXPECT_EQ(cramer::keyFromEvent(keyEvent(true, VK_UP, 0))->code, unsigned{VK_UP});
}

}  // namespace
