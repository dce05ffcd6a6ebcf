#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "input/typed_number.hpp"
#include "string_block_buffer.hpp"

// The six numbers A K Y1 B Q Y2 read from these texts, each scanned on
// its own as the program reads a number.
inline cramer::TypedNumbers typedNumbers(const std::array<std::string, 6>& texts) {
    cramer::TypedNumbers numbers;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const cramer::ScannedNumber scanned = StringInput(texts[i]).scan();
        numbers.all[i].decimal = scanned.decimal;
        numbers.all[i].value = scanned.value;
    }
    return numbers;
}
