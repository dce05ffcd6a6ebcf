/*
 * Formats a double through NumberText and writes its characters unformatted, so stream width and
 * precision settings have no effect.
 */
#include "report/write_number.hpp"

#include <iostream>

#include "numeric/number_text.hpp"

namespace cramer {

void writeNumber(double value) {
    const NumberText text(value);
    std::cout.write(text.view().data(), static_cast<std::streamsize>(text.view().size()));
}

}  // namespace cramer
