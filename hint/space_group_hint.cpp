#include <algorithm>
#include <optional>
#include <string>

#include "hint/digit_groups.hpp"
#include "hint/slip_rules.hpp"
#include "input/number_grammar.hpp"

// Digits grouped by a space that is not white space here.
namespace cramer::slip {
namespace {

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

}  // namespace

// "1 000", "1 000,5", "3.141 592" typed with a space that is not white
// space here: the digits grouped, or numbers apart.
RuleHint spaceGroupHint(const SlipReading& reading) {
    if (reading.text.find(spaceMark) == std::string::npos) {
        return {};
    }
    const std::optional<SpacedReading> grouped = spacedReading(reading.text);
    if (!grouped) {
        return {};
    }
    const std::optional<std::string> apart = listReading(reading.text, spaceMark);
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
