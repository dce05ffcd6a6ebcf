#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "input/block_input_buffer.hpp"

// A block buffer over a string that hands out a few characters at a time,
// so that numbers cross from one block into the next.
class StringBlockBuffer : public cramer::BlockInputBuffer {
public:
    StringBlockBuffer(std::string text, std::size_t blockSize)
        : text_(std::move(text)), blockSize_(std::max<std::size_t>(blockSize, 1)) {}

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
