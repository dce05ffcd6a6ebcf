#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cramer {

// The exact decimal of a number read, when every significant digit of it is
// held: (negative ? -1 : 1) * digits * 10^exponent, with no trailing zero
// in digits; digits is 0 for zero. A number with a non-zero digit past the
// kept ones is not held (known is false): the digits are then its first
// maxDigits, and its magnitude lies strictly between theirs and theirs
// plus one unit of the last of them (cutUnitExponent).
struct ExactDecimal {
    // Every digit the scanner keeps: a number with a non-zero digit past
    // these is not held.
    static constexpr std::size_t maxDigits = 800;
    // Up to 19 significant digits: below 10^19, within 64 bits.
    static constexpr std::size_t wordDigits = 19;

    bool known = false;  // false: a non-zero digit past the kept ones, or nothing read
    bool negative = false;
    std::uint64_t digits = 0;  // the digits as an integer, when at most 19; else 0
    int exponent = 0;          // the power of ten of the last digit

    // More than 19 digits: all of them, nine to a chunk (each below 10^9),
    // first to last; the first chunk holds what is left of a multiple of nine.
    static constexpr std::size_t chunkDigits = 9;
    static constexpr std::size_t maxChunks = (maxDigits + chunkDigits - 1) / chunkDigits;
    std::size_t longCount = 0;  // the number of digits; 0 when digits holds them
    std::array<std::uint32_t, maxChunks> longChunks;  // written before read

    // Leaves longChunks as they are, even for ExactDecimal{}: a number of
    // few digits never pays for clearing them.
    ExactDecimal();

    // Zero as typed. A number not held is never zero, though an ExactDecimal
    // of nothing read is.
    [[nodiscard]] bool isZero() const { return digits == 0 && longCount == 0; }
    [[nodiscard]] std::size_t chunkCount() const {
        return (longCount + chunkDigits - 1) / chunkDigits;
    }
    // Writes the significant digits ("0" for zero) and gives the end: room
    // for maxDigits characters.
    char* writeDigits(char* out) const;
    // For a number not held: the power of ten of its last kept digit, the
    // maxDigits-th, which the digits after it add less than one unit of.
    [[nodiscard]] int cutUnitExponent() const;
};

// Whether the number, read as a double in the normal range, is that double
// exactly: false when it is not, when it is not known, and when it has more
// than 19 digits (not looked at: a double is never taken for such a number
// exactly, which can only widen a bound).
bool exactInBinary(const ExactDecimal& decimal);

}  // namespace cramer
