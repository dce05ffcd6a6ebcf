#pragma once

#include <optional>

#include <windows.h>

#include "console/key_press.hpp"

namespace cramer {

// What one console input event means for the key wait: the key that ends
// it, or nothing when the event is skipped (key-ups, mouse, focus, menu and
// buffer-size events, and lone modifiers such as Shift or Caps Lock).
std::optional<KeyPress> keyFromEvent(const INPUT_RECORD& event);

}  // namespace cramer
