/*
 * Turns a hint into the sentence to print, or into its shorter form when a text it would offer
 * does not read back as the value meant. offerOf builds an offer: its text, and beside it the
 * values that decimalOf works out from the characters without going through a double. checkOffer
 * scans that text with readBack and sorts the offer into typed, too large, too small or not as
 * meant. writeChecked joins the pieces of a hint, or leaves the work to writeReadings when the
 * hint has readings; in both, an offer not as meant leaves just hint.less.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "input/read_back.hpp"
#include "message/typed_slip.hpp"

// The numbers a hint offers to type, each read back by the program's own
// scanner before the hint may say it.
namespace cramer::slip {
namespace {

// Holds the typed power down while its digits are added up, so that a long one cannot overflow: at
// the bound, the next step reaches 10^10 + 9 at most before it is cut back.
constexpr long long exponentBound = 1'000'000'000;

// Compares decimal with decimal, so no rounding to a double can hide a difference. It relies on
// neither side keeping trailing zeros: one value then has one pair of digits and exponent.
bool sameValue(const TypedDecimal& typed, const Decimal& meant) {
    if (!typed.known) {
        return false;
    }
    // Empty digits mean zero. It is settled here with the sign left out, so checkOffer has to look
    // for "-0" in the text itself.
    if (meant.digits.empty() || typed.isZero()) {
        return meant.digits.empty() && typed.isZero();
    }
    std::array<char, TypedDecimal::maxDigits> digits;
    const std::string_view written(
        digits.data(), static_cast<std::size_t>(typed.writeDigits(digits.data()) - digits.data()));
    return typed.negative == meant.negative && written == meant.digits &&
           typed.exponent == meant.exponent;
}

// The numbers of text, apart by spaces.
template <typename Each>
void eachNumber(std::string_view text, Each each) {
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find(' ', from), text.size());
        if (end > from) {
            each(text.substr(from, end - from));
        }
        from = end + 1;
    }
}

}  // namespace

// For "-0.0250e3" the digits gathered are 250 with exponent -4; dropping the last zero gives 25
// and -3, and the power 3 brings the exponent to 0, so the value is -25.
std::optional<Decimal> decimalOf(std::string_view number) {
    if (!isPlainNumber(number)) {
        return std::nullopt;
    }
    Decimal value;
    std::size_t i = signLength(number);
    value.negative = i == 1 && number[0] == '-';
    long long exponent = 0;
    bool point = false;
    for (; i < number.size() && (isDigit(number[i]) || number[i] == '.'); ++i) {
        if (number[i] == '.') {
            point = true;
            continue;
        }
        if (point) {
            --exponent;
        }
        if (number[i] != '0' || !value.digits.empty()) {
            value.digits += number[i];
        }
    }
    long long power = 0;
    if (i < number.size()) {  // "e", a sign, digits
        const bool negative = number[i + 1] == '-';
        for (i += 1 + signLength(number.substr(i + 1)); i < number.size(); ++i) {
            power = std::min(exponentBound, power * 10 + (number[i] - '0'));
        }
        power = negative ? -power : power;
    }
    while (!value.digits.empty() && value.digits.back() == '0') {
        value.digits.pop_back();
        ++exponent;
    }
    // Zero has one form, no digits, exponent 0 and no sign, whatever its power.
    value.exponent = value.digits.empty() ? 0 : exponent + power;
    value.negative = value.negative && !value.digits.empty();
    return value;
}

// Runs of spaces in numbers become single ones in the text. The text and values stay in step, one
// value for each number, because checkOffer pairs them by index.
Offer offerOf(std::string_view numbers) {
    Offer offer;
    eachNumber(numbers, [&offer](std::string_view number) {
        const std::optional<Decimal> value = decimalOf(number);
        if (value && value->digits.empty()) {
            number.remove_prefix(signLength(number));  // "-0" is 0
        }
        offer.text += (offer.text.empty() ? "" : " ") + std::string(number);
        offer.values.push_back(value.value_or(Decimal{true, "?", 0}));  // "?" reads as nothing
    });
    return offer;
}

namespace {

// Whether the value that the numbers exactly hold or lie around is in a
// double's range (typed), above or below it; notAsMeant when they differ,
// so that the range is not known, or one is not a number.
OfferCheck rangeOf(const std::vector<std::string>& exactly) {
    // Stays empty for an empty list, which then counts as notAsMeant.
    std::optional<OfferCheck> range;
    for (const std::string& number : exactly) {
        const ReadBack read = readBack(number, 1);
        const OfferCheck check = read.failure == ScanFailure::tooLarge   ? OfferCheck::tooLarge
                                 : read.failure == ScanFailure::tooSmall ? OfferCheck::tooSmall
                                 : read.clean() && read.numbers.size() == 1
                                     ? OfferCheck::typed
                                     : OfferCheck::notAsMeant;
        if (range && *range != check) {
            return OfferCheck::notAsMeant;
        }
        range = check;
    }
    return range.value_or(OfferCheck::notAsMeant);
}

// "the number is too large for a double"; several: "one of the numbers is".
std::string outOfRange(OfferCheck check, bool several) {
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
        // Two readings of one number each, both too large, need no conditions: the sentence says
        // it once. checks[0] is there to read below because writeChecked calls this only with
        // readings.
        oneSide = oneSide && check != OfferCheck::typed && reading.offer.values.size() == 1 &&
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
    // Readings that can be typed come first whatever their order in the hint, so the full
    // condition goes to the first one written, not the first one listed.
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (checks[i] == OfferCheck::typed) {
            const Reading& reading = hint.readings[i];
            offered += (offered.empty() ? "type " : ", or ") + reading.offer.text + " if " +
                       condition(reading);
        }
    }
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (checks[i] != OfferCheck::typed) {
            const Reading& reading = hint.readings[i];
            beyond += (offered.empty() && beyond.empty() ? "if " : "; if ") + condition(reading) +
                      ", " + outOfRange(checks[i], reading.offer.values.size() > 1);
        }
    }
    return offered + beyond;
}

}  // namespace

OfferCheck checkOffer(const Offer& offer) {
    // An offer that rounds its value: whether that value is in range is
    // decided on the value itself, and the rounding must read as meant.
    const bool rounded = !offer.exactly.empty();
    if (rounded) {
        if (const OfferCheck range = rangeOf(offer.exactly); range != OfferCheck::typed) {
            return range;
        }
    }
    bool signedZero = false;
    std::size_t index = 0;
    eachNumber(offer.text, [&](std::string_view number) {
        signedZero =
            signedZero || (index < offer.values.size() && offer.values[index].digits.empty() &&
                           !number.empty() && number[0] == '-');
        ++index;
    });
    // The limit makes a text with more numbers than values unclean.
    const ReadBack read = readBack(offer.text, offer.values.size());
    // Tested before clean(), which is false for these failures too. A rounded offer skips them:
    // its exact value was found in range, so a rounding that falls outside is notAsMeant.
    if (!rounded && read.failure == ScanFailure::tooLarge) {
        return OfferCheck::tooLarge;
    }
    if (!rounded && read.failure == ScanFailure::tooSmall) {
        return OfferCheck::tooSmall;
    }
    if (signedZero || !read.clean() || read.numbers.size() != offer.values.size()) {
        return OfferCheck::notAsMeant;
    }
    for (std::size_t i = 0; i < offer.values.size(); ++i) {
        if (!sameValue(read.numbers[i].typed, offer.values[i])) {
            return OfferCheck::notAsMeant;
        }
    }
    return OfferCheck::typed;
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
        // One offer not as meant discards what was written so far, words included.
        const OfferCheck check = checkOffer(*piece.offer);
        if (check == OfferCheck::notAsMeant) {
            return hint.less;
        }
        if (check != OfferCheck::typed) {
            const bool several = piece.offer->values.size() > 1;
            return hint.less + (hint.less.empty() ? "" : ", but ") +
                   (several ? "one of the numbers is" : "the number is") +
                   (check == OfferCheck::tooLarge ? " too large" : " too small") + " for a double";
        }
        // An offer not shown is still checked, and can still stop the hint, but adds no text.
        if (piece.offer->shown) {
            written += piece.offer->text;
        }
    }
    return written;
}

}  // namespace cramer::slip
