/*
 * Picks out the console events that count as a key press, by event type, character and key code.
 */
#include "console/console_event_windows.hpp"

namespace cramer {
namespace {

bool isModifier(WORD key) {
    switch (key) {
        case VK_SHIFT:
        case VK_LSHIFT:
        case VK_RSHIFT:
        case VK_CONTROL:
        case VK_LCONTROL:
        case VK_RCONTROL:
        case VK_MENU:
        case VK_LMENU:
        case VK_RMENU:
        case VK_CAPITAL:
        case VK_NUMLOCK:
        case VK_SCROLL:
        case VK_LWIN:
        case VK_RWIN: return true;
        default: return false;
    }
}

}  // namespace

bool endsKeyWait(const INPUT_RECORD& event) {
    if (event.EventType != KEY_EVENT || !event.Event.KeyEvent.bKeyDown) {
        return false;
    }
    const KEY_EVENT_RECORD& key = event.Event.KeyEvent;
    // A character settles it: Shift+A passes here with its 'A', while Shift alone and F1 have none
    // and are told apart by key code below.
    if (key.uChar.AsciiChar != 0) {
        return true;
    }
    // Neither a character nor a key of its own: not a key press.
    return key.wVirtualKeyCode != 0 && !isModifier(key.wVirtualKeyCode);
}

}  // namespace cramer
