// A number as a message writes it: every digit typed.
#include <gtest/gtest.h>

#include <string>

#include "input/exact_decimal.hpp"
#include "long_numbers.hpp"
#include "message/exact_decimal_text.hpp"
#include "string_block_buffer.hpp"

namespace exact_decimal_text_test {

namespace {

using cramer::ExactDecimal;

// Each text goes through the scanner by way of decimalOf before it is written, so a row covers
// both what is held and how it reads back.
TEST(ExactDecimalText, EveryDigitTyped) {
    // Plain notation gives way to an exponent below 1e-4, or once the value has more integer
    // places than digits to fill them: 24 digits stay plain, the same 24 with e1 do not. In the
    // last row 799 digits move behind the point, so e-1000 becomes e-201.
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"2", "2"},
        {"-0", "0"},
        {"0.000e5", "0"},
        {"1200.00", "1200"},
        {"-2.5", "-2.5"},
        {"0.0001", "0.0001"},
        {"0.00001", "1e-05"},  // as the report writes 1e-05
        {"123456", "123456"},
        {"1234567", "1234567"},  // every digit: the report would write 1.23457e+06
        {"1e300", "1e+300"},
        {"-1.5e-300", "-1.5e-300"},
        {"1.0000001", "1.0000001"},
        {"704.1835000000000001", "704.1835000000000001"},
        {"0.2007014999999999999", "0.2007014999999999999"},
        {"0.000123456789012345678901", "0.000123456789012345678901"},
        {"0.0000123456789012345678901", "1.23456789012345678901e-05"},
        {"123456789012345678901234", "123456789012345678901234"},
        {"123456789012345678901234e1", "1.23456789012345678901234e+24"},
        {"-" + digits800Text, "-" + digits800Text},
        {"7" + std::string(799, '3') + "e-1000", "7." + std::string(799, '3') + "e-201"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        // The temporary lives until the comparison ends; a view stored beforehand could outlive
        // it.
        EXPECT_EQ(cramer::ExactDecimalText(decimalOf(c.text)).view(), c.written);
    }
    // With true as second argument the minus sign is left out.
    EXPECT_EQ(cramer::ExactDecimalText(decimalOf("-2.5"), true).view(), "2.5");
}

}  // namespace

}  // namespace exact_decimal_text_test
