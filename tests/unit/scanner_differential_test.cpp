#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "standard_extraction.hpp"

namespace scanner_differential_test {

namespace {

std::string format(const char* pattern, int precision, double value) {
    char text[512];
    const int length = std::snprintf(text, sizeof text, pattern, precision, value);
    return std::string(text, static_cast<std::size_t>(length));
}

double randomDouble(std::mt19937_64& random) {
    const std::uint64_t bits = random();
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Numbers in every format, the values at the edges of the double range,
// and broken or foreign spellings, each followed by something that may or
// may not continue it.
std::vector<std::string> corpus() {
    std::mt19937_64 random(20261216);
    std::vector<std::string> tokens;
    const char* const formats[] = {"%.*g", "%.*e", "%.*E", "%.*f", "%.*a"};
    for (int i = 0; i < 60000; ++i) {
        double value = randomDouble(random);
        if (i % 3 == 0) {  // also plenty of everyday magnitudes
            value = std::ldexp(static_cast<double>(random() % 2000001) - 1000000.0,
                               static_cast<int>(random() % 60) - 40);
        }
        const char* pattern = formats[random() % 5];
        const int precision = static_cast<int>(random() % 25);
        if (std::strcmp(pattern, "%.*f") == 0 && std::fabs(value) > 1e30) {
            pattern = "%.*g";
        }
        std::string token = format(pattern, precision, value);
        if (random() % 8 == 0 && token[0] != '-') {
            token.insert(0, "+");
        }
        tokens.push_back(token);
    }
    const double edges[] = {
        DBL_MAX,
        std::nextafter(DBL_MAX, 0.0),
        DBL_MIN,
        std::nextafter(DBL_MIN, 0.0),
        std::nextafter(DBL_MIN, 1.0),
        DBL_TRUE_MIN,
        2 * DBL_TRUE_MIN,
        0.5,
        1.0,
        0.0,
        -0.0,
    };
    for (const double edge : edges) {
        for (int digits = 1; digits <= 40; ++digits) {
            tokens.push_back(format("%.*e", digits, edge));
            tokens.push_back(format("%.*e", digits, -edge));
        }
    }
    for (const char* text :
         {"1.7976931348623158e308", "1.7976931348623159e308",
          "1.797693134862315807937289714053e308",  // halfway to 2^1024
          "1.797693134862315807937289714054e308", "2.2250738585072013830902327173324e-308",
          "2.2250738585072013830902327173325e-308", "2.4703282292062327e-324",
          "2.4703282292062328e-324", "1e-400", "1e400", "1e-4000000000000000000000"}) {
        tokens.emplace_back(text);
    }
    const char* const broken[] = {"",    " ",    "+",     "-",      ".",        "+.",    "-.",
                                  "1e",  "1e+",  "1e-",   "1ee5",   "1.2.3",    "0x1p3", "0X1P-3",
                                  "inf", "-inf", "nan",   "NAN(1)", "infinity", "e5",    ".e5",
                                  "+-1", "--1",  "1e+-5", "1,5"};
    for (const char* text : broken) {
        tokens.emplace_back(text);
    }
    const std::string alphabet("0123456789+-.eExXiInN \t\n\0\x80\xff", 28);
    for (int i = 0; i < 40000; ++i) {
        std::string token;
        const auto length = static_cast<std::size_t>(1 + random() % 12);
        for (std::size_t j = 0; j < length; ++j) {
            token += alphabet[static_cast<std::size_t>(random() % alphabet.size())];
        }
        tokens.push_back(token);
    }
    const char* const trailers[] = {"", " 7", "\n", "x", ".5", "e", "e+", "-", "5", "\xff"};
    for (std::string& token : tokens) {
        token +=
            trailers[static_cast<std::size_t>(random() % (sizeof trailers / sizeof trailers[0]))];
    }
    return tokens;
}

TEST(ScannerDifferential, AgreesWithStandardExtractionOnACorpus) {
    if (const char* why = whyNoOracle(true)) {
        GTEST_SKIP() << why;
    }
    const std::vector<std::string> tokens = corpus();
    ASSERT_GE(tokens.size(), 100000U);
    std::size_t failures = 0;
    for (std::size_t i = 0; i < tokens.size() && failures < 20; ++i) {
        const Extraction expected = standardExtraction(tokens[i]);
        for (const std::size_t blockSize : {std::size_t{0}, 1 + i % 7}) {
            const std::string why = difference(expected, scannerExtraction(tokens[i], blockSize));
            if (!why.empty()) {
                ++failures;
                ADD_FAILURE() << testing::PrintToString(tokens[i]) << " in blocks of " << blockSize
                              << ": " << why;
            }
        }
    }
}

// Numbers far longer than any double needs: the answers are the standard
// extraction's, although the scanner keeps only a few hundred digits.
TEST(ScannerDifferential, LongNumbers) {
    if (const char* why = whyNoOracle(true)) {
        GTEST_SKIP() << why;
    }
    const std::string million(1000000, '0');
    const std::string thirty(30, '9');
    // 2^1024 - 2^970, written out.
    const std::string halfway =
        "1797693134862315807937289714053034150799341327100378269361737789"
        "8044496829276475094664901797758720709633028641669288791094655554"
        "7851940402630657488671505820681908902000708383676273854845817711"
        "5317644757302700698555713669596228429148198608349364752927190741"
        "68444365510704342711559699508093042880177904174497792";
    const std::string digits = [] {
        std::string d;
        for (int i = 0; i < 100000; ++i) {
            d += static_cast<char>('0' + (i * 7 + 3) % 10);
        }
        return d;
    }();
    const struct {
        std::string text;
        cramer::ScanFailure failure;
    } rows[] = {
        {million, cramer::ScanFailure::none},               // 0
        {million + "1", cramer::ScanFailure::none},         // leading zeros
        {"." + million, cramer::ScanFailure::none},         // 0
        {"-." + million + "x", cramer::ScanFailure::none},  // -0
        {"1" + million, cramer::ScanFailure::tooLarge},
        {"0." + million + "1", cramer::ScanFailure::tooSmall},
        {"0." + million + "1e1000000", cramer::ScanFailure::none},  // 0.1
        {"1" + million + "e-1000000", cramer::ScanFailure::none},   // 1
        {"1" + million + "e-1000300", cramer::ScanFailure::none},   // 1e-300
        {"1e" + thirty, cramer::ScanFailure::tooLarge},
        {"1e-" + thirty, cramer::ScanFailure::tooSmall},
        {"0e" + thirty, cramer::ScanFailure::none},
        {"1e-" + std::string(29, '0') + "1", cramer::ScanFailure::none},  // 0.1
        {"0." + digits, cramer::ScanFailure::none},
        {digits + "." + digits + "e-100000", cramer::ScanFailure::none},
        {"4.9406564584124654" + digits + "e-324", cramer::ScanFailure::tooSmall},
        // 1 + 2^-53, halfway between 1 and the next double: a tie rounds to
        // even, down to 1, unless a digit far past the kept ones is not 0.
        {"1.00000000000000011102230246251565404236316680908203125" + million,
         cramer::ScanFailure::none},
        {"1.00000000000000011102230246251565404236316680908203125" + million + "1",
         cramer::ScanFailure::none},
        // Halfway between the largest double and 2^1024: a tie rounds to
        // even, which is up, past the range; a hair less rounds down.
        {"1." + halfway.substr(1) + million + "e308", cramer::ScanFailure::tooLarge},
        {"1." + halfway.substr(1) + million + "1e308", cramer::ScanFailure::tooLarge},
        {"1." + halfway.substr(1, halfway.size() - 2) + "1" + std::string(1000, '9') + "e308",
         cramer::ScanFailure::none},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 40) + "... (" + std::to_string(row.text.size()) + ")");
        const Extraction expected = standardExtraction(row.text);
        EXPECT_EQ(expected.number.failure, row.failure);
        for (const std::size_t blockSize : {std::size_t{0}, std::size_t{3}, std::size_t{4096}}) {
            EXPECT_EQ(difference(expected, scannerExtraction(row.text, blockSize)), "")
                << "in blocks of " << blockSize;
        }
    }
}

}  // namespace

// The runs that the block scanner passes over a chunk at a time: each shape
// of run, with the character that ends it at every position of a chunk,
// and the run starting at every offset from a block boundary.
TEST(ScannerDifferential, RunsAcrossChunksAndBlocks) {
    if (const char* why = whyNoOracle(true)) {
        GTEST_SKIP() << why;
    }
    // 1 + 2^-53, halfway between two doubles, its digits padded past the
    // kept ones: only a non-zero digit in the run (the "7" ender) rounds it up.
    const std::string tie =
        "1.00000000000000011102230246251565404236316680908203125" + std::string(800, '0');
    const struct {
        std::string head;
        char fill;
    } shapes[] = {
        {tie, '0'},
        {"1.", '3'},  // digits past the kept ones
        {"", ' '},    // white space before the number
        {"", '\t'},
        {"", '0'},    // leading zeros
        {"0.", '0'},  // zeros after the point before the first significant digit
        {"1e", '0'},  // exponent zeros while the exponent is 0
        {"1e-9999999999999999999", '9'},  // exponent digits once it has saturated
    };
    const char* const enders[] = {"", "x", "7", " ", ".", "e", "\n", "\xff"};
    constexpr std::size_t chunk = 32;  // the scanner's chunk
    constexpr std::size_t block = 2 * chunk;
    std::size_t failures = 0;
    for (const auto& shape : shapes) {
        for (std::size_t length = 2 * chunk; length <= 3 * chunk && failures < 20; ++length) {
            for (const char* ender : enders) {
                for (std::size_t offset = 0; offset < chunk; ++offset) {
                    // Spaces first shift where the run falls against the blocks.
                    const std::string text = std::string(offset, ' ') + shape.head +
                                             std::string(length, shape.fill) + ender + "5";
                    const std::string why =
                        difference(standardExtraction(text), scannerExtraction(text, block));
                    if (!why.empty()) {
                        ++failures;
                        ADD_FAILURE() << testing::PrintToString(text) << ": " << why;
                    }
                }
            }
        }
    }
}

}  // namespace scanner_differential_test
