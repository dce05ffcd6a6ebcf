#pragma once

namespace cramer {

// Whether a message on standard error may hold UTF-8 characters as they
// are: where it goes, they are shown as the characters they encode.
bool errorsShowUtf8();

}  // namespace cramer
