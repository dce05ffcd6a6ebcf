#pragma once

#include <cstdint>

namespace cramer {

// A number exactly as it was typed, when its significant digits are few
// enough to hold as an integer: (negative ? -1 : 1) * digits * 10^exponent,
// with no trailing zero in digits; digits is 0 for zero.
struct TypedDecimal {
    // Up to 19 significant digits: below 10^19, within 64 bits.
    static constexpr int maxDigits = 19;

    bool known = false;  // false: more significant digits than that
    bool negative = false;
    std::uint64_t digits = 0;
    int exponent = 0;
};

// The six coefficients as typed, beside the doubles that stand for them.
struct TypedPair {
    TypedDecimal A;
    TypedDecimal K;
    TypedDecimal Y1;
    TypedDecimal B;
    TypedDecimal Q;
    TypedDecimal Y2;
};

// Whether the number, read as a double in the normal range, is that double
// exactly: false when it is not or when it is not known.
bool exactInBinary(const TypedDecimal& typed);

}  // namespace cramer
