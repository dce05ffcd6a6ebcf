// Reads one number from standard input, either with the standard formatted
// extraction (std::cin >> value, as a plain program would) or with cramer's
// own scanner on its block-reading input, and prints how long that took.
//
//     scan_bench standard|cramer < number.txt
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "input/block_input_buffer.hpp"
#include "input/number_scanner.hpp"

int main(int argc, char** argv) {
    if (argc != 2 ||
        (std::strcmp(argv[1], "standard") != 0 && std::strcmp(argv[1], "cramer") != 0)) {
        std::fputs("usage: scan_bench standard|cramer < number\n", stderr);
        return 2;
    }
    const bool standard = std::strcmp(argv[1], "standard") == 0;
    const auto start = std::chrono::steady_clock::now();
    double value = 0.0;
    bool failed = false;
    if (standard) {
        std::cin >> value;
        failed = std::cin.fail();
    } else {
        cramer::FdInputBuffer input(0);
        std::istream in(&input);
        const cramer::ScannedNumber number = cramer::scanNumber(in, input);
        value = number.value;
        failed = number.failure != cramer::ScanFailure::none;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%-8s %8.3f s  value %.17g%s\n", argv[1], elapsed.count(), value,
                failed ? " (failed)" : "");
    return 0;
}
