// How far rounding can have moved a difference of products from its exact
// value for the numbers typed, at the edge of each term of the bound: each
// row makes one term as large as it can be, so that the bound is within a
// hair of the truth, and a term made smaller lets the truth past it.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "solver/difference_bound.hpp"
#include "string_block_buffer.hpp"

namespace difference_bound_test {

namespace {

struct Scanned {
    double value;
    cramer::ExactDecimal decimal;
};

Scanned scan(const char* text) {
    const cramer::ScannedNumber number = StringInput(text).scan();
    return {number.value, number.decimal};
}

TEST(DifferenceBound, AtTheEdgeOfEachTerm) {
    // 1 + 2^-53 less 5e-32: read as 1, off by all but a hair of 2^-53.
    constexpr const char* nearlyHalfway = "1.0000000000000001110223024625156";
    // Just below the midpoint above 2^-1015 (1 + 110 * 2^-52), read as
    // that double; times 2^53 - 1 it rounds down by nearly half a unit
    // too, beyond the range where the product's error is known exactly.
    constexpr const char* belowMidpoint = "2848094538889287651e-324";
    const struct {
        const char* what;
        const char* a;
        const char* b;
        const char* c;
        const char* d;
        // |a·b − c·d − computed| / |computed|, from Python's fractions on
        // the numbers typed and its doubles' a*b - c*d.
        double truth;
        bool tight;  // the bound within 1e-5 of it
    } cases[] = {
        {"conversion of a", nearlyHalfway, "1", "0.5", "1", 0x1.ffffffffffffcp-53, true},
        {"conversion of b", "1", nearlyHalfway, "0.5", "1", 0x1.ffffffffffffcp-53, true},
        {"conversion of c", "0.5", "1", nearlyHalfway, "1", 0x1.ffffffffffffcp-53, true},
        {"conversion of d", "0.5", "1", "1", nearlyHalfway, 0x1.ffffffffffffcp-53, true},
        {"both factors converted", nearlyHalfway, nearlyHalfway, "0.5", "1", 0x1.ffffffffffffcp-52,
         true},
        // (2^27 + 1)^2 = 2^54 + 2^28 + 1, whose double drops the 1.
        {"rounding of a*b", "134217729", "134217729", "18014398509481984", "1", 0x1p-28, true},
        {"rounding of c*d", "18014398509481984", "1", "134217729", "134217729", 0x1p-28, true},
        {"conversion and a*b past the exact range", belowMidpoint, "9007199254740991", "0", "1",
         0x1.ffffe85a8d025p-53, true},
        {"conversion and c*d past the exact range", "0", "1", belowMidpoint, "9007199254740991",
         0x1.ffffe85a8d025p-53, true},
        // 2^53 + 1 rounds to 2^53.
        {"the subtraction", "9007199254740992", "1", "-1", "1", 0x1p-53, true},
        // 1e-320 to a subnormal's last bit: far more than 2^-53 of it, which
        // only the bound's allowance for underflow covers.
        {"a product below the normal range", "1e-160", "1e-160", "0", "1", 0x1.758f3cbaa185ap-17,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Scanned a = scan(c.a);
        const Scanned b = scan(c.b);
        const Scanned ct = scan(c.c);
        const Scanned d = scan(c.d);
        const double computed = a.value * b.value - ct.value * d.value;
        const cramer::DifferenceBound bound = cramer::boundDifference(
            cramer::Operand(a.value, a.decimal), cramer::Operand(b.value, b.decimal),
            cramer::Operand(ct.value, ct.decimal), cramer::Operand(d.value, d.decimal), computed);
        EXPECT_GE(bound.relativeError, c.truth);
        if (c.tight) {
            EXPECT_LE(bound.relativeError, c.truth * (1.0 + 1e-5));
        }
        EXPECT_EQ(bound.zero, cramer::Zero::no);
    }
}

// A difference that cannot be 0 whatever its operands (a factor typed as
// 0 on one side only), one that is 0 (a factor typed 0 on both), and one
// computed as 0 that is not known to be: the bound is then infinite.
TEST(DifferenceBound, ZeroAndComputedZero) {
    const std::string past = "1." + std::string(799, '0') + "1";  // past the kept digits
    const Scanned zero = scan("0");
    const Scanned one = scan("1");
    const Scanned long1 = scan(past.c_str());
    const cramer::Operand z(zero.value, zero.decimal);
    const cramer::Operand o(one.value, one.decimal);
    const cramer::Operand l(long1.value, long1.decimal);

    EXPECT_EQ(cramer::boundDifference(z, l, z, o, 0.0).zero, cramer::Zero::yes);
    const cramer::DifferenceBound oneSide = cramer::boundDifference(o, l, z, o, 1.0);
    EXPECT_EQ(oneSide.zero, cramer::Zero::no);
    EXPECT_LE(oneSide.relativeError, 0x1p-52);
    const cramer::DifferenceBound same = cramer::boundDifference(l, o, l, o, 0.0);
    EXPECT_EQ(same.zero, cramer::Zero::unknown);
    EXPECT_EQ(same.relativeError, std::numeric_limits<double>::infinity());
}

}  // namespace

}  // namespace difference_bound_test
