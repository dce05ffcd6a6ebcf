#pragma once

#include <array>
#include <cstddef>

#include "input/exact_decimal.hpp"
#include "input/typed_bytes.hpp"

namespace cramer {

// The coefficients' names in the prompts and messages, in the order they
// are asked for: where a number stands is its index here.
inline constexpr std::size_t coefficientCount = 6;
inline constexpr std::array<const char*, coefficientCount> coefficientNames{"A", "K", "Y1",
                                                                            "B", "Q", "Y2"};

// One number read, in each of its forms. "Typed", here and wherever the
// program says it, means the bytes the person typed, as they came: typed
// is the number's own characters (as far as they are kept). The exact
// decimal and the double are what those bytes were read as.
struct TypedNumber {
    std::size_t place = 0;  // its index in coefficientNames
    TypedBytes typed;
    ExactDecimal decimal;  // known false when nothing was read
    // The double that stands for it: for a number that could not be read,
    // what a failed read leaves (0, or the largest double of its sign when
    // it was too large).
    double value = 0.0;

    [[nodiscard]] const char* name() const { return coefficientNames.at(place); }
};

// The six numbers, each in its place.
struct TypedNumbers {
    std::array<TypedNumber, coefficientCount> all;

    TypedNumbers() {
        for (std::size_t place = 0; place < all.size(); ++place) {
            all[place].place = place;
        }
    }
    [[nodiscard]] const TypedNumber& A() const { return all[0]; }
    [[nodiscard]] const TypedNumber& K() const { return all[1]; }
    [[nodiscard]] const TypedNumber& Y1() const { return all[2]; }
    [[nodiscard]] const TypedNumber& B() const { return all[3]; }
    [[nodiscard]] const TypedNumber& Q() const { return all[4]; }
    [[nodiscard]] const TypedNumber& Y2() const { return all[5]; }
};

}  // namespace cramer
