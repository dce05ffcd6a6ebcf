// libFuzzer target: arbitrary bytes read as one number by cramer's scanner,
// through a block buffer holding them all in one block and through one that
// hands them out a few at a time (the first byte picks
// the block size: small ones, and ones past the scanner's 32-byte chunk so
// that its runs cross chunks and blocks), must give exactly what the
// standard extraction with the underflow rule gives; and a number read
// must hold what was typed, from the characters the extraction took, read
// again here one at a time: its sign, every significant digit, the power
// of ten of the last one, and whether a non-zero digit comes past the
// 800th significant one (then it is not held, and its digits are the
// first 800, with the power of ten of the 800th). Any difference aborts.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "input/exact_decimal.hpp"
#include "standard_extraction.hpp"

namespace {

std::string digitsOf(const cramer::ExactDecimal& typed) {
    std::string digits(cramer::ExactDecimal::maxDigits, '0');
    digits.resize(static_cast<std::size_t>(typed.writeDigits(digits.data()) - digits.data()));
    return digits;
}

// A number as its characters say: (negative ? -1 : 1) · digits · 10^exponent,
// the digits without leading or trailing zeros ("0" for zero, with the
// exponent 0). With a non-zero digit past the 800th significant one, the
// digits are its first 800 (without the zeros that end them), and
// cutUnitExponent the power of ten of the 800th.
struct AsTyped {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
    bool pastTheKeptDigits = false;
    long long cutUnitExponent = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// From the characters of a number that the extraction read: a sign, digits
// with at most one point, then maybe "e", a sign and digits. The exponent
// is held to within 10^15, far past where such a number is a double.
AsTyped asTyped(const std::string& taken) {
    AsTyped typed;
    std::size_t at = 0;
    if (at < taken.size() && (taken[at] == '+' || taken[at] == '-')) {
        typed.negative = taken[at++] == '-';
    }
    std::string mantissa;
    long long digitsAfterPoint = 0;
    bool afterPoint = false;
    for (; at < taken.size() && (isDigit(taken[at]) || taken[at] == '.'); ++at) {
        if (taken[at] == '.') {
            afterPoint = true;
        } else {
            mantissa += taken[at];
            digitsAfterPoint += afterPoint ? 1 : 0;
        }
    }
    long long exponent = 0;
    if (at < taken.size()) {  // 'e' or 'E'
        const bool negativeExponent = taken[++at] == '-';
        at += (taken[at] == '+' || taken[at] == '-') ? 1 : 0;
        for (; at < taken.size(); ++at) {
            exponent = std::min(exponent * 10 + (taken[at] - '0'), 1'000'000'000'000'000LL);
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    const std::size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos) {
        typed.digits = "0";
        return typed;
    }
    const std::size_t last = mantissa.find_last_not_of('0');
    std::string significant = mantissa.substr(first, last + 1 - first);
    // The power of ten of the last significant digit.
    const long long lastPower =
        exponent - digitsAfterPoint + static_cast<long long>(mantissa.size() - 1 - last);
    constexpr std::size_t kept = cramer::ExactDecimal::maxDigits;
    typed.pastTheKeptDigits = significant.size() > kept;
    if (typed.pastTheKeptDigits) {
        // Cut at the kept digits, then without the zeros that end them.
        typed.cutUnitExponent = lastPower + static_cast<long long>(significant.size() - kept);
        significant.resize(significant.find_last_not_of('0', kept - 1) + 1);
    }
    typed.exponent = typed.pastTheKeptDigits
                         ? typed.cutUnitExponent + static_cast<long long>(kept - significant.size())
                         : lastPower;
    typed.digits = significant;
    return typed;
}

// Why the number held differs from the number typed, or empty.
std::string heldDiffers(const cramer::ExactDecimal& held, const AsTyped& typed) {
    if (held.known == typed.pastTheKeptDigits) {
        return held.known ? "held, with a non-zero digit past the 800th"
                          : "not held, with no non-zero digit past the 800th";
    }
    if (!held.known && held.cutUnitExponent() != typed.cutUnitExponent) {
        return "the power of ten of the 800th digit: " + std::to_string(held.cutUnitExponent()) +
               " held, " + std::to_string(typed.cutUnitExponent) + " typed";
    }
    if (held.negative != typed.negative) {
        return "the sign";
    }
    const std::string digits = digitsOf(held);
    for (std::size_t i = 0; i < std::max(digits.size(), typed.digits.size()); ++i) {
        const char heldDigit = i < digits.size() ? digits[i] : ' ';
        const char typedDigit = i < typed.digits.size() ? typed.digits[i] : ' ';
        if (heldDigit != typedDigit) {
            return "significant digit " + std::to_string(i + 1) + ": '" + heldDigit + "' held, '" +
                   typedDigit + "' typed";
        }
    }
    if (held.exponent != typed.exponent) {
        return "the exponent: " + std::to_string(held.exponent) + " held, " +
               std::to_string(typed.exponent) + " typed";
    }
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t blockSize = data[0] < 128 ? 1 + data[0] % 16 : 17 + data[0] % 112;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Extraction expected = standardExtraction(text);
    // The characters taken: past the white space, up to what was left.
    const std::size_t start = std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size());
    const std::string taken = text.substr(start, text.size() - start - expected.unread.size());
    for (const std::size_t blocks : {std::size_t{0}, blockSize}) {
        const Extraction scanned = scannerExtraction(text, blocks);
        std::string why = difference(expected, scanned);
        if (why.empty() && expected.number.failure == cramer::ScanFailure::none) {
            why = heldDiffers(scanned.number.decimal, asTyped(taken));
        }
        if (!why.empty()) {
            std::fprintf(stderr, "blocks of %zu: %s\n", blocks, why.c_str());
            std::abort();
        }
    }
    return 0;
}
