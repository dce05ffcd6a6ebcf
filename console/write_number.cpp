#include "console/write_number.hpp"

#include <iostream>

namespace cramer {

void writeNumber(double value) {
    // std::cout keeps its default flags, precision and the classic locale
    // for the whole run, so this is the default floating-point notation.
    std::cout << value;
}

}  // namespace cramer
