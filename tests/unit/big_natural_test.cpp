#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "solver/big_natural.hpp"

// One table per operation, every number written in hexadecimal so that a
// row reads the same with 64-bit words and with 32-bit words (the i686
// workflow): carries through every word, the 2^32 and 2^64 boundaries, the
// capacity's edge and the overflow mark.
namespace {

using cramer::BigNatural;

// A number from its hexadecimal digits, 16 at a time: whole-word shifts
// and adds of one 64-bit piece.
BigNatural fromHex(const std::string& hex) {
    BigNatural n;
    std::size_t at = 0;
    std::size_t piece = hex.size() % 16 == 0 ? 16 : hex.size() % 16;
    for (; at < hex.size(); at += piece, piece = 16) {
        n.shiftLeft(64);
        n.add(BigNatural(std::stoull(hex.substr(at, piece), nullptr, 16)));
    }
    return n;
}

const std::string ones256(64, 'f');                     // 2^256 - 1, every bit of four words
const std::string two256 = "1" + std::string(64, '0');  // 2^256

void expectHex(const BigNatural& n, const std::string& hex) {
    EXPECT_EQ(compare(n, fromHex(hex)), 0) << "expected " << hex;
    EXPECT_FALSE(n.overflowed());
}

TEST(BigNatural, Multiply) {
    const struct {
        std::string a;
        std::string b;
        std::string product;
    } cases[] = {
        {"0", ones256, "0"},
        {ones256, "0", "0"},
        {"ffffffff", "100000001", "ffffffffffffffff"},
        {"100000000", "100000000", "10000000000000000"},
        {"ffffffffffffffff", "ffffffffffffffff", "fffffffffffffffe0000000000000001"},
        {ones256, "2", "1" + std::string(63, 'f') + "e"},
        {ones256, ones256, std::string(63, 'f') + "e" + std::string(63, '0') + "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " * " + c.b);
        BigNatural n = fromHex(c.a);
        n.multiplyBy(fromHex(c.b));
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
        {ones256, 0, 0, "0"},
        {"0", 0, 7, "7"},
        {ones256, 0xFFFFFFFFU, 0, "fffffffe" + std::string(56, 'f') + "00000001"},
        {ones256, 0x100000000U, 0, ones256 + "00000000"},
        {ones256, 0xFFFFFFFFFFFFFFFFU, 0,
         "fffffffffffffffe" + std::string(48, 'f') + "0000000000000001"},
        {std::string(32, 'f'), 0xFFFFFFFFFFFFFFFFU, 0xFFFFFFFFFFFFFFFFU,
         "ffffffffffffffff" + std::string(32, '0')},
        {"ffffffffffffffff", 1, 1, "10000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " * " + std::to_string(c.factor) + " + " + std::to_string(c.addend));
        BigNatural n = fromHex(c.a);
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
         "8003bc0711586a6d4e14a161a253a8cba3c3e2e7b968aadfd53c9945e970000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + "e" + std::to_string(c.power));
        BigNatural n(c.value);
        n.multiplyByPowerOfTen(c.power);
        expectHex(n, c.result);
    }
}

TEST(BigNatural, Add) {
    const struct {
        std::string a;
        std::string b;
        std::string sum;
    } cases[] = {
        {"0", "0", "0"},
        {ones256, "0", ones256},
        {"0", ones256, ones256},
        {"ffffffff", "1", "100000000"},
        {"ffffffffffffffff", "1", "10000000000000000"},
        {"ffffffffffffffff", "ffffffffffffffff", "1fffffffffffffffe"},
        {ones256, "1", two256},  // a carry through every word into a new one
        {"1", ones256, two256},  // the same, the longer one added
        {"ffffffff00000000ffffffff", "100000001", "ffffffff0000000200000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " + " + c.b);
        BigNatural n = fromHex(c.a);
        n.add(fromHex(c.b));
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
        {ones256, ones256, "0"},
        {ones256, "0", ones256},
        {two256, "1", ones256},  // a borrow through every word
        {"10000000000000000", "1", "ffffffffffffffff"},
        {"10000000000000000", "100000000", "ffffffff00000000"},
        {"1" + std::string(32, '0'), "1" + std::string(16, '0'),
         std::string(16, 'f') + std::string(16, '0')},
        {"ffffffff0000000200000000", "100000001", "ffffffff00000000ffffffff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " - " + c.b);
        BigNatural n = fromHex(c.a);
        n.subtract(fromHex(c.b));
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
        {two256, "1" + std::string(63, '0') + "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " - " + c.b);
        BigNatural n = fromHex(c.a);
#ifdef NDEBUG
        n.subtract(fromHex(c.b));
        EXPECT_TRUE(n.overflowed());
#else
        EXPECT_DEATH(n.subtract(fromHex(c.b)), "subtract of a larger number");
#endif
    }
}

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
        {std::string(32, 'f'), 1, "1" + std::string(31, 'f') + "e"},
        {std::string(32, 'f'), 33, "1fffffffffffffffffffffffffffffffe00000000"},
        {std::string(32, 'f'), 97, "1fffffffffffffffffffffffffffffffe000000000000000000000000"},
        {"123456789abcdef", 200, "123456789abcdef" + std::string(50, '0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n + " << " + std::to_string(c.bits));
        BigNatural n = fromHex(c.n);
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
        {ones256, ones256, 0},
        {ones256, two256, -1},
        {"1" + std::string(47, '0') + "2", "1" + std::string(47, '0') + "1", 1},  // the low word
        {"2" + std::string(47, '0') + "1", "1" + std::string(47, '0') + "2", 1},  // the high word
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " against " + c.b);
        EXPECT_EQ(compare(fromHex(c.a), fromHex(c.b)), c.order);
        EXPECT_EQ(compare(fromHex(c.b), fromHex(c.a)), -c.order);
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
        {ones256, 256},
        {two256, 257},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromHex(c.n).bitLength(), c.bits) << c.n;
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
        BigNatural n = fromHex(c.dividend);
        std::uint32_t q = 0;
        ASSERT_EQ(n.divideSmallQuotient(fromHex(c.divisor), q), c.held);
        if (c.held) {
            EXPECT_EQ(q, c.quotient);
            expectHex(n, c.remainder);
        }
    }
}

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

// A product of two many-word numbers, and an operation past the capacity
// marked, never a digit lost in silence.
TEST(BigNatural, LongProductsAndOverflowMarked) {
    BigNatural plus(1);
    plus.multiplyByPowerOfTen(400);
    BigNatural minus = plus;
    plus.add(BigNatural(1));
    minus.subtract(BigNatural(1));
    plus.multiplyBy(minus);  // (10^400 + 1)(10^400 - 1) = 10^800 - 1
    BigNatural expected(1);
    expected.multiplyByPowerOfTen(800);
    expected.subtract(BigNatural(1));
    EXPECT_EQ(compare(plus, expected), 0);
    EXPECT_FALSE(plus.overflowed());

    BigNatural within(1);
    within.multiplyByPowerOfTen(2838);  // the most the capacity's comment needs
    EXPECT_FALSE(within.overflowed());
    EXPECT_EQ(within.bitLength(), 9428U);
    BigNatural past(1);
    past.multiplyByPowerOfTen(2900);  // 9634 bits
    EXPECT_TRUE(past.overflowed());
    BigNatural square = within;
    square.multiplyBy(within);
    EXPECT_TRUE(square.overflowed());
}

// The capacity's last bit is held; one more is marked, by each operation
// that makes it, and the mark passes from an operand to the result.
TEST(BigNatural, CapacityEdge) {
    constexpr unsigned capacityBits = BigNatural::capacity * BigNatural::wordBits;
    BigNatural top(1);
    top.shiftLeft(capacityBits - 1);
    EXPECT_FALSE(top.overflowed());
    EXPECT_EQ(top.bitLength(), capacityBits);
    BigNatural all = top;  // 2^capacityBits - 1
    all.subtract(BigNatural(1));
    all.add(top);
    EXPECT_FALSE(all.overflowed());
    EXPECT_EQ(all.bitLength(), capacityBits);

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
