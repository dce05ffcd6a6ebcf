/*
 * Reads separated digits in two ways: as one number, taken group by group from a given position,
 * or as a list in which the whole text must split into plain numbers.
 */
#include "hint/digit_groups.hpp"

#include <algorithm>

#include "input/number_grammar.hpp"

namespace cramer::slip {

std::optional<Groups> groupsAt(std::string_view text, std::size_t from, char sep) {
    const std::size_t first = digitsAt(text, from);
    if (first == 0 || first > 3 || text[from] == '0') {
        return std::nullopt;
    }
    Groups groups{std::string(text.substr(from, first)), from + first, 0};
    const auto group = [&](std::size_t size) {
        if (groups.end < text.size() && text[groups.end] == sep &&
            digitsAt(text, groups.end + 1) == size) {
            groups.digits += text.substr(groups.end + 1, size);
            groups.end += size + 1;
            ++groups.separators;
            return true;
        }
        return false;
    };
    while (group(3)) {
    }
    // In "1,00,000" the loop of threes takes nothing, the loop of twos takes "00" and stops at
    // "000", and the closing group(3) takes that, giving "100000".
    if (groups.separators == 0 && first <= 2) {
        // The Indian style: twos, then a three.
        while (group(2)) {
        }
        if (groups.separators == 0 || !group(3)) {
            return std::nullopt;
        }
    }
    if (groups.separators == 0) {
        return std::nullopt;
    }
    return groups;
}

std::optional<std::string> listReading(std::string_view text, char sep) {
    std::string reading;
    for (std::size_t from = 0;;) {
        // With no separator left, find gives npos, and min turns it into the text's end, which
        // makes this the last item.
        const std::size_t end = std::min(text.find(sep, from), text.size());
        const std::string_view item = text.substr(from, end - from);
        if (!isPlainNumber(item)) {
            return std::nullopt;
        }
        reading += (reading.empty() ? "" : " ") + std::string(item);
        if (end == text.size()) {
            return reading;
        }
        from = end + 1;
    }
}

}  // namespace cramer::slip
