#include "solver/big_natural.hpp"

#include <algorithm>

namespace cramer {
namespace {

constexpr std::uint64_t wordMask = 0xFFFFFFFFU;

constexpr std::uint32_t lowWord(std::uint64_t n) { return static_cast<std::uint32_t>(n & wordMask); }
constexpr std::uint32_t highWord(std::uint64_t n) { return static_cast<std::uint32_t>(n >> 32U); }

// The largest power of five that fits a word, and the powers below it.
constexpr std::uint32_t fiveToTheThirteen = 1'220'703'125U;
constexpr std::array<std::uint32_t, 13> smallPowersOfFive{
    1U, 5U, 25U, 125U, 625U, 3'125U, 15'625U, 78'125U, 390'625U, 1'953'125U, 9'765'625U,
    48'828'125U, 244'140'625U};

}  // namespace

BigNatural::BigNatural(std::uint64_t value) {
    if (value != 0) {
        append(lowWord(value));
        if (highWord(value) != 0) {
            append(highWord(value));
        }
    }
}

BigNatural::BigNatural(const BigNatural& other)
    : size_(other.size_), overflowed_(other.overflowed_) {
    std::copy(other.words_.begin(), other.words_.begin() + static_cast<std::ptrdiff_t>(size_),
              words_.begin());
}

BigNatural& BigNatural::operator=(const BigNatural& other) {
    if (this != &other) {
        size_ = other.size_;
        overflowed_ = other.overflowed_;
        std::copy(other.words_.begin(), other.words_.begin() + static_cast<std::ptrdiff_t>(size_),
                  words_.begin());
    }
    return *this;
}

std::uint64_t BigNatural::low64() const {
    return (size_ > 1 ? std::uint64_t{words_[1]} << 32U : 0U) | (size_ > 0 ? words_[0] : 0U);
}

void BigNatural::append(std::uint32_t word) {
    if (size_ == capacity) {
        overflowed_ = true;
        return;
    }
    words_[size_++] = word;
}

std::size_t BigNatural::bitLength() const {
    if (size_ == 0) {
        return 0;
    }
    std::size_t bits = (size_ - 1) * 32;
    for (std::uint32_t top = words_[size_ - 1]; top != 0; top >>= 1U) {
        ++bits;
    }
    return bits;
}

void BigNatural::multiplyBy(std::uint64_t factor) {
    if (highWord(factor) == 0) {
        multiplyByWord(lowWord(factor));
        return;
    }
    // (high·2^32 + low)·n, as two products of a word each.
    BigNatural high = *this;
    high.multiplyByWord(highWord(factor));
    high.shiftLeft(32);
    multiplyByWord(lowWord(factor));
    add(high);
}

void BigNatural::multiplyByWord(std::uint32_t factor, std::uint32_t addend) {
    if (factor == 0) {
        size_ = 0;  // then the addend alone
    }
    // Each step is below (2^32 - 1)^2 + 2^32 - 1 < 2^64.
    std::uint64_t carry = addend;
    for (std::size_t i = 0; i < size_; ++i) {
        const std::uint64_t step = static_cast<std::uint64_t>(words_[i]) * factor + carry;
        words_[i] = lowWord(step);
        carry = highWord(step);
    }
    if (carry != 0) {
        append(static_cast<std::uint32_t>(carry));
    }
}

void BigNatural::multiplyBy(const BigNatural& factor) {
    if (factor.size_ <= 2) {
        multiplyBy(factor.low64());
        overflowed_ = overflowed_ || factor.overflowed_;
        return;
    }
    if (isZero()) {
        size_ = 0;
        overflowed_ = overflowed_ || factor.overflowed_;
        return;
    }
    BigNatural product;
    product.overflowed_ = overflowed_ || factor.overflowed_;
    product.size_ = size_ + factor.size_;
    if (product.size_ > capacity) {
        *this = BigNatural();
        overflowed_ = true;
        return;
    }
    std::fill(product.words_.begin(), product.words_.begin() + static_cast<std::ptrdiff_t>(size_), 0U);
    // Each step is below (2^32 - 1)^2 + 2·(2^32 - 1) = 2^64 - 1.
    for (std::size_t j = 0; j < factor.size_; ++j) {
        const std::uint64_t by = factor.words_[j];
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t step = static_cast<std::uint64_t>(words_[i]) * by +
                                       product.words_[i + j] + carry;
            product.words_[i + j] = lowWord(step);
            carry = highWord(step);
        }
        product.words_[size_ + j] = static_cast<std::uint32_t>(carry);
    }
    while (product.words_[product.size_ - 1] == 0) {
        --product.size_;  // the top word of a product of non-zero numbers may be 0, not the next
    }
    *this = product;
}

void BigNatural::multiplyByPowerOfTen(unsigned power) {
    // 10^p = 5^p · 2^p: the fives 13 at a time (5^13 fits a word), then one
    // shift, so that each pass is over a number that grew by the fives alone.
    unsigned fives = power;
    for (; fives >= 13 && !isZero(); fives -= 13) {
        multiplyByWord(fiveToTheThirteen);
    }
    multiplyByWord(smallPowersOfFive[fives % 13]);
    shiftLeft(power);
}

void BigNatural::add(const BigNatural& other) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < other.size_ || carry != 0; ++i) {
        const std::uint64_t sum = carry + (i < size_ ? words_[i] : 0U) +
                                  (i < other.size_ ? other.words_[i] : 0U);
        if (i < size_) {
            words_[i] = lowWord(sum);
        } else {
            append(lowWord(sum));
        }
        carry = highWord(sum);
    }
    overflowed_ = overflowed_ || other.overflowed_;
}

void BigNatural::subtract(const BigNatural& smaller) {
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        const std::uint32_t word = i < smaller.size_ ? smaller.words_[i] : 0U;
        const std::uint64_t taken = static_cast<std::uint64_t>(word) + borrow;
        borrow = taken > words_[i] ? 1U : 0U;
        words_[i] = lowWord(static_cast<std::uint64_t>(words_[i]) + (static_cast<std::uint64_t>(borrow) << 32U) - taken);
        if (i >= smaller.size_ && borrow == 0) {
            break;
        }
    }
    while (size_ != 0 && words_[size_ - 1] == 0) {
        --size_;
    }
    overflowed_ = overflowed_ || smaller.overflowed_;
}

void BigNatural::shiftLeft(unsigned bits) {
    if (isZero()) {
        return;
    }
    const std::size_t wordShift = bits / 32;
    const unsigned bitShift = bits % 32;
    if (size_ + wordShift + 1 > capacity) {
        overflowed_ = true;
        return;
    }
    std::uint32_t spill = bitShift == 0 ? 0U : words_[size_ - 1] >> (32U - bitShift);
    for (std::size_t i = size_; i-- > 0;) {
        const std::uint32_t lower = (bitShift == 0 || i == 0) ? 0U : words_[i - 1] >> (32U - bitShift);
        words_[i + wordShift] = (words_[i] << bitShift) | lower;
    }
    for (std::size_t i = 0; i < wordShift; ++i) {
        words_[i] = 0;
    }
    size_ += wordShift;
    if (spill != 0) {
        words_[size_++] = spill;
    }
}

bool BigNatural::divideSmallQuotient(const BigNatural& divisor, std::uint32_t& quotient) {
    quotient = 0;
    if (divisor.isZero()) {
        return false;
    }
    if (compare(*this, divisor) < 0) {
        return true;
    }
    if (size_ <= 2 && divisor.size_ <= 2) {
        // Both within 64 bits: the machine divides.
        const std::uint64_t dividend = low64();
        const std::uint64_t by = divisor.low64();
        if (dividend / by > wordMask) {
            return false;
        }
        quotient = static_cast<std::uint32_t>(dividend / by);
        *this = BigNatural(dividend % by);
        return true;
    }
    // The quotient from the leading bits: the divisor's top 40 and as many
    // of this number's. With n = N·2^s + ... and d = D·2^s + ..., where
    // 2^39 <= D < 2^40, the estimate Q = floor(N / D) is off from the
    // quotient by less than Q / D + 1 < 2^25 / 2^39 + 1: then one product
    // and a step or two each way make it exact.
    const std::size_t divisorBits = divisor.bitLength();
    const std::size_t shift = divisorBits > 40 ? divisorBits - 40 : 0;
    if (bitLength() - shift > 64) {
        return false;  // a quotient of 2^24 and more
    }
    const std::uint64_t estimate = bitsFrom(shift) / divisor.bitsFrom(shift);
    if (estimate > wordMask + 1) {
        return false;
    }
    BigNatural product = divisor;
    product.multiplyBy(estimate);
    std::uint64_t exact = estimate;
    while (compare(product, *this) > 0) {
        product.subtract(divisor);
        --exact;
    }
    subtract(product);
    while (compare(*this, divisor) >= 0) {
        subtract(divisor);
        ++exact;
    }
    if (exact > wordMask) {
        return false;
    }
    quotient = static_cast<std::uint32_t>(exact);
    overflowed_ = overflowed_ || divisor.overflowed_ || product.overflowed_;
    return true;
}

std::uint64_t BigNatural::bitsFrom(std::size_t shift) const {
    const std::size_t word = shift / 32;
    const unsigned bit = shift % 32;
    std::uint64_t bits = 0;
    for (std::size_t i = 3; i-- > 0;) {
        const std::uint64_t w = word + i < size_ ? words_[word + i] : 0U;
        if (i == 2) {
            bits = bit == 0 ? 0U : w << (64U - bit);
        } else {
            bits |= (w << (32U * i)) >> bit;
        }
    }
    return bits;
}

int compare(const BigNatural& a, const BigNatural& b) {
    if (a.size_ != b.size_) {
        return a.size_ < b.size_ ? -1 : 1;
    }
    for (std::size_t i = a.size_; i-- > 0;) {
        if (a.words_[i] != b.words_[i]) {
            return a.words_[i] < b.words_[i] ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace cramer
