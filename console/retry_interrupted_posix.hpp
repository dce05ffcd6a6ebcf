#pragma once

#include <cerrno>

namespace cramer {

// A system call made again for as long as a signal interrupts it: its
// result, negative when it failed otherwise.
template <typename Call>
auto retryInterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

}  // namespace cramer
