/*
 * Works out what a text with commas or several points could have meant, and offers the likely
 * numbers rewritten without the ambiguity. separatorHint filters the characters and chooses
 * pointsHint or commasHint. The reading functions each rewrite the text under one assumption,
 * giving nullopt where it fails; commasHint compares which of them succeeded, and the order of its
 * tests settles texts that fit more than one.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "hint/digit_groups.hpp"
#include "hint/slip_rules.hpp"
#include "input/number_grammar.hpp"

// Lists, grouped digits, decimal commas and points.
namespace cramer::slip {
namespace {

// "1,234,567.5": digits grouped by sep, then the rest of a number.
std::optional<std::string> groupedReading(std::string_view text, char sep) {
    const std::size_t sign = signLength(text);
    const std::optional<Groups> groups = groupsAt(text, sign, sep);
    if (!groups) {
        return std::nullopt;
    }
    // Only the groups lose their separators; sign and tail are copied, so "-1,234.5" becomes
    // "-1234.5". With sep '.', a point left in the tail can still pass as a decimal point, which
    // pointsHint refuses.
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
    // A digit after the comma is required on its own account, so that "1.000," is not judged by
    // "1000." alone.
    return isPlainNumber(reading) && digitsAt(text, groups->end + 1) > 0
               ? std::optional<std::string>(reading)
               : std::nullopt;
}

// "2,5", "-2,5e-1": one comma, as the decimal point.
std::optional<std::string> decimalCommaReading(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::size_t sign = signLength(text);
    // Digits must run from the sign right up to the comma, with at least one on each side: in
    // "-2,5e-1" sign is 1, comma is 2 and digitsAt gives 1.
    if (text.find('.') != std::string_view::npos ||
        text.find(',', comma + 1) != std::string_view::npos ||
        digitsAt(text, sign) != comma - sign || comma == sign || digitsAt(text, comma + 1) == 0) {
        return std::nullopt;
    }
    std::string reading(text);
    reading[comma] = '.';
    return isPlainNumber(reading) ? std::optional<std::string>(reading) : std::nullopt;
}

constexpr std::string_view pointsGroup = R"("." groups the digits and "," is the decimal point)";
constexpr std::string_view useSpaces = "separate the numbers with spaces, not commas";

RuleHint words(std::string_view said) {
    RuleHint hint;
    hint << said;
    hint.less = std::string(said);
    return hint;
}

// Points and no comma: digits grouped by points, or more than one point.
RuleHint pointsHint(std::string_view text) {
    if (std::count(text.begin(), text.end(), '.') < 2) {
        return {};
    }
    // A point left after the groups would have two roles in one text, so only a reading without
    // any is offered: "1.234.567" gives 1234567.
    if (const std::optional<std::string> grouped = groupedReading(text, '.');
        grouped && std::count(grouped->begin(), grouped->end(), '.') == 0) {
        return readings({{*grouped, when("the points group the digits", "they group the digits")}});
    }
    return words("type one decimal point at most");
}

// A reading of its own, typed in one way only: the hint names it.
RuleHint oneReading(std::string_view less, std::string_view numbers) {
    RuleHint hint;
    hint.less = std::string(less);
    hint << less << ": type " << offerOf(numbers);
    return hint;
}

// Commas: a list, digits grouped, a decimal comma, or several of these.
RuleHint commasHint(std::string_view text) {
    // With a comma at the end no number is offered, only the advice, and only if the rest reads as
    // a list.
    if (text.back() == ',') {
        return listReading(text.substr(0, text.size() - 1)) ? words(useSpaces) : RuleHint();
    }
    const std::optional<std::string> grouped = groupedReading(text, ',');
    const std::optional<std::string> european = groupedDecimalReading(text);
    const std::optional<std::string> decimal = decimalCommaReading(text);
    const std::optional<std::string> list = listReading(text);
    // Both hold only for a single comma, as decimalCommaReading refuses a second. This comes
    // before the tests of either one alone, which would settle on one value where the two differ a
    // thousandfold.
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
        return oneReading("digits are not grouped here", *grouped);
    }
    if (european) {  // "1.000,5"
        // The condition names both characters, so "it" could not replace it; first and then get
        // the same words.
        const Reading points = when(pointsGroup, pointsGroup);
        return list ? readings({{*european, points},
                                {*list, when(R"("," separates two numbers)",
                                             R"("," separates two numbers)")}})
                    : readings({{*european, points}});
    }
    // The decimal comma wins over a list here: "2,5" is offered as 2.5 even if list has a value.
    if (decimal) {
        return oneReading("the decimal point is \".\"", *decimal);
    }
    return list ? oneReading(useSpaces, *list) : RuleHint();
}

}  // namespace

// An empty text goes to pointsHint and gets no hint; commasHint needs at least the comma found
// here, as it calls text.back().
RuleHint separatorHint(const SlipReading& reading) {
    const std::string_view text = reading.text;
    if (text.find_first_not_of("0123456789+-.,eE") != std::string_view::npos) {
        return {};
    }
    return text.find(',') == std::string_view::npos ? pointsHint(text) : commasHint(text);
}

}  // namespace cramer::slip
