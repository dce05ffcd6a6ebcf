#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace cramer {

// A number's own characters as typed, the first maxBytes of them, held in
// place: a number read costs no allocation.
struct TypedBytes {
    static constexpr std::size_t maxBytes = 48;

    std::array<char, maxBytes> bytes;  // the first size of them written
    std::size_t size = 0;
    bool cut = false;  // maxBytes were kept, and more may have come

    TypedBytes() {}  // NOLINT(modernize-use-equals-default): leaves bytes as they are

    [[nodiscard]] std::string_view view() const { return {bytes.data(), size}; }
};

}  // namespace cramer
