#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "hint/slip_rules.hpp"
#include "input/number_grammar.hpp"

// Lists, grouped digits, decimal commas and points.
namespace cramer::slip {
namespace {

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

// "1,234,567.5": digits grouped by sep, then the rest of a number.
std::optional<std::string> groupedReading(std::string_view text, char sep) {
    const std::size_t sign = signLength(text);
    const std::optional<Groups> groups = groupsAt(text, sign, sep);
    if (!groups) {
        return std::nullopt;
    }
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
    return isPlainNumber(reading) && digitsAt(text, groups->end + 1) > 0
               ? std::optional<std::string>(reading)
               : std::nullopt;
}

// "2,5", "-2,5e-1": one comma, as the decimal point.
std::optional<std::string> decimalCommaReading(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::size_t sign = signLength(text);
    if (text.find('.') != std::string_view::npos ||
        text.find(',', comma + 1) != std::string_view::npos ||
        digitsAt(text, sign) != comma - sign || comma == sign || digitsAt(text, comma + 1) == 0) {
        return std::nullopt;
    }
    std::string reading(text);
    reading[comma] = '.';
    return isPlainNumber(reading) ? std::optional<std::string>(reading) : std::nullopt;
}

// "2,3,8": numbers separated by sep, written apart by spaces.
std::optional<std::string> listReading(std::string_view text, char sep = ',') {
    std::string reading;
    for (std::size_t from = 0;;) {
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

// "1 000,5", "3.141 592": digits grouped by a space in threes, before the
// decimal point or the decimal comma and after it (the last group after
// it may be shorter); comma: it was a comma.
struct SpacedReading {
    std::string number;
    bool comma = false;
};

std::optional<SpacedReading> spacedReading(std::string_view text) {
    const std::size_t sign = signLength(text);
    SpacedReading reading{std::string(text.substr(0, sign)), false};
    std::size_t at = sign;
    if (const std::optional<Groups> groups = groupsAt(text, sign, spaceMark)) {
        reading.number += groups->digits;
        at = groups->end;
    } else {
        const std::size_t whole = digitsAt(text, sign);
        reading.number += text.substr(sign, whole);
        at += whole;
    }
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        reading.comma = text[at] == ',';
        reading.number += '.';
        ++at;
        for (std::size_t size = digitsAt(text, at); size > 0; size = digitsAt(text, at)) {
            reading.number += text.substr(at, size);
            at += size;
            const bool more = at < text.size() && text[at] == spaceMark;
            if (more && size != 3) {
                return std::nullopt;  // a group of three before each space
            }
            at += more ? 1 : 0;
        }
    }
    const std::string_view rest = text.substr(at);
    const bool grouped = text.substr(0, at).find(spaceMark) != std::string_view::npos;
    reading.number += rest;
    return grouped && rest.find(spaceMark) == std::string_view::npos &&
                   isPlainNumber(reading.number)
               ? std::optional<SpacedReading>(reading)
               : std::nullopt;
}

constexpr std::string_view pointsGroup = R"("." groups the digits and "," is the decimal point)";
constexpr std::string_view useSpaces = "separate the numbers with spaces, not commas";

RuleHint words(std::string_view said) {
    RuleHint hint;
    hint << said;
    hint.less = std::string(said);
    return hint;
}

// A rule's readings, each with when it holds (Reading).
RuleHint readings(std::initializer_list<std::pair<std::string_view, Reading>> each) {
    RuleHint hint;
    for (const auto& [numbers, reading] : each) {
        hint.readings.push_back(Reading{offerOf(numbers), reading.first, reading.then});
    }
    return hint;
}

Reading when(std::string_view first, std::string_view then) {
    return Reading{{}, std::string(first), std::string(then)};
}

}  // namespace

RuleHint separatorHint(const Typed& typed) {
    const std::string_view text = typed.text;
    if (text.find_first_not_of("0123456789+-.,eE") != std::string_view::npos) {
        return {};
    }
    RuleHint hint;
    const std::size_t commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
    if (commas == 0) {
        const auto points = std::count(text.begin(), text.end(), '.');
        if (points < 2) {
            return {};
        }
        if (const std::optional<std::string> grouped = groupedReading(text, '.');
            grouped && std::count(grouped->begin(), grouped->end(), '.') == 0) {
            return readings(
                {{*grouped, when("the points group the digits", "they group the digits")}});
        }
        return words("type one decimal point at most");
    }
    if (text.back() == ',') {
        return listReading(text.substr(0, text.size() - 1)) ? words(useSpaces) : RuleHint();
    }
    const std::optional<std::string> grouped = groupedReading(text, ',');
    const std::optional<std::string> european = groupedDecimalReading(text);
    const std::optional<std::string> decimal = decimalCommaReading(text);
    const std::optional<std::string> list = listReading(text);
    if (grouped && decimal) {  // "1,000": a thousand, or 1
        return readings(
            {{*grouped, when(R"("," groups the digits)", "it groups the digits")},
             {*decimal, when(R"("," is the decimal point)", "it is the decimal point")}});
    }
    // "1,234,567"; with a point or an exponent after the groups, a list is
    // not a likely reading.
    if (grouped && list && grouped->find_first_of(".eE") == std::string::npos) {
        return readings({{*grouped, when("the commas group the digits", "they group the digits")},
                         {*list, when("the commas separate numbers", "they separate numbers")}});
    }
    if (grouped) {
        hint.less = "digits are not grouped here";
        hint << hint.less << ": type " << offerOf(*grouped);
        return hint;
    }
    if (european && list) {  // "1.000,5"
        return readings(
            {{*european, when(pointsGroup, pointsGroup)},
             {*list, when(R"("," separates two numbers)", R"("," separates two numbers)")}});
    }
    if (european) {
        return readings({{*european, when(pointsGroup, pointsGroup)}});
    }
    if (decimal) {
        hint.less = "the decimal point is \".\"";
        hint << hint.less << ": type " << offerOf(*decimal);
        return hint;
    }
    if (list) {
        hint.less = std::string(useSpaces);
        hint << useSpaces << ": type " << offerOf(*list);
        return hint;
    }
    return {};
}

// "1 000", "1 000,5", "3.141 592" typed with a space that is not white
// space here: the digits grouped, or numbers apart.
RuleHint spaceGroupHint(const Typed& typed) {
    if (typed.text.find(spaceMark) == std::string::npos) {
        return {};
    }
    const std::optional<SpacedReading> grouped = spacedReading(typed.text);
    if (!grouped) {
        return {};
    }
    const std::optional<std::string> apart = listReading(typed.text, spaceMark);
    const bool two = apart && std::count(apart->begin(), apart->end(), ' ') == 1;
    const std::string comma = grouped->comma ? R"( and "," is the decimal point)" : "";
    const Reading groups =
        when("the space groups the digits" + comma,
             (two || !apart ? "it groups the digits" : "they group the digits") + comma);
    if (!apart) {
        return readings({{grouped->number, groups}});
    }
    return readings(
        {{grouped->number, groups},
         {*apart, two ? when("the space separates two numbers", "it separates two numbers")
                      : when("the spaces separate numbers", "the spaces separate numbers")}});
}

}  // namespace cramer::slip
