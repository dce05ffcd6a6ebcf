#include "console/write_number.hpp"

#include <array>
#include <charconv>
#include <iostream>

namespace cramer {

void writeNumber(double value) {
    // General format with precision 6 is, by definition, printf's "%.6g" in
    // the C locale: the stream's default notation, without the stream's
    // printf call and locale lookups.
    std::array<char, 32> text;  // "-1.79769e+308" is the longest
    const std::to_chars_result end = std::to_chars(text.data(), text.data() + text.size(), value,
                                                   std::chars_format::general, 6);
    std::cout.write(text.data(), end.ptr - text.data());
}

}  // namespace cramer
