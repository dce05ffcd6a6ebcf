#include "input/decimal_number.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace cramer {
namespace {

// The smallest normal double, 2^-1022, is 5^1022 * 10^-1022: these are the
// 715 digits of 5^1022, and the first of them stands at 10^-308.
constexpr std::string_view smallestNormalDigits =
    "2225073858507201383090232717332404064219215980462331830553327416"
    "8872044348139181958542831590125110205640673397310358110051524341"
    "6155346010885601238537771882113077799353200233047961014744258363"
    "6071921565046942503734208375250806650616658158948720491179968591"
    "6396485006359087701183048747997808877537499494515804516050509153"
    "9985658247081864511353793580499211598108576605199243335211435239"
    "0148795699609591288891602992641511063466313393663477586513029371"
    "7620473256317814856643508721228286376420448468114076139114770628"
    "0168985324411002416144742161856716615054015428508471675290190316"
    "1322778896729707373123334086988983175067838846926092773977972858"
    "6596549410913690954061364675687023986783152906809846172109246253"
    "96728515625";
constexpr long long smallestNormalExponent = -308;

}  // namespace

bool DecimalNumber::belowSmallestNormal() const {
    const long long at = firstDigitExponent();
    if (at != smallestNormalExponent) {
        return at < smallestNormalExponent;
    }
    const std::string_view ours = digits();
    const std::size_t length = std::max(ours.size(), smallestNormalDigits.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char digit = i < ours.size() ? ours[i] : '0';
        const char limit = i < smallestNormalDigits.size() ? smallestNormalDigits[i] : '0';
        if (digit != limit) {
            return digit < limit;
        }
    }
    return false;  // equal as far as both go; a sticky digit only adds
}

// The kept digits, with a 1 after them for the sticky ones, converted with
// the C library's correctly rounded strtod.
double DecimalNumber::toDouble() const {
    std::string text;
    text.reserve(keptDigits + 32);
    text += negative_ ? "-0." : "0.";
    text += digits();
    if (sticky_) {
        text += '1';
    }
    text += 'e';
    std::array<char, 24> exponent{};
    const auto written = std::to_chars(exponent.data(), exponent.data() + exponent.size(),
                                       saturatingAdd(firstDigitExponent(), 1));
    text.append(exponent.data(), written.ptr);
    return std::strtod(text.c_str(), nullptr);
}

// The kept digits, once the trailing zeros go into the exponent: as an
// integer when there are few enough. Held when nothing non-zero followed
// them; otherwise they are the number cut at its last kept digit.
TypedDecimal DecimalNumber::typed() const {
    TypedDecimal number;
    number.negative = negative_;
    std::size_t count = digitCount_;
    while (count > 0 && digits_[count - 1] == '0') {
        --count;
    }
    if (count > TypedDecimal::wordDigits) {
        number.longCount = count;
        const auto digit = [](char c) { return static_cast<std::uint32_t>(c - '0'); };
        const std::size_t chunks = number.chunkCount();
        const std::size_t first = count - (chunks - 1) * TypedDecimal::chunkDigits;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < first; ++i) {
            value = value * 10 + digit(digits_[i]);
        }
        number.longChunks[0] = value;
        const char* next = digits_.data() + first;
        for (std::size_t chunk = 1; chunk < chunks; ++chunk, next += TypedDecimal::chunkDigits) {
            value = 0;
            for (std::size_t i = 0; i < TypedDecimal::chunkDigits;
                 ++i) {  // a fixed count: unrolled
                value = value * 10 + digit(next[i]);
            }
            number.longChunks[chunk] = value;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            number.digits = number.digits * 10 + static_cast<unsigned>(digits_[i] - '0');
        }
    }
    // Only a number in a double's range is converted: its exponent is small.
    number.exponent =
        count == 0 ? 0 : static_cast<int>(firstDigitExponent() - static_cast<long long>(count - 1));
    number.known = !sticky_;
    return number;
}

ScannedNumber DecimalNumber::convert() const {
    if (!mantissa_ || (exponentMarker_ && !exponentDigits_)) {
        return {0.0, ScanFailure::notANumber, {}};  // "", "-", ".", "1e", "1e+" and the like
    }
    if (digitCount_ == 0) {
        return {negative_ ? -0.0 : 0.0, ScanFailure::none, typed()};
    }
    const double value = toDouble();
    if (std::isinf(value)) {
        return {
            std::copysign(std::numeric_limits<double>::max(), value), ScanFailure::tooLarge, {}};
    }
    // A number far below the smallest normal double converts to 0 or a
    // subnormal; one just below it can round up to the smallest normal
    // itself, so that case is decided from the digits.
    constexpr double smallestNormal = std::numeric_limits<double>::min();
    const double magnitude = std::fabs(value);
    if (magnitude < smallestNormal || (magnitude == smallestNormal && belowSmallestNormal())) {
        return {0.0, ScanFailure::tooSmall, {}};
    }
    return {value, ScanFailure::none, typed()};
}

}  // namespace cramer
