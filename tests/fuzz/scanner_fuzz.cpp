// libFuzzer target: arbitrary bytes read as one number by cramer's scanner,
// through a block buffer holding them all in one block and through one that
// hands them out a few at a time (the first byte picks
// the block size: small ones, and ones past the scanner's 32-byte chunk so
// that its runs cross chunks and blocks), must give exactly what the
// standard extraction with the underflow rule gives, and a number read
// with its exact decimal form held must be that form read back. Any
// difference aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "input/typed_decimal.hpp"
#include "standard_extraction.hpp"

namespace {

std::string digitsOf(const cramer::TypedDecimal& typed) {
    std::string digits(cramer::TypedDecimal::maxDigits, '0');
    digits.resize(static_cast<std::size_t>(typed.writeDigits(digits.data()) - digits.data()));
    return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t blockSize = data[0] < 128 ? 1 + data[0] % 16 : 17 + data[0] % 112;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Extraction expected = standardExtraction(text);
    for (const std::size_t blocks : {std::size_t{0}, blockSize}) {
        const Extraction scanned = scannerExtraction(text, blocks);
        const std::string why = difference(expected, scanned);
        if (!why.empty()) {
            std::fprintf(stderr, "blocks of %zu: %s\n", blocks, why.c_str());
            std::abort();
        }
        const cramer::ScannedNumber& number = scanned.number;
        if (number.failure == cramer::ScanFailure::none && number.typed.known) {
            const std::string typed = (number.typed.negative ? "-" : "") + digitsOf(number.typed) +
                                      "e" + std::to_string(number.typed.exponent);
            if (std::strtod(typed.c_str(), nullptr) != number.value) {
                std::fprintf(stderr, "held as %s, read as %a\n", typed.c_str(), number.value);
                std::abort();
            }
        }
    }
    return 0;
}
