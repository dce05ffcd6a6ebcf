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
    // Digit by digit, as strings: where one is a prefix of the other, the
    // longer is not the smaller, as the limit's last digit is not 0 and
    // digits after ours (the sticky ones) only add.
    return digits() < smallestNormalDigits;
}

namespace {

// (negative ? -1 : 1) · 0.digits · 10^exponent, with a 1 after the digits
// when sticky, converted with the C library's correctly rounded strtod.
double readDecimal(bool negative, std::string_view digits, bool sticky, long long exponent) {
    std::string text;
    text.reserve(digits.size() + 32);
    text += negative ? "-0." : "0.";
    text += digits;
    if (sticky) {
        text += '1';
    }
    text += 'e';
    std::array<char, 24> power{};
    const auto written = std::to_chars(power.data(), power.data() + power.size(), exponent);
    text.append(power.data(), written.ptr);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

// The number lies from its first 20 digits, t, up to below t plus one unit
// of the 20th: where both of these read as the same double, so does the
// number (rounding keeps order), without reading its hundreds of digits.
// Only a number within about 10^-19 of itself from a point halfway between
// two doubles is read whole.
double DecimalNumber::toDouble() const {
    const std::string_view kept = digits();
    const long long exponent = saturatingAdd(firstDigitExponent(), 1);
    constexpr std::size_t enough = 20;
    if (kept.size() > enough) {
        const std::string_view first = kept.substr(0, enough);
        std::array<char, enough> above{};
        first.copy(above.data(), enough);
        std::size_t at = enough;
        while (at > 0 && above[at - 1] == '9') {
            above[--at] = '0';
        }
        const bool carried = at == 0;  // 99...9 and one more: 10...0, a place higher
        if (!carried) {
            ++above[at - 1];
        }
        const double low = readDecimal(negative_, first, false, exponent);
        const double high = carried
                                ? readDecimal(negative_, "1", false, saturatingAdd(exponent, 1))
                                : readDecimal(negative_, {above.data(), enough}, false, exponent);
        if (low == high) {
            return low;
        }
    }
    return readDecimal(negative_, kept, sticky_, exponent);
}

// The kept digits, once the trailing zeros go into the exponent: as an
// integer when there are few enough. Held when nothing non-zero followed
// them; otherwise they are the number cut at its last kept digit.
ExactDecimal DecimalNumber::decimal() const {
    ExactDecimal number;
    number.negative = negative_;
    std::size_t count = digitCount_;
    while (count > 0 && digits_[count - 1] == '0') {
        --count;
    }
    if (count > ExactDecimal::wordDigits) {
        number.longCount = count;
        const auto digit = [](char c) { return static_cast<std::uint32_t>(c - '0'); };
        const std::size_t chunks = number.chunkCount();
        const std::size_t first = count - (chunks - 1) * ExactDecimal::chunkDigits;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < first; ++i) {
            value = value * 10 + digit(digits_[i]);
        }
        number.longChunks[0] = value;
        const char* next = digits_.data() + first;
        for (std::size_t chunk = 1; chunk < chunks; ++chunk, next += ExactDecimal::chunkDigits) {
            value = 0;
            for (std::size_t i = 0; i < ExactDecimal::chunkDigits;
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
        return {negative_ ? -0.0 : 0.0, ScanFailure::none, decimal()};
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
    return {value, ScanFailure::none, decimal()};
}

}  // namespace cramer
