#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "report/write_number.hpp"
#include "stdout_capture.hpp"

namespace write_number_test {

namespace {

std::string written(double value) {
    const StdoutCapture capture;
    cramer::writeNumber(value);
    return capture.text();
}

TEST(WriteNumber, DefaultNotationTable) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.0, "2"},
        {1.0 / 3.0, "0.333333"},
        {2.0 / 3.0, "0.666667"},
        {-3.0, "-3"},
        {-0.0, "-0"},
        {0.0, "0"},
        {123456.0, "123456"},
        {1234567.0, "1.23457e+06"},
        {999999.5, "1e+06"},  // rounds up into the next decade: scientific
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {0.000099999995, "0.0001"},  // rounds up to exponent -4: fixed
        {1.5e300, "1.5e+300"},
        {std::numeric_limits<double>::max(), "1.79769e+308"},
        {4.9e-324, "4.94066e-324"},
        {1234.5, "1234.5"},
        {inf, "inf"},
        {-inf, "-inf"},
        {std::nan(""), "-nan"},  // whatever its sign bit: one spelling everywhere
        {-std::nan(""), "-nan"},
        {inf - inf, "-nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(written(c.value), c.text) << "value " << c.value;
    }
}

// Every finite and infinite double is written exactly as the stream's
// default notation writes it (operator<< on a default-formatted stream).
TEST(WriteNumber, AgreesWithTheStreamsDefaultNotation) {
    std::mt19937_64 random(8);
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = random();
        if (i % 4 == 0) {  // also short decimal values, where rounding ties live
            const double v = static_cast<double>(random() % 20000000) / 1e3;
            std::memcpy(&bits, &v, sizeof bits);
        }
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isnan(value)) {
            continue;  // the table above covers NaN
        }
        std::ostringstream stream;
        stream << value;
        ASSERT_EQ(written(value), stream.str()) << "bits " << bits;
    }
}

}  // namespace

}  // namespace write_number_test
