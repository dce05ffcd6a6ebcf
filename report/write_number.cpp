#include "report/write_number.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <iostream>

namespace cramer {

void writeNumber(double value) {
    // Every NaN here comes of an invalid operation such as 0/0, whose NaN
    // has its sign bit set on x86 and clear on ARM; and C++ libraries spell
    // NaNs differently ("-nan(ind)"). One spelling on every platform.
    if (std::isnan(value)) {
        std::cout.write("-nan", 4);
        return;
    }
    // General format with precision 6 is, by definition, printf's "%.6g" in
    // the C locale: the stream's default notation, without the stream's
    // printf call and locale lookups.
    std::array<char, 32> text;  // "-1.79769e+308" is the longest
    const std::to_chars_result end = std::to_chars(text.data(), text.data() + text.size(), value,
                                                   std::chars_format::general, 6);
    std::cout.write(text.data(), end.ptr - text.data());
}

}  // namespace cramer
