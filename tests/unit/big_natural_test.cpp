#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "solver/big_natural.hpp"

// One table per operation. Every number is written literally, as its
// hexadecimal digits: cut into words of the build's size with no
// arithmetic of BigNatural's, so that a row reads the same with 64-bit
// words and with 32-bit words, and every result is read back word by word.
// No expected value comes from BigNatural: the results are Python's
// integers, and tools/big_natural_table.py checks every row of this file
// against them (the test big_natural_table). This file is built twice:
// with the build's words, and with 32-bit words where the build's are 64
// bits (the tests named Words32.*), so that both word sizes run on every
// machine.
namespace cramer {

// The tests' way to a number's words: set and read as they are.
struct BigNaturalWords {
    static BigNatural of(const std::vector<BigNatural::Word>& words) {
        BigNatural n;
        n.size_ = std::min(words.size(), BigNatural::capacity);
        std::copy(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(n.size_),
                  n.words_.begin());
        n.overflowed_ = words.size() > BigNatural::capacity;
        while (n.size_ != 0 && n.words_[n.size_ - 1] == 0) {
            --n.size_;
        }
        return n;
    }
    static std::vector<BigNatural::Word> of(const BigNatural& n) {
        return {n.words_.begin(), n.words_.begin() + static_cast<std::ptrdiff_t>(n.size_)};
    }
};

}  // namespace cramer

namespace big_natural_test {

namespace {

using cramer::BigNatural;
using cramer::BigNaturalWords;
using Word = BigNatural::Word;

constexpr std::size_t digitsPerWord = BigNatural::wordBits / 4;

// The words of a number written in hexadecimal, least significant first.
std::vector<Word> wordsOf(const std::string& hex) {
    std::vector<Word> words;
    for (std::size_t end = hex.size(); end > 0;) {
        const std::size_t begin = end > digitsPerWord ? end - digitsPerWord : 0;
        words.push_back(
            static_cast<Word>(std::stoull(hex.substr(begin, end - begin), nullptr, 16)));
        end = begin;
    }
    while (!words.empty() && words.back() == 0) {
        words.pop_back();
    }
    return words;
}

BigNatural number(const std::string& hex) { return BigNaturalWords::of(wordsOf(hex)); }

// The number's words in hexadecimal, the top one first, as they are: a
// leading zero word would show.
std::string hexOf(const BigNatural& n) {
    const std::vector<Word> words = BigNaturalWords::of(n);
    if (words.empty()) {
        return "0";
    }
    std::ostringstream hex;
    hex << std::hex << words.back();
    for (std::size_t i = words.size() - 1; i-- > 0;) {
        hex << std::setw(static_cast<int>(digitsPerWord)) << std::setfill('0') << words[i];
    }
    return hex.str();
}

void expectHex(const BigNatural& n, const std::string& hex) {
    EXPECT_EQ(hexOf(n), hex);
    EXPECT_FALSE(n.overflowed());
}

// The words themselves, read as they were set: the helpers above are what
// every row rests on.
TEST(BigNatural, WordsAsWritten) {
    EXPECT_EQ(BigNaturalWords::of(number("0")), std::vector<Word>{});
    EXPECT_EQ(BigNaturalWords::of(number("00000000000000000000000000000007")),
              std::vector<Word>{7});
    const std::vector<Word> words = BigNaturalWords::of(number("123456789abcdef0fedcba9876543210"));
    if (BigNatural::wordBits == 64) {
        EXPECT_EQ(words, (std::vector<Word>{static_cast<Word>(0xfedcba9876543210U),
                                            static_cast<Word>(0x123456789abcdef0U)}));
    } else {
        EXPECT_EQ(words, (std::vector<Word>{0x76543210U, 0xfedcba98U, 0x9abcdef0U, 0x12345678U}));
    }
    EXPECT_EQ(hexOf(number("123456789abcdef0fedcba9876543210")),
              "123456789abcdef0fedcba9876543210");
    EXPECT_EQ(hexOf(number("100000000")), "100000000");
    EXPECT_EQ(BigNatural(0x123456789abcdef0U).bitLength(), 61U);
    EXPECT_EQ(hexOf(BigNatural(0x123456789abcdef0U)), "123456789abcdef0");
}

TEST(BigNatural, Multiply) {
    const struct {
        std::string a;
        std::string b;
        std::string product;
    } cases[] = {
        {"0", "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0"},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0", "0"},
        {"ffffffff", "100000001", "ffffffffffffffff"},
        {"100000000", "100000000", "10000000000000000"},
        {"ffffffffffffffff", "ffffffffffffffff", "fffffffffffffffe0000000000000001"},
        // The product's top word 0: one word fewer than the two have.
        {"10000000000000000", "10000000000000000", "100000000000000000000000000000000"},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "2",
         "1"
         "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffe"},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
         "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffe"
         "0000000000000000000000000000000000000000000000000000000000000001"},
        // (10^400 + 1)(10^400 - 1) = 10^800 - 1: many words by many.
        {"1b4ec7f91973f"
         "f3cb1ccf26fbc177c38db6e54582de258ff5190b8bc150afadb38030e5d0b7bf"
         "50120e5c0e6ad18e629853ce9946a0b2eccf6cfde0af8634bf8dc5a427fe4236"
         "ce5959baa0e776cdb47c4813e1e0c75ca271e1d059e08e4996aa4193a48ad3a2"
         "4633ebdb32e9f0b824377e2fa9c1000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000001",
         "1b4ec7f91973f"
         "f3cb1ccf26fbc177c38db6e54582de258ff5190b8bc150afadb38030e5d0b7bf"
         "50120e5c0e6ad18e629853ce9946a0b2eccf6cfde0af8634bf8dc5a427fe4236"
         "ce5959baa0e776cdb47c4813e1e0c75ca271e1d059e08e4996aa4193a48ad3a2"
         "4633ebdb32e9f0b824377e2fa9c0ffffffffffffffffffffffffffffffffffff"
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
         "2e9b66d035f327b337c50eef9"
         "18a461db67e48bd75ac08e8edef15e7a6968694744e75caccdaa90b85fba7d7d"
         "cb9d3cb6bce6c6297484290bb913d48534ee042a5d0d943a28b1f68e6fe35349"
         "2ff2b323f2a5db3b56e242e946b2ad5451945d682135926b6fc8b3bc96aed985"
         "7e4da4e0bcb0366621e13bf9509ad1ba4692608d58a060b05465fbd89931f885"
         "09dc0778da84e5b147089c83ae0bd1055181a31ec32b94b463fcaca84451661b"
         "3c8d2bb62c4cf3c8533f4033fff91a9f0f6d2ba51ae06e5f1ced5593eb918d6b"
         "b3ee1a335e697d8ba6477eb52e65f8c538c6cfa4c3dc2ce7c16e6380ffffffff"
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " * " + c.b);
        BigNatural n = number(c.a);
        n.multiplyBy(number(c.b));
        expectHex(n, c.product);
    }
}

// By a 64-bit factor, which 32-bit words take in two halves, and with an
// addend.
TEST(BigNatural, MultiplyBy64Bits) {
    const struct {
        std::string a;
        std::uint64_t factor;
        std::uint64_t addend;
        std::string result;
    } cases[] = {
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", 0, 0, "0"},
        {"0", 0, 7, "7"},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", 0xFFFFFFFFU, 0,
         "fffffffe"
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffff00000001"},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", 0x100000000U, 0,
         "ffffffff"
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffff00000000"},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", 0xFFFFFFFFFFFFFFFFU, 0,
         "fffffffffffffffe"
         "ffffffffffffffffffffffffffffffffffffffffffffffff0000000000000001"},
        {"ffffffffffffffffffffffffffffffff", 0xFFFFFFFFFFFFFFFFU, 0xFFFFFFFFFFFFFFFFU,
         "ffffffffffffffff00000000000000000000000000000000"},
        {"ffffffffffffffff", 1, 1, "10000000000000000"},
        {"ffffffff", 1, 1, "100000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " * " + std::to_string(c.factor) + " + " + std::to_string(c.addend));
        BigNatural n = number(c.a);
        if (c.addend == 0) {
            n.multiplyBy(c.factor);
        } else {
            n.multiplyAdd(c.factor, c.addend);
        }
        expectHex(n, c.result);
    }
}

// Fives a word's worth at a time (5^13 for 32-bit words, 5^27 for 64-bit
// ones), the rest, then the twos.
TEST(BigNatural, MultiplyByPowerOfTen) {
    const struct {
        std::uint64_t value;
        unsigned power;
        std::string result;
    } cases[] = {
        {1, 0, "1"},
        {0, 50, "0"},
        {1, 13, "9184e72a000"},
        {1, 14, "5af3107a4000"},
        {1, 19, "8ac7230489e80000"},
        {1, 20, "56bc75e2d63100000"},
        {1, 26, "52b7d2dcc80cd2e4000000"},
        {1, 27, "33b2e3c9fd0803ce8000000"},
        {1, 28, "204fce5e3e25026110000000"},
        {1, 38, "4b3b4ca85a86c47a098a224000000000"},  // 127 bits
        {3, 54, "1f524b4c1f2eb44f4ccb1b2231e378b6c0000000000000"},
        {1, 55, "6867a5a867f103b2fffa5a71fba0e7b680000000000000"},
        {0xFFFFFFFFFFFFFFFFU, 41, "125dfa371a19e6f7b8f63f2585e6190834abc6a360000000000"},
        {7, 100,
         "8003bc0711586a6d4e14"
         "a161a253a8cba3c3e2e7b968aadfd53c9945e970000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + "e" + std::to_string(c.power));
        BigNatural n(c.value);
        n.multiplyByPowerOfTen(c.power);
        expectHex(n, c.result);
    }
}

// A carry out of the top word makes a new word, for 32-bit and for 64-bit
// words, whichever of the two numbers is the longer.
TEST(BigNatural, Add) {
    const struct {
        std::string a;
        std::string b;
        std::string sum;
    } cases[] = {
        {"0", "0", "0"},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0",
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
        {"0", "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
        {"ffffffff", "1", "100000000"},
        {"1", "ffffffff", "100000000"},
        {"ffffffffffffffff", "1", "10000000000000000"},
        {"ffffffffffffffff", "ffffffffffffffff", "1fffffffffffffffe"},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "1",
         "1"
         "0000000000000000000000000000000000000000000000000000000000000000"},  // a carry through
                                                                               // every word into a
                                                                               // new one
        {"1", "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
         "1"
         "0000000000000000000000000000000000000000000000000000000000000000"},  // the same, the
                                                                               // longer one added
        {"ffffffff00000000ffffffff", "100000001", "ffffffff0000000200000000"},
        {"ffffffffffffffff0000000000000000", "ffffffffffffffff0000000000000000",
         "1fffffffffffffffe0000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " + " + c.b);
        BigNatural n = number(c.a);
        n.add(number(c.b));
        expectHex(n, c.sum);
    }
}

TEST(BigNatural, Subtract) {
    const struct {
        std::string a;
        std::string b;
        std::string difference;
    } cases[] = {
        {"0", "0", "0"},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0"},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0",
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
        {"1"
         "0000000000000000000000000000000000000000000000000000000000000000",
         "1",
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},  // a borrow through
                                                                               // every word
        {"10000000000000000", "1", "ffffffffffffffff"},
        {"10000000000000000", "100000000", "ffffffff00000000"},
        {"100000000000000000000000000000000", "10000000000000000",
         "ffffffffffffffff0000000000000000"},
        {"ffffffff0000000200000000", "100000001", "ffffffff00000000ffffffff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " - " + c.b);
        BigNatural n = number(c.a);
        n.subtract(number(c.b));
        expectHex(n, c.difference);
    }
}

// Subtracting a larger number has no right digit: an assert fails where
// asserts are kept (the sanitize workflow), and the result is marked
// where they are not (Release).
TEST(BigNatural, SubtractOfALargerNumberFailsLoudly) {
    const struct {
        std::string a;
        std::string b;
    } cases[] = {
        {"0", "1"},
        {"1", "2"},
        {"ffffffffffffffff", "10000000000000000"},
        {"1"
         "0000000000000000000000000000000000000000000000000000000000000000",
         "1"
         "0000000000000000000000000000000000000000000000000000000000000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " - " + c.b);
        BigNatural n = number(c.a);
#ifdef NDEBUG
        n.subtract(number(c.b));
        EXPECT_TRUE(n.overflowed());
#else
        EXPECT_DEATH(n.subtract(number(c.b)), "subtract of a larger number");
#endif
    }
}

// The bits out of the top word make a new word, for 32-bit and for 64-bit
// words.
TEST(BigNatural, ShiftLeft) {
    const struct {
        std::string n;
        unsigned bits;
        std::string shifted;
    } cases[] = {
        {"0", 100, "0"},
        {"1", 0, "1"},
        {"1", 31, "80000000"},
        {"1", 32, "100000000"},
        {"1", 63, "8000000000000000"},
        {"1", 64, "10000000000000000"},
        {"1", 65, "20000000000000000"},
        {"5", 95, "2800000000000000000000000"},
        {"ffffffff", 1, "1fffffffe"},
        {"ffffffffffffffff", 1, "1fffffffffffffffe"},
        {"ffffffffffffffffffffffffffffffff", 1, "1fffffffffffffffffffffffffffffffe"},
        {"ffffffffffffffffffffffffffffffff", 33, "1fffffffffffffffffffffffffffffffe00000000"},
        {"ffffffffffffffffffffffffffffffff", 97,
         "1fffffffffffffffffffffffffffffffe000000000000000000000000"},
        {"123456789abcdef", 200,
         "1"
         "23456789abcdef00000000000000000000000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n + " << " + std::to_string(c.bits));
        BigNatural n = number(c.n);
        n.shiftLeft(c.bits);
        expectHex(n, c.shifted);
    }
}

TEST(BigNatural, Compare) {
    const struct {
        std::string a;
        std::string b;
        int order;
    } cases[] = {
        {"0", "0", 0},
        {"0", "1", -1},
        {"ffffffff", "100000000", -1},
        {"ffffffffffffffff", "10000000000000000", -1},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
         "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", 0},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
         "1"
         "0000000000000000000000000000000000000000000000000000000000000000",
         -1},
        {"1000000000000000000000000000000000000000000000002",
         "1000000000000000000000000000000000000000000000001", 1},  // the low word
        {"2000000000000000000000000000000000000000000000001",
         "1000000000000000000000000000000000000000000000002", 1},  // the high word
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " against " + c.b);
        EXPECT_EQ(compare(number(c.a), number(c.b)), c.order);
        EXPECT_EQ(compare(number(c.b), number(c.a)), -c.order);
    }
}

TEST(BigNatural, BitLength) {
    const struct {
        std::string n;
        std::size_t bits;
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {"ffffffff", 32},
        {"100000000", 33},
        {"ffffffffffffffff", 64},
        {"10000000000000000", 65},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", 256},
        {"1"
         "0000000000000000000000000000000000000000000000000000000000000000",
         257},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number(c.n).bitLength(), c.bits) << c.n;
    }
}

// Every quotient below 2^32, by the machine within 64 bits and from the
// leading bits past them; the remainder left is checked too.
TEST(BigNatural, DivideSmallQuotient) {
    const struct {
        std::string dividend;
        std::string divisor;
        bool held;
        std::uint32_t quotient;
        std::string remainder;
    } cases[] = {
        {"7", "2", true, 3, "1"},
        {"3", "7", true, 0, "3"},
        {"a", "a", true, 1, "0"},
        {"7", "0", false, 0, ""},
        {"4ffffffff", "5", true, 0xFFFFFFFFU, "4"},  // within 64 bits
        {"500000000", "5", false, 0, ""},            // 2^32
        // Past 64 bits, a divisor of 101 bits: up to 2^32 - 1, then 2^32.
        {"10000000000000000000003038ffffffff", "10000000000000000000003039", true, 0xFFFFFFFFU,
         "10000000000000000000003038"},
        {"1000000000000000000000303900000000", "10000000000000000000003039", false, 0, ""},
        {"2000003000000000000000000200000a", "10000000000000000000000001", true, 0x2000003U, "7"},
        // A divisor of 41 and of 33 bits, the dividend past 64.
        {"8000303a0080003038", "10000000001", true, 0x80003039U, "ffffffffff"},
        {"1fffffffd00000006", "1ffffffff", true, 0xFFFFFFFFU, "5"},
        // Estimates 1 and 2 above the quotient.
        {"30e81157f8e7d944e8", "33c30d8b7f", true, 4058038398U, "8206f5c66"},
        {"81606107684f110b9bd", "865e488bfff", true, 4135408244U, "5e0cc170c31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dividend + " / " + c.divisor);
        BigNatural n = number(c.dividend);
        std::uint32_t q = 0;
        ASSERT_EQ(n.divideSmallQuotient(number(c.divisor), q), c.held);
        if (c.held) {
            EXPECT_EQ(q, c.quotient);
            expectHex(n, c.remainder);
        }
    }
}

// As the exact solution divides: numbers scaled by powers of ten (their
// own table above), the quotients from Python's integers.
TEST(BigNatural, DivideSmallQuotientOfPowersOfTen) {
    const struct {
        std::uint64_t dividend;
        unsigned dividendPower;  // times 10^this
        std::uint64_t divisor;
        unsigned divisorPower;
        std::uint32_t quotient;
    } cases[] = {
        {7, 0, 2, 0, 3},
        {10, 0, 10, 0, 1},
        {3, 0, 7, 0, 0},
        {1, 30, 1, 24, 1'000'000},  // past 64 bits: the long division
        {9999999, 40, 1, 40, 9'999'999},
        {123456789, 28, 1000000007, 22, 123'456},
        {1, 400, 3, 394, 333'333},  // an estimate from the leading bits, then exact
        {2, 400, 3, 394, 666'666},
        {9999999, 1300, 1, 1300, 9'999'999},
    };
    for (const auto& c : cases) {
        BigNatural n(c.dividend);
        n.multiplyByPowerOfTen(c.dividendPower);
        BigNatural d(c.divisor);
        d.multiplyByPowerOfTen(c.divisorPower);
        std::uint32_t q = 0;
        ASSERT_TRUE(n.divideSmallQuotient(d, q));
        EXPECT_EQ(q, c.quotient) << c.dividend << "e" << c.dividendPower;
        EXPECT_LT(compare(n, d), 0) << "the remainder is below the divisor";
    }
    BigNatural big(1);
    big.multiplyByPowerOfTen(20);
    std::uint32_t q = 0;
    EXPECT_FALSE(big.divideSmallQuotient(BigNatural(1), q)) << "a quotient past 32 bits";
}

// The widest number the exact solution needs is held; one past the
// capacity is marked, never a digit lost in silence.
TEST(BigNatural, PowersOfTenAtTheCapacity) {
    BigNatural within(1);
    within.multiplyByPowerOfTen(2838);  // the most the capacity's comment needs
    EXPECT_FALSE(within.overflowed());
    EXPECT_EQ(within.bitLength(), 9428U);  // 10^2838 < 2^9428
    BigNatural past(1);
    past.multiplyByPowerOfTen(2900);  // 9634 bits
    EXPECT_TRUE(past.overflowed());
    BigNatural square = within;
    square.multiplyBy(within);
    EXPECT_TRUE(square.overflowed());
}

// A number of every word the capacity has: the top word as given, each
// other one as rest.
BigNatural atCapacity(Word top, Word rest) {
    std::vector<Word> words(BigNatural::capacity, rest);
    words.back() = top;
    return BigNaturalWords::of(words);
}

// The capacity's last bit is held by each operation that reaches it; one
// more is marked, by each operation that makes it, and the mark passes
// from an operand to the result.
TEST(BigNatural, CapacityEdge) {
    constexpr unsigned capacityBits = BigNatural::capacity * BigNatural::wordBits;
    constexpr Word topBit = Word{1} << (BigNatural::wordBits - 1);
    const BigNatural top = atCapacity(topBit, 0);                  // 2^(capacityBits - 1)
    const BigNatural belowTop = atCapacity(topBit - 1, ~Word{0});  // 2^(capacityBits - 1) - 1
    const BigNatural all = atCapacity(~Word{0}, ~Word{0});         // 2^capacityBits - 1
    EXPECT_EQ(top.bitLength(), capacityBits);

    BigNatural edge(1);
    edge.shiftLeft(capacityBits - 1);
    EXPECT_EQ(BigNaturalWords::of(edge), BigNaturalWords::of(top)) << "1 shifted to the top bit";
    EXPECT_FALSE(edge.overflowed());
    edge = atCapacity(topBit >> 1U, 0);
    edge.multiplyBy(2);
    EXPECT_EQ(BigNaturalWords::of(edge), BigNaturalWords::of(top)) << "times 2 to the top bit";
    EXPECT_FALSE(edge.overflowed());
    edge = belowTop;
    edge.add(top);
    EXPECT_EQ(BigNaturalWords::of(edge), BigNaturalWords::of(all)) << "added up to every bit";
    EXPECT_FALSE(edge.overflowed());

    BigNatural marked(1);
    marked.shiftLeft(capacityBits);
    EXPECT_TRUE(marked.overflowed());

    const struct {
        const char* operation;
        void (*apply)(BigNatural& n, const BigNatural& top, const BigNatural& marked);
    } cases[] = {
        {"shift past the top",
         [](BigNatural& n, const BigNatural&, const BigNatural&) { n.shiftLeft(1); }},
        {"add 1",
         [](BigNatural& n, const BigNatural&, const BigNatural&) { n.add(BigNatural(1)); }},
        {"times 2", [](BigNatural& n, const BigNatural&, const BigNatural&) { n.multiplyBy(2); }},
        {"times 10",
         [](BigNatural& n, const BigNatural&, const BigNatural&) { n.multiplyByPowerOfTen(1); }},
        {"times a number",
         [](BigNatural& n, const BigNatural& t, const BigNatural&) { n.multiplyBy(t); }},
        {"plus a marked one",
         [](BigNatural& n, const BigNatural&, const BigNatural& m) {
             n = BigNatural(1);
             n.add(m);
         }},
        {"less a marked one",
         [](BigNatural& n, const BigNatural&, const BigNatural& m) {
             n = BigNatural(1);
             n.subtract(m);
         }},
        {"times a marked one",
         [](BigNatural& n, const BigNatural&, const BigNatural& m) {
             n = BigNatural(3);
             n.multiplyBy(m);
         }},
        {"divided by a marked one",
         [](BigNatural& n, const BigNatural&, const BigNatural& m) {
             n = BigNatural(7);
             std::uint32_t q = 0;
             static_cast<void>(n.divideSmallQuotient(m, q));
         }},
    };
    for (const auto& c : cases) {
        BigNatural n = all;
        c.apply(n, all, marked);
        EXPECT_TRUE(n.overflowed()) << c.operation;
    }
}

}  // namespace

}  // namespace big_natural_test
