#pragma once

#include <cstddef>

namespace cramer {

// Moves the offset of a regular file open at fd back by count bytes: what
// was read from it but not used goes back to the next reader. Nothing for a
// pipe, a terminal or any other kind of file, which cannot be given back.
void giveBackUnread(int fd, std::size_t count);

}  // namespace cramer
