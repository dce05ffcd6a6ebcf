#pragma once

#include "input/exact_decimal.hpp"

namespace cramer {

// What is known of whether a value is 0.
enum class Zero { yes, no, unknown };

// Whether a·b − c·d of the numbers as typed is exactly 0, in exact decimal
// arithmetic (differenceOfProducts). A product with a factor typed as 0 is
// 0 whatever the other factor; otherwise it is unknown when a number was
// not held exactly.
Zero differenceIsZero(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c,
                      const ExactDecimal& d);

// The same, and where that is unknown, no when the difference is not 0
// for any digits that may follow the kept ones of the numbers not held
// (at the cost of four products of the kept digits): it is never known to
// be 0 then.
Zero differenceIsZeroPastKeptDigits(const ExactDecimal& a, const ExactDecimal& b,
                                    const ExactDecimal& c, const ExactDecimal& d);

}  // namespace cramer
