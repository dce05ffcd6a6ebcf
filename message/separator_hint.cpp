/*
 * Works out what may be meant by text with commas, several points or a space mark in it, and words
 * the hint. Each reading helper tries one interpretation of the whole text and returns it
 * rewritten, or nullopt when it does not fit. separatorHint collects these readings and chooses
 * its words by which of them hold together, while spaceGroupHint runs the same grouping test with
 * the space mark. An empty result means no hint, and slipHint then tries its next rule.
 */
#include <algorithm>
#include <optional>

#include "message/typed_slip.hpp"

// Lists, grouped digits, decimal commas and points.
namespace cramer::slip {
namespace {

// Digits in groups of three after a first group of one to three that
// does not start with 0, each group after a separator sep: "1,234,567".
// The digits without the separators, and where the groups end.
struct Groups {
    std::string digits;
    // Index just past the last group: 5 in "1.000,5", where the comma stands.
    std::size_t end = 0;
    int separators = 0;
};

std::optional<Groups> groupsAt(std::string_view text, std::size_t from, char sep) {
    const std::size_t first = digitsAt(text, from);
    // "0,500" and "1234,567" stop here: neither starts with a group that grouping allows, which
    // leaves them to the other readings.
    if (first == 0 || first > 3 || text[from] == '0') {
        return std::nullopt;
    }
    Groups groups{std::string(text.substr(from, first)), from + first, 0};
    // digitsAt counts the whole run of digits, so a run of four ends the loop instead of being cut
    // to three: "1,2345" has no group. In "1,234,567" end moves from 1 to 5 to 9.
    while (groups.end < text.size() && text[groups.end] == sep &&
           digitsAt(text, groups.end + 1) == 3) {
        groups.digits += text.substr(groups.end + 1, 3);
        groups.end += 4;
        ++groups.separators;
    }
    if (groups.separators == 0) {
        return std::nullopt;
    }
    return groups;
}

// "1,234,567.5": digits grouped by sep, then the rest of a number.
std::optional<std::string> groupedReading(std::string_view text, char sep) {
    const std::size_t sign = signLength(text);
    const std::optional<Groups> groups = groupsAt(text, sign, sep);
    if (!groups) {
        return std::nullopt;
    }
    // What follows the groups is kept as typed, and isPlainNumber judges the result: "1,234,56"
    // turns into "1234,56" and is refused for the comma left in it.
    const std::string reading =
        std::string(text.substr(0, sign)) + groups->digits + std::string(text.substr(groups->end));
    return isPlainNumber(reading) ? std::optional<std::string>(reading) : std::nullopt;
}

// "1.000,5": digits grouped by points, and a decimal comma.
std::optional<std::string> groupedDecimalReading(std::string_view text) {
    const std::size_t sign = signLength(text);
    const std::optional<Groups> groups = groupsAt(text, sign, '.');
    if (!groups || groups->end >= text.size() || text[groups->end] != ',') {
        return std::nullopt;
    }
    const std::string reading = std::string(text.substr(0, sign)) + groups->digits + "." +
                                std::string(text.substr(groups->end + 1));
    // The digit after the comma is asked for separately, so that a comma with nothing behind it
    // does not count as a decimal one.
    return isPlainNumber(reading) && digitsAt(text, groups->end + 1) > 0
               ? std::optional<std::string>(reading)
               : std::nullopt;
}

// "2,5", "-2,5e-1": one comma, as the decimal point.
std::optional<std::string> decimalCommaReading(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::size_t sign = signLength(text);
    // Without a comma, comma is npos and the digit count cannot match it, so the text is refused
    // before reading[comma] is reached. For "-2,5" the sign is 1 and the comma 2, which fits the
    // one digit between them.
    if (text.find('.') != std::string_view::npos ||
        text.find(',', comma + 1) != std::string_view::npos ||
        digitsAt(text, sign) != comma - sign || comma == sign || digitsAt(text, comma + 1) == 0) {
        return std::nullopt;
    }
    std::string reading(text);
    reading[comma] = '.';
    return isPlainNumber(reading) ? std::optional<std::string>(reading) : std::nullopt;
}

// "2,3,8": numbers separated by commas, written apart by spaces.
std::optional<std::string> listReading(std::string_view text) {
    std::string reading;
    for (std::size_t from = 0;;) {
        // The last item has no comma after it; min turns npos into the end of the text, which is
        // also what ends the loop.
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string_view item = text.substr(from, comma - from);
        if (!isPlainNumber(item)) {
            return std::nullopt;
        }
        reading += (reading.empty() ? "" : " ") + std::string(item);
        if (comma == text.size()) {
            return reading;
        }
        from = comma + 1;
    }
}

constexpr std::string_view pointsGroup =
    R"( if "." groups its digits and "," is the decimal point)";
constexpr std::string_view useSpaces = "separate the numbers with spaces, not commas";

}  // namespace

std::string separatorHint(const Typed& typed) {
    const std::string_view text = typed.text;
    // One character outside this set, such as a letter or a mark from readTyped, leaves the text
    // to other rules.
    if (text.find_first_not_of("0123456789+-.,eE") != std::string_view::npos) {
        return {};
    }
    const std::size_t commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
    if (commas == 0) {
        const auto points = std::count(text.begin(), text.end(), '.');
        if (points < 2) {
            return {};
        }
        // "1.234.567" gives 1234567. "1.234.5" would give 1234.5, which still holds a point, so no
        // value is offered and only the general advice below is given.
        if (const std::optional<std::string> grouped = groupedReading(text, '.');
            grouped && std::count(grouped->begin(), grouped->end(), '.') == 0) {
            return "type " + *grouped + " if the points group its digits";
        }
        return "type one decimal point at most";
    }
    // A comma at the end may be there to part this number from the next, so the rest is only
    // checked as a list and no value is repeated.
    if (text.back() == ',') {
        return listReading(text.substr(0, text.size() - 1)) ? std::string(useSpaces)
                                                            : std::string();
    }
    // From here the order of the tests matters: pairs of readings come before single ones, so that
    // an ambiguous text is offered both ways, and the list comes last, so "2,5" is taken as 2.5
    // and not as 2 and 5.
    const std::optional<std::string> grouped = groupedReading(text, ',');
    const std::optional<std::string> european = groupedDecimalReading(text);
    const std::optional<std::string> decimal = decimalCommaReading(text);
    const std::optional<std::string> list = listReading(text);
    if (grouped && decimal) {  // "1,000": a thousand, or 1
        return "type " + *grouped + " if \",\" groups its digits, or " + *decimal +
               " if it is the decimal point";
    }
    // "1,234,567"; with a point or an exponent after the groups, a list is
    // not a likely reading.
    if (grouped && list && grouped->find_first_of(".eE") == std::string::npos) {
        return "type " + *grouped + " if the commas group its digits, or " + *list +
               " if it is a list";
    }
    // "1,234.5" arrives here: it also reads as the list 1 and 234.5, but the point after the group
    // kept it out of the test above.
    if (grouped) {
        return "digits are not grouped here: type " + *grouped;
    }
    if (european && list) {  // "1.000,5"
        return "type " + *european + std::string(pointsGroup) + ", or " + *list +
               " if it is a list";
    }
    // "1.234.567,5" has only this reading, 1234567.5, as its first item is no plain number and so
    // there is no list.
    if (european) {
        return "type " + *european + std::string(pointsGroup);
    }
    if (decimal) {
        return "the decimal point is \".\": type " + *decimal;
    }
    if (list) {
        return std::string(useSpaces) + ": type " + *list;
    }
    return {};
}

// "1 000" typed with a space that is not white space here.
std::string spaceGroupHint(const Typed& typed) {
    if (typed.text.find(spaceMark) == std::string::npos) {
        return {};
    }
    const std::optional<std::string> grouped = groupedReading(typed.text, spaceMark);
    return grouped ? "type " + *grouped +
                         " if it groups the digits, or an ordinary space between two numbers"
                   : std::string();
}

}  // namespace cramer::slip
