#pragma once

#include <algorithm>
#include <cstring>
#include <istream>
#include <string>

#include "input/block_input_buffer.hpp"
#include "input/number_scanner.hpp"

// A block buffer over a string that hands out a few characters at a time,
// so that numbers cross from one block into the next; a block size of 0
// hands out the whole string as one block (as far as a block holds).
class StringBlockBuffer : public cramer::BlockInputBuffer {
public:
    StringBlockBuffer(std::string text, std::size_t blockSize)
        : text_(std::move(text)), blockSize_(blockSize == 0 ? text_.size() : blockSize) {}

protected:
    std::size_t fill(char* data, std::size_t capacity) override {
        const std::size_t count = std::min({capacity, blockSize_, text_.size() - next_});
        std::memcpy(data, text_.data() + next_, count);
        next_ += count;
        return count;
    }

private:
    std::string text_;
    std::size_t blockSize_;
    std::size_t next_ = 0;
};

// A string read as the program reads standard input: a stream over a
// block buffer, which the scanner reads.
class StringInput {
public:
    explicit StringInput(std::string text, std::size_t blockSize = 0)
        : buffer_(std::move(text), blockSize) {}

    cramer::ScannedNumber scan() { return cramer::scanNumber(stream_, buffer_); }
    std::istream& stream() { return stream_; }

private:
    StringBlockBuffer buffer_;
    std::istream stream_{&buffer_};
};

// The exact decimal that the scanner makes of a text.
inline cramer::ExactDecimal decimalOf(const std::string& text) {
    return StringInput(text).scan().decimal;
}
