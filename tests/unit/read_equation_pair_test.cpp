// Reading the six coefficients when a read of standard input fails part way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <variant>

#include "input/block_input_buffer.hpp"
#include "input/read_equation_pair.hpp"
#include "input/standard_input.hpp"
#include "report/report.hpp"
#include "stdout_capture.hpp"
#include "string_block_buffer.hpp"

namespace read_equation_pair_test {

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
    std::array<double, 6> values;  // A K Y1 B Q Y2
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

std::array<double, 6> valuesOf(const cramer::EquationInput& input) {
    std::array<double, 6> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = input.numbers.all[i].value;
    }
    return values;
}

// The quote of what was typed where the number failed.
const cramer::QuotedBytes& quoteOf(const cramer::InputFailure& failure) {
    if (const auto* runInto = std::get_if<cramer::InputFailure::RunInto>(&failure.kind)) {
        return runInto->following;
    }
    return std::get<cramer::InputFailure::Unreadable>(failure.kind).there;
}

}  // namespace

TEST(ReadEquationPair, AFailedReadIsNotTheEndOfInput) {
    for (const ReadFailureCase& c : readFailureCases) {
        SCOPED_TRACE(c.text);
        FailingBlockBuffer input(c.text);
        std::string prompts;
        const cramer::EquationInput result = readFrom(input, prompts);

        ASSERT_TRUE(result.failure.has_value());
        EXPECT_STREQ(result.failure->name(), c.failedName);
        const auto* error = std::get_if<cramer::InputFailure::ReadError>(&result.failure->kind);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->error, EIO);
        EXPECT_EQ(input.readsAfterFailure(), 0);
        EXPECT_EQ(valuesOf(result), c.values);
        EXPECT_EQ(prompts.substr(prompts.size() - 29), " Enter The Value For Y2 ; = \n");
    }
}

TEST(ReadEquationPair, SixNumbersBeforeTheFailureAreRead) {
    // The last number ends at a space: nothing is read past it.
    FailingBlockBuffer input("1 2 3 4 5 6 ");
    std::string prompts;
    const cramer::EquationInput result = readFrom(input, prompts);
    EXPECT_FALSE(result.failure.has_value());
    EXPECT_EQ(result.numbers.Y2().value, 6.0);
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
            EXPECT_EQ(quoteOf(*result.failure).next, c.next);
        }
    }
}

// The first failure is one kind with its own data: a number run into text
// is the number read (its place, its bytes as typed, its double), and the
// reading goes on; a number not read stops it.
TEST(ReadEquationPair, TheFirstFailureAndItsKind) {
    const std::string kept(cramer::BlockInputBuffer::keptSinceMark, '3');
    const std::string longNumber = kept + "333333333333x";
    const struct {
        const char* text;
        std::size_t place;
        const char* quoted;  // the quote of what was typed there
        const char* typed;   // a number run into text: its own bytes; else nullptr
        bool typedCut;
        std::size_t unreadFrom;
    } cases[] = {
        {"2,5 3 4 5 6 7", 0, ",5", "2", false, 1},
        {"1 2 3 4 5 -6.5e1x", 5, "x", "-6.5e1", false, 6},
        {longNumber.c_str(), 0, "x", kept.c_str(), true, 1},
        {"1 x 3", 1, "x", nullptr, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StringBlockBuffer input(c.text, 0);
        std::string prompts;
        const cramer::EquationInput result = readFrom(input, prompts);
        ASSERT_TRUE(result.failure.has_value());
        EXPECT_EQ(result.failure->place, c.place);
        EXPECT_EQ(quoteOf(*result.failure).bytes, c.quoted);
        EXPECT_EQ(result.unreadFrom, c.unreadFrom);
        const auto* runInto = std::get_if<cramer::InputFailure::RunInto>(&result.failure->kind);
        ASSERT_EQ(runInto != nullptr, c.typed != nullptr);
        if (runInto != nullptr) {
            const cramer::TypedNumber& number = runInto->number;
            EXPECT_EQ(number.place, c.place);
            EXPECT_EQ(number.typed.view(), c.typed);
            EXPECT_EQ(number.typed.cut, c.typedCut);
            EXPECT_EQ(number.value, result.numbers.all[c.place].value);
            if (!c.typedCut) {
                EXPECT_EQ(number.value,
                          std::strtod(std::string(number.typed.view()).c_str(), nullptr));
            }
        } else {
            EXPECT_EQ(std::get<cramer::InputFailure::Unreadable>(result.failure->kind).reason,
                      cramer::ScanFailure::notANumber);
        }
    }
}

}  // namespace read_equation_pair_test
