// Reading the six coefficients when a read of standard input fails part way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "input/block_input_buffer.hpp"
#include "input/read_equation_pair.hpp"
#include "input/standard_input.hpp"
#include "report/report.hpp"
#include "stdout_capture.hpp"
#include "string_block_buffer.hpp"

namespace {

// Gives its text in one block, then fails the next read with EIO, and
// counts the reads that were tried after that.
class FailingBlockBuffer : public cramer::BlockInputBuffer {
public:
    explicit FailingBlockBuffer(std::string text) : text_(std::move(text)) {}

    [[nodiscard]] int readError() const override { return failed_ ? EIO : 0; }
    [[nodiscard]] int readsAfterFailure() const { return readsAfterFailure_; }

protected:
    std::size_t fill(char* data, std::size_t capacity) override {
        if (failed_) {
            ++readsAfterFailure_;
            return 0;
        }
        if (given_ || text_.empty()) {
            failed_ = true;
            return 0;
        }
        given_ = true;
        const std::size_t count = std::min(capacity, text_.size());
        std::memcpy(data, text_.data(), count);
        return count;
    }

private:
    std::string text_;
    bool given_ = false;
    bool failed_ = false;
    int readsAfterFailure_ = 0;
};

struct ReadFailureCase {
    const char* text;
    const char* failedName;
    cramer::EquationPair pair;
};

// The number that met the failed read holds 0, even when digits came
// before it: they may not have been the whole number.
const ReadFailureCase readFailureCases[] = {
    {"", "A", {}},
    {"1 2 3", "Y1", {1, 2, 0, 0, 0, 0}},
    {"1 2 3 ", "B", {1, 2, 3, 0, 0, 0}},
    {"1 2 3 4 5 6", "Y2", {1, 2, 3, 4, 5, 0}},
};

// readEquationPair with std::cin reading the given buffer and the prompts
// collected.
cramer::EquationInput readFrom(cramer::BlockInputBuffer& input, std::string& prompts) {
    cramer::EquationInput result;
    {
        const cramer::StandardInput installed(input);
        const StdoutCapture capture;
        result = cramer::readEquationPair(installed.source(), cramer::printPrompt);
        prompts = capture.text();
    }
    std::cin.clear();
    return result;
}

}  // namespace

TEST(ReadEquationPair, AFailedReadIsNotTheEndOfInput) {
    for (const ReadFailureCase& c : readFailureCases) {
        SCOPED_TRACE(c.text);
        FailingBlockBuffer input(c.text);
        std::string prompts;
        const cramer::EquationInput result = readFrom(input, prompts);

        ASSERT_TRUE(result.failure.has_value());
        EXPECT_STREQ(result.failure->name, c.failedName);
        EXPECT_EQ(result.failure->readError, EIO);
        EXPECT_EQ(input.readsAfterFailure(), 0);
        const cramer::EquationPair& p = result.pair;
        EXPECT_EQ((std::array{p.A, p.K, p.Y1, p.B, p.Q, p.Y2}),
                  (std::array{c.pair.A, c.pair.K, c.pair.Y1, c.pair.B, c.pair.Q, c.pair.Y2}));
        EXPECT_EQ(prompts.substr(prompts.size() - 29), " Enter The Value For Y2 ; = \n");
    }
}

TEST(ReadEquationPair, SixNumbersBeforeTheFailureAreRead) {
    // The last number ends at a space: nothing is read past it.
    FailingBlockBuffer input("1 2 3 4 5 6 ");
    std::string prompts;
    const cramer::EquationInput result = readFrom(input, prompts);
    EXPECT_FALSE(result.failure.has_value());
    EXPECT_EQ(result.pair.Y2, 6.0);
}

struct NextCase {
    const char* text;
    const char* next;  // what follows the quote of the failed number on its line
};

// Past the white space that ends the quote, the next word on the same line,
// read on without taking it; the same however the input arrives.
TEST(ReadEquationPair, TheWordAfterTheQuoteOnItsLine) {
    const std::string far = "- " + std::string(70, ' ') + "5";  // not within 64 bytes
    const std::string longWord = "- " + std::string(41, '7');   // longer than a quote
    const NextCase cases[] = {
        {"- 5 1 1 1 1 1", "5"}, {"1 -\t .5 1 1 1 1", ".5"},
        {"- -1 1", "-1"},       {"- 5x", "5x"},
        {"-\n5 1 1 1 1 1", ""}, {"- \r\n5", ""},
        {"1 1 1 1 1 -", ""},    {"1 1 1 1 1 - ", ""},
        {far.c_str(), ""},      {longWord.c_str(), ""},
        {"2,5 3", "3"},         {"abc def", "def"},
    };
    for (const NextCase& c : cases) {
        for (const std::size_t block : {0U, 1U, 2U, 3U, 7U}) {
            SCOPED_TRACE(std::string(c.text) + ", blocks of " + std::to_string(block));
            StringBlockBuffer input(c.text, block);
            std::string prompts;
            const cramer::EquationInput result = readFrom(input, prompts);
            ASSERT_TRUE(result.failure.has_value());
            EXPECT_EQ(result.failure->typed.next, c.next);
        }
    }
}
