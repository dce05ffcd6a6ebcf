// The byte-order mark at the start of standard input, when a pipe hands it
// over a byte at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <istream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "input/block_input_buffer.hpp"
#include "input/number_scanner.hpp"

namespace {

// What the scanner reads through an FdInputBuffer on a pipe that is
// written in the given pieces, with a pause before each.
cramer::ScannedNumber scanPiecewise(const std::vector<std::string>& pieces) {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    std::thread writer([&pieces, end = ends[1]] {
        for (const std::string& piece : pieces) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_EQ(::write(end, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
        }
        ::close(end);
    });
    cramer::FdInputBuffer buffer(ends[0]);
    std::istream in(&buffer);
    const cramer::ScannedNumber number = cramer::scanNumber(in);
    writer.join();
    ::close(ends[0]);
    return number;
}

TEST(ByteOrderMark, PassedOverAtTheStartEvenAByteAtATime) {
    const cramer::ScannedNumber number = scanPiecewise({"\xEF", "\xBB", "\xBF", "12 3"});
    EXPECT_EQ(number.failure, cramer::ScanFailure::none);
    EXPECT_EQ(number.value, 12.0);
}

TEST(ByteOrderMark, APartOfItIsNotANumber) {
    EXPECT_EQ(scanPiecewise({"\xEF", "\xBB"}).failure, cramer::ScanFailure::notANumber);
    EXPECT_EQ(scanPiecewise({"\xEF\xBB", "7"}).failure, cramer::ScanFailure::notANumber);
}

TEST(ByteOrderMark, AloneInItsReadThenTheNumber) {
    const cramer::ScannedNumber number = scanPiecewise({"\xEF\xBB\xBF", " 5"});
    EXPECT_EQ(number.value, 5.0);
}

}  // namespace
