/*
 * Assembles the hint's final sentence, passing each offer through checkOffer before its text may
 * appear. Rules fill a RuleHint either piece by piece with <<, or with alternative readings made
 * by when and readings; if it has readings, writeChecked ignores the pieces. One offer that would
 * not be read as meant discards the whole sentence for less, which may be empty.
 */
#include "hint/rule_hint.hpp"

#include <string>
#include <utility>
#include <vector>

// What a rule says, written with every offer in it checked.
namespace cramer::slip {
namespace {

// "the number is too large for a double"; several: "one of the numbers is".
std::string outOfRange(OfferCheck check, bool several) {
    // Takes only tooLarge or tooSmall: any other check would be worded as too small.
    return std::string(several ? "one of the numbers is" : "the number is") +
           (check == OfferCheck::tooLarge ? " too large" : " too small") + " for a double";
}

// The readings of a hint, each judged on its own (writeChecked).
std::string writeReadings(const RuleHint& hint) {
    std::vector<OfferCheck> checks;
    bool oneSide = true;  // all out of range on one side, one number each
    for (const Reading& reading : hint.readings) {
        const OfferCheck check = checkOffer(reading.offer);
        if (check == OfferCheck::notAsMeant) {
            return hint.less;
        }
        // The first reading finds checks empty and sets the side that later ones must match. A
        // reading of two numbers ends oneSide, since "the number is" would not fit it.
        oneSide = oneSide && check != OfferCheck::asMeant && reading.offer.values.size() == 1 &&
                  (checks.empty() || checks[0] == check);
        checks.push_back(check);
    }
    if (oneSide) {
        return hint.less + (hint.less.empty() ? "" : ", but ") + outOfRange(checks[0], false);
    }
    std::string offered;
    std::string beyond;
    bool named = false;  // a condition is written: the next says "it"
    const auto condition = [&named](const Reading& reading) {
        const std::string& said = named ? reading.then : reading.first;
        named = true;
        return said;
    };
    // Readings in range are written before those out of range, whatever their order in the hint:
    // with checks tooLarge, asMeant, the second reading comes first and takes the full condition,
    // and the other says "it".
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (checks[i] == OfferCheck::asMeant) {
            const Reading& reading = hint.readings[i];
            offered += (offered.empty() ? "type " : ", or ") + reading.offer.text + " if " +
                       condition(reading);
        }
    }
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (checks[i] != OfferCheck::asMeant) {
            const Reading& reading = hint.readings[i];
            beyond += (offered.empty() && beyond.empty() ? "if " : "; if ") + condition(reading) +
                      ", " + outOfRange(checks[i], reading.offer.values.size() > 1);
        }
    }
    return offered + beyond;
}

}  // namespace

Reading when(std::string_view first, std::string_view then) {
    return Reading{{}, std::string(first), std::string(then)};
}

RuleHint readings(std::initializer_list<std::pair<std::string_view, Reading>> each) {
    RuleHint hint;
    for (const auto& [numbers, reading] : each) {
        // less stays empty here, so unless the caller sets it, one reading not typed as meant
        // empties the whole hint.
        hint.readings.push_back(Reading{offerOf(numbers), reading.first, reading.then});
    }
    return hint;
}

RuleHint& RuleHint::operator<<(std::string_view words) {
    pieces.push_back(Piece{std::string(words), std::nullopt});
    return *this;
}

RuleHint& RuleHint::operator<<(Offer offer) {
    pieces.push_back(Piece{{}, std::move(offer)});
    return *this;
}

std::string writeChecked(const RuleHint& hint) {
    if (!hint.readings.empty()) {
        return writeReadings(hint);
    }
    std::string written;
    for (const RuleHint::Piece& piece : hint.pieces) {
        if (!piece.offer) {
            written += piece.words;
            continue;
        }
        const OfferCheck check = checkOffer(*piece.offer);
        if (check == OfferCheck::notAsMeant) {
            return hint.less;
        }
        if (check != OfferCheck::asMeant) {
            return hint.less + (hint.less.empty() ? "" : ", but ") +
                   outOfRange(check, piece.offer->values.size() > 1);
        }
        // An offer that is not shown adds no text, but the checks above could still have stopped
        // the hint.
        if (piece.offer->shown) {
            written += piece.offer->text;
        }
    }
    return written;
}

}  // namespace cramer::slip
