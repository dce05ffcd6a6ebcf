#pragma once

#include "input/typed_number.hpp"

namespace cramer {

// The doubles of A·x + K·y = Y1 and B·x + Q·y = Y2, for the arithmetic: a
// view of the numbers read, which hold them.
class EquationPair {
public:
    explicit EquationPair(const TypedNumbers& numbers) : numbers_(&numbers) {}

    [[nodiscard]] double A() const { return numbers_->A().value; }
    [[nodiscard]] double K() const { return numbers_->K().value; }
    [[nodiscard]] double Y1() const { return numbers_->Y1().value; }
    [[nodiscard]] double B() const { return numbers_->B().value; }
    [[nodiscard]] double Q() const { return numbers_->Q().value; }
    [[nodiscard]] double Y2() const { return numbers_->Y2().value; }

private:
    const TypedNumbers* numbers_;  // outlives the view
};

}  // namespace cramer
