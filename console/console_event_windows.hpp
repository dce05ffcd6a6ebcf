#pragma once

#include <windows.h>

namespace cramer {

// Whether one console input event ends the key wait: a key press does; a
// key-up, a mouse, focus, menu or buffer-size event, and a lone modifier
// such as Shift or Caps Lock do not.
bool endsKeyWait(const INPUT_RECORD& event);

}  // namespace cramer
