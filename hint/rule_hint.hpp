#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hint/offer_check.hpp"

namespace cramer::slip {

// One of the likely readings of what was typed: the numbers it gives, and
// when it holds, as the hint's first reading says it (first: "\",\" groups
// the digits") and as a later one does, the character named already (then:
// "it groups the digits").
struct Reading {
    Offer offer;
    std::string first;
    std::string then;
};

// What a rule says: words and offers in the order written, and what it
// says instead when an offer cannot be typed as meant (less: no number in
// it); or, where what was typed has likely readings of its own, each of
// them, judged on its own. Empty pieces and readings: the rule does not fit.
struct RuleHint {
    struct Piece {
        std::string words;
        std::optional<Offer> offer;
    };
    std::vector<Piece> pieces;
    std::vector<Reading> readings;
    std::string less;

    RuleHint& operator<<(std::string_view words);
    RuleHint& operator<<(Offer offer);
    [[nodiscard]] bool fits() const { return !pieces.empty() || !readings.empty(); }
};

// The hint written: every offer in it checked. When each is typed as meant,
// the pieces; otherwise the words that say less, and when a number is out
// of range, that it is too large or too small for a double. Readings: each
// that is typed as meant is offered ("type 1000 if \",\" groups the
// digits, or 1.000 if it is the decimal point"), and each out of range says
// so after them ("; if it groups the digits, the number is too large for
// a double"); all out of range on one side, one number each: only that
// the number is; any reading not typed as meant: less.
std::string writeChecked(const RuleHint& hint);

// When a reading holds, as its first condition says it and as a later one does.
Reading when(std::string_view first, std::string_view then);

// A rule's readings: the numbers of each ("1000", "2 5") and when it holds.
RuleHint readings(std::initializer_list<std::pair<std::string_view, Reading>> each);

}  // namespace cramer::slip
