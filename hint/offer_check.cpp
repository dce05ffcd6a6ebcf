#include "hint/offer_check.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "input/number_grammar.hpp"
#include "input/read_back.hpp"

// The numbers a hint offers to type, each read back by the program's own
// scanner before the hint may say it.
namespace cramer::slip {
namespace {

constexpr long long exponentBound = 1'000'000'000;

bool sameValue(const ExactDecimal& decimal, const Decimal& meant) {
    if (!decimal.known) {
        return false;
    }
    if (meant.digits.empty() || decimal.isZero()) {
        return meant.digits.empty() && decimal.isZero();
    }
    std::array<char, ExactDecimal::maxDigits> digits;
    const std::string_view written(
        digits.data(),
        static_cast<std::size_t>(decimal.writeDigits(digits.data()) - digits.data()));
    return decimal.negative == meant.negative && written == meant.digits &&
           decimal.exponent == meant.exponent;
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

// The power of ten of an exponent ("e-12"; "" is 0), held at exponentBound.
long long powerOf(std::string_view exponent) {
    if (exponent.empty()) {
        return 0;
    }
    const std::size_t sign = signLength(exponent.substr(1));
    const std::string_view digits = exponent.substr(1 + sign);
    const long long power =
        std::accumulate(digits.begin(), digits.end(), 0LL, [](long long sum, char digit) {
            return std::min(exponentBound, sum * 10 + (digit - '0'));
        });
    return sign == 1 && exponent[1] == '-' ? -power : power;
}

}  // namespace

std::optional<Decimal> decimalOf(std::string_view number) {
    if (!isPlainNumber(number)) {
        return std::nullopt;
    }
    const std::size_t sign = signLength(number);
    const std::size_t mantissa = mantissaLength(number);
    Decimal value;
    long long exponent = 0;
    bool point = false;
    for (const char c : number.substr(sign, mantissa - sign)) {
        if (isDecimalPoint(c)) {
            point = true;
            continue;
        }
        if (point) {
            --exponent;
        }
        if (c != '0' || !value.digits.empty()) {
            value.digits += c;
        }
    }
    while (!value.digits.empty() && value.digits.back() == '0') {
        value.digits.pop_back();
        ++exponent;
    }
    value.exponent = value.digits.empty() ? 0 : exponent + powerOf(number.substr(mantissa));
    value.negative = sign == 1 && number[0] == '-' && !value.digits.empty();
    return value;
}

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
    std::optional<OfferCheck> range;
    for (const std::string& number : exactly) {
        const ReadBack read = readBack(number, 1);
        const OfferCheck check = read.failure == ScanFailure::tooLarge   ? OfferCheck::tooLarge
                                 : read.failure == ScanFailure::tooSmall ? OfferCheck::tooSmall
                                 : read.clean() && read.numbers.size() == 1
                                     ? OfferCheck::asMeant
                                     : OfferCheck::notAsMeant;
        if (range && *range != check) {
            return OfferCheck::notAsMeant;
        }
        range = check;
    }
    return range.value_or(OfferCheck::notAsMeant);
}

}  // namespace

OfferCheck checkOffer(const Offer& offer) {
    // An offer that rounds its value: whether that value is in range is
    // decided on the value itself, and the rounding must read as meant.
    const bool rounded = !offer.exactly.empty();
    if (rounded) {
        if (const OfferCheck range = rangeOf(offer.exactly); range != OfferCheck::asMeant) {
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
    const ReadBack read = readBack(offer.text, offer.values.size());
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
        if (!sameValue(read.numbers[i].decimal, offer.values[i])) {
            return OfferCheck::notAsMeant;
        }
    }
    return OfferCheck::asMeant;
}

}  // namespace cramer::slip
