// libFuzzer target: arbitrary bytes read as one number by cramer's scanner,
// through a block buffer holding them all in one block and through one that
// hands them out a few at a time (the first byte picks
// the block size: small ones, and ones past the scanner's 32-byte chunk so
// that its runs cross chunks and blocks), must give exactly what the
// standard extraction with the underflow rule gives. Any difference aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "standard_extraction.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t blockSize = data[0] < 128 ? 1 + data[0] % 16 : 17 + data[0] % 112;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Extraction expected = standardExtraction(text);
    for (const std::size_t blocks : {std::size_t{0}, blockSize}) {
        const std::string why = difference(expected, scannerExtraction(text, blocks));
        if (!why.empty()) {
            std::fprintf(stderr, "blocks of %zu: %s\n", blocks, why.c_str());
            std::abort();
        }
    }
    return 0;
}
