#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>

#include "console/error_console.hpp"
#include "message/exact_decimal_text.hpp"
#include "numeric/number_text.hpp"

namespace cramer {

// One message line, put together before it is written in one write, so
// that another writer to the same place cannot split it. The longest line
// is an equation of three numbers as typed (at most 807 bytes each, see
// ExactDecimalText) among fewer than 400 bytes of words, an operation, a
// factor and a determinant shown: below 2,900 bytes, well within the room,
// as a quote of 40 bytes, each written \xHH, with a hint that names two
// readings of a number and its quote, and the numbers the report took as
// 0, is.
class MessageLine {
public:
    MessageLine& operator<<(std::string_view text) {
        const std::size_t count = std::min(text.size(), room_.size() - size_);
        text.copy(room_.data() + size_, count);
        size_ += count;
        return *this;
    }
    MessageLine& operator<<(char c) { return *this << std::string_view(&c, 1); }

    void writeTo(std::ostream& errors) {
        *this << '\n';
        writeErrorLine(errors, std::string_view(room_.data(), size_));
    }

private:
    std::array<char, 4096> room_;  // written before it is read: no need to clear it
    std::size_t size_ = 0;
};

inline MessageLine& operator<<(MessageLine& line, const NumberText& number) {
    return line << number.view();
}

inline MessageLine& operator<<(MessageLine& line, const ExactDecimalText& number) {
    return line << number.view();
}

}  // namespace cramer
