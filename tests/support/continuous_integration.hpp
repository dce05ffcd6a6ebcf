#pragma once

#include <cstdlib>
#include <string_view>

namespace cramer::test {

// Whether the tests run under continuous integration (CI=true), where a
// check that cannot run for want of data or a tool is a failure, not a skip.
inline bool underContinuousIntegration() {
    const char* value = std::getenv("CI");
    return value != nullptr && std::string_view(value) == "true";
}

}  // namespace cramer::test
