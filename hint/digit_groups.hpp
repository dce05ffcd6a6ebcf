#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The readings of digits and separators that the rules share.
namespace cramer::slip {

// Digits in groups after a first group that does not start with 0, each
// group after a separator sep: "1,234,567" (groups of three after one to
// three), or in the Indian style "1,00,000" (groups of two after one or
// two, then a last group of three). The digits without the separators,
// and where the groups end.
struct Groups {
    std::string digits;
    std::size_t end = 0;
    int separators = 0;
};

std::optional<Groups> groupsAt(std::string_view text, std::size_t from, char sep);

// "2,3,8": numbers separated by sep, written apart by spaces.
std::optional<std::string> listReading(std::string_view text, char sep = ',');

}  // namespace cramer::slip
