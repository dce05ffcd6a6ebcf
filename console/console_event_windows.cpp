#include "console/console_event_windows.hpp"

namespace cramer {
namespace {

bool isModifier(WORD key) {
    switch (key) {
        case VK_SHIFT: case VK_LSHIFT: case VK_RSHIFT:
        case VK_CONTROL: case VK_LCONTROL: case VK_RCONTROL:
        case VK_MENU: case VK_LMENU: case VK_RMENU:
        case VK_CAPITAL: case VK_NUMLOCK: case VK_SCROLL:
        case VK_LWIN: case VK_RWIN:
            return true;
        default:
            return false;
    }
}

SpecialKey specialKey(WORD key) {
    switch (key) {
        case VK_UP: return SpecialKey::up;
        case VK_DOWN: return SpecialKey::down;
        case VK_RIGHT: return SpecialKey::right;
        case VK_LEFT: return SpecialKey::left;
        case VK_HOME: return SpecialKey::home;
        case VK_END: return SpecialKey::end;
        case VK_INSERT: return SpecialKey::insert;
        case VK_DELETE: return SpecialKey::del;
        case VK_PRIOR: return SpecialKey::pageUp;
        case VK_NEXT: return SpecialKey::pageDown;
        default: break;
    }
    if (key >= VK_F1 && key <= VK_F12) {
        return static_cast<SpecialKey>(static_cast<unsigned>(SpecialKey::f1) + (key - VK_F1));
    }
    return SpecialKey::other;  // F13 to F24, Pause, media keys and the like
}

}  // namespace

std::optional<KeyPress> keyFromEvent(const INPUT_RECORD& event) {
    if (event.EventType != KEY_EVENT || !event.Event.KeyEvent.bKeyDown) {
        return std::nullopt;
    }
    const KEY_EVENT_RECORD& key = event.Event.KeyEvent;
    KeyPress press;
    const auto character = static_cast<unsigned char>(key.uChar.AsciiChar);
    if (character != 0) {
        press.character = character;
        return press;
    }
    if (key.wVirtualKeyCode == 0 || isModifier(key.wVirtualKeyCode)) {
        return std::nullopt;  // gives neither a character nor a key of its own
    }
    press.special = specialKey(key.wVirtualKeyCode);
    press.code = key.wVirtualKeyCode;
    return press;
}

}  // namespace cramer
