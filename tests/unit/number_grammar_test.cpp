#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "input/number_grammar.hpp"
#include "input/read_back.hpp"

namespace number_grammar_test {

namespace {

struct Case {
    std::string_view text;
    std::size_t mantissa;  // mantissaLength
    std::size_t exponent;  // exponentLength of what follows the mantissa
};

const Case cases[] = {
    {"7", 1, 0},     {"-2.5", 4, 0}, {"+.5", 3, 0},   {"5.", 2, 0},    {".5e-3", 2, 3},
    {"3E+12", 1, 4}, {"0e0", 1, 2},  {"1e", 1, 0},    {"1e+", 1, 0},   {"1e+-2", 1, 0},
    {"e5", 0, 2},    {".", 0, 0},    {"-", 0, 0},     {"+-1", 0, 0},   {"", 0, 0},
    {".e1", 0, 0},   {"1.e1", 2, 2}, {"1.2.3", 3, 0}, {"1e5.2", 1, 2}, {"1ee5", 1, 0},
    {"12x", 2, 0},   {"1,5", 1, 0},  {"0x1p3", 1, 0}, {"-.5E7", 3, 2},
};

// The grammar's lengths, and a whole text one number exactly when the
// scanner reads it as one number to its end.
TEST(NumberGrammar, ReadsWhatTheScannerReads) {
    for (const Case& c : cases) {
        EXPECT_EQ(cramer::mantissaLength(c.text), c.mantissa) << c.text;
        EXPECT_EQ(cramer::exponentLength(c.text.substr(c.mantissa)), c.exponent) << c.text;
        const cramer::ReadBack read = cramer::readBack(c.text, 1);
        EXPECT_EQ(cramer::isPlainNumber(c.text), read.clean() && read.numbers.size() == 1)
            << c.text;
        EXPECT_EQ(cramer::isPlainMantissa(c.text), cramer::isPlainNumber(c.text) && c.exponent == 0)
            << c.text;
    }
}

}  // namespace

}  // namespace number_grammar_test
