#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input/exact_decimal.hpp"
#include "input/scanned_number.hpp"

namespace cramer {

// A number as the standard extraction of a double takes it in (a sign,
// digits with at most one point, an exponent with its own sign), held in
// bounded space: value = 0.digits * 10^(pointPosition + exponent).
class DecimalNumber {
public:
    void sign(char c) { negative_ = c == '-'; }

    // Called once a character of the mantissa: it must stay cheap.
    // Leading zeros come through leadingZeros(), never here.
    void mantissaDigit(char c, bool afterPoint) {
        mantissa_ = true;
        integerDigits_ += afterPoint ? 0U : 1U;
        if (digitCount_ < digits_.size()) {
            digits_[digitCount_++] = c;
        } else {
            sticky_ = sticky_ || c != '0';
        }
    }

    // Every kept digit is there: the next digits only count, and mark the
    // number as having more than its kept digits if one is non-zero.
    [[nodiscard]] bool full() const { return digitCount_ == digits_.size(); }

    void moreDigits(std::uint64_t count, bool nonZero, bool afterPoint) {
        if (!afterPoint) {
            integerDigits_ += std::min(count, UINT64_MAX - integerDigits_);
        }
        sticky_ = sticky_ || nonZero;
    }

    // Zeros before the first significant digit, passed over as a run.
    void leadingZeros(std::uint64_t count, bool afterPoint) {
        mantissa_ = true;
        if (afterPoint) {
            leadingFractionZeros_ += std::min(count, UINT64_MAX - leadingFractionZeros_);
        }
    }
    [[nodiscard]] bool beforeFirstSignificantDigit() const { return digitCount_ == 0; }

    void exponentSign(char c) { exponentNegative_ = c == '-'; }

    void exponentDigit(char c) {
        exponentDigits_ = true;
        exponent_ = std::min(bound, exponent_ * 10 + (c - '0'));
    }

    // Exponent digits that cannot change the exponent: zeros while it is 0,
    // or any digits once it has saturated. Passed over as a run.
    [[nodiscard]] bool exponentIsZero() const { return exponent_ == 0; }
    [[nodiscard]] bool exponentSaturated() const { return exponent_ == bound; }
    void moreExponentDigits() { exponentDigits_ = true; }

    void exponentMarker() { exponentMarker_ = true; }
    [[nodiscard]] bool hasMantissa() const { return mantissa_; }

    [[nodiscard]] ScannedNumber convert() const;

private:
    // Significant digits kept: enough to round any decimal number correctly to
    // a double (a point halfway between two doubles has at most 767
    // significant digits) and to compare it exactly with 2^-1022 (715 digits).
    // Of the digits after these, only whether one is non-zero matters.
    static constexpr std::size_t keptDigits = 800;
    static_assert(keptDigits == ExactDecimal::maxDigits, "a number typed holds every kept digit");

    // Exponents and digit counts are held within this bound, far past any
    // double's range, so that no input can overflow them.
    static constexpr long long bound = 1'000'000'000'000'000LL;

    static long long saturatingAdd(long long a, long long b) {
        return std::clamp(a + b, -bound, bound);  // |a|, |b| <= bound: no overflow
    }

    [[nodiscard]] std::string_view digits() const { return {digits_.data(), digitCount_}; }
    // The power of ten that the first significant digit stands at. The
    // digit counters, one increment a character, cannot wrap in practice
    // (2^64 characters); they are bounded here before any arithmetic.
    [[nodiscard]] long long firstDigitExponent() const {
        const auto count = [](std::uint64_t n) {
            return static_cast<long long>(std::min<std::uint64_t>(n, bound));
        };
        const long long pointPosition = count(integerDigits_) - count(leadingFractionZeros_);
        return saturatingAdd(
            saturatingAdd(pointPosition, exponentNegative_ ? -exponent_ : exponent_), -1);
    }
    [[nodiscard]] bool belowSmallestNormal() const;
    [[nodiscard]] double toDouble() const;
    [[nodiscard]] ExactDecimal decimal() const;

    bool negative_ = false;
    bool mantissa_ = false;                // some mantissa digit, a leading zero included
    std::array<char, keptDigits> digits_;  // from the first non-zero digit; written before read
    std::size_t digitCount_ = 0;
    bool sticky_ = false;              // a non-zero digit after those
    std::uint64_t integerDigits_ = 0;  // significant digits before the point
    std::uint64_t leadingFractionZeros_ =
        0;  // zeros after the point before the first significant digit
    bool exponentMarker_ = false;
    bool exponentDigits_ = false;
    bool exponentNegative_ = false;
    long long exponent_ = 0;
};

}  // namespace cramer
