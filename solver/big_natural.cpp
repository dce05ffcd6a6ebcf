/*
 * Exact arithmetic in place on a number held as words: building, scaling, adding, subtracting and
 * shifting. Multiplication by a single word is the basic pass; longer factors are worked row by
 * row into a separate product, and powers of ten become passes by powers of five and one shift.
 * The operations keep the top word in use non-zero, which the zero test and bitLength rely on.
 * When a result does not fit, they set the mark and leave words that no longer mean anything, but
 * size_ stays within the array.
 */
#include "solver/big_natural.hpp"

#include <algorithm>
#include <cassert>

namespace cramer {
namespace {

using Word = BigNatural::Word;
using DoubleWord = BigNatural::DoubleWord;
constexpr unsigned wordBits = BigNatural::wordBits;

constexpr Word lowWord(DoubleWord n) { return static_cast<Word>(n); }
constexpr Word highWord(DoubleWord n) { return static_cast<Word>(n >> wordBits); }

// Powers of five up to the largest that fits a word: 5^13 below 2^32,
// 5^27 below 2^64.
constexpr unsigned fivesPerWord = wordBits == 64 ? 27 : 13;
// Entry n is 5^n; 32-bit words use entries 0 to 13 only. The multiplication after the last entry
// wraps, which is defined for unsigned types, and its result is not stored.
constexpr std::array<std::uint64_t, 28> powersOfFive = [] {
    std::array<std::uint64_t, 28> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 5;  // 5^27 < 2^64: the last one stored is exact
    }
    return powers;
}();

}  // namespace

BigNatural::BigNatural(std::uint64_t value) {
    // Zero appends nothing. With 32-bit words, 2^32 + 5 is stored as 5, then 1. The % 64 keeps the
    // shift count valid for the compiler when words have 64 bits and that branch is not taken.
    for (; value != 0; value = wordBits == 64 ? 0 : value >> (wordBits % 64)) {
        append(static_cast<Word>(value));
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

std::uint64_t BigNatural::low64() const { return bitsFrom(0); }

void BigNatural::append(Word word) {
    // A full array drops the word and keeps its size, so later operations still index within
    // bounds.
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
    // The words below the top one count in full, then the top one is shifted out bit by bit: the
    // number 5 gives 0 + 3.
    std::size_t bits = (size_ - 1) * wordBits;
    for (Word top = words_[size_ - 1]; top != 0; top >>= 1U) {
        ++bits;
    }
    return bits;
}

void BigNatural::multiplyBy(std::uint64_t factor) {
    if (wordBits == 64 || factor >> 32U == 0) {
        multiplyByWord(static_cast<Word>(factor));
        return;
    }
    // (high·2^32 + low)·n, as two products of a word each.
    BigNatural high = *this;
    // The copy has to be made before this number changes, as both products start from n. For the
    // factor 2^32 + 3, high becomes n shifted by 32 bits and is added to 3·n.
    high.multiplyByWord(static_cast<Word>(factor >> 32U));
    high.shiftLeft(32);
    multiplyByWord(static_cast<Word>(factor & 0xFFFFFFFFU));
    add(high);
}

// It also works from zero, where the addend becomes the first word, so a number can be built in
// decimal pieces: 0·1000 + 12, then 12·1000 + 345 = 12345.
void BigNatural::multiplyAdd(std::uint64_t factor, std::uint64_t addend) {
    if (wordBits == 64) {
        multiplyByWord(static_cast<Word>(factor), static_cast<Word>(addend));
        return;
    }
    multiplyBy(factor);
    add(BigNatural(addend));
}

void BigNatural::multiplyByWord(Word factor, Word addend) {
    // Without this the loop would leave zero words at the top of the number.
    if (factor == 0) {
        size_ = 0;  // then the addend alone
    }
    // Each step is below (2^w - 1)^2 + 2^w - 1 < 2^2w.
    Word carry = addend;
    const std::size_t size = size_;
    for (std::size_t i = 0; i < size; ++i) {
        const DoubleWord step = static_cast<DoubleWord>(words_[i]) * factor + carry;
        words_[i] = lowWord(step);
        carry = highWord(step);
    }
    if (carry != 0) {
        append(carry);
    }
}

void BigNatural::multiplyBy(const BigNatural& factor) {
    if (factor.size_ == 1 || factor.isZero()) {
        multiplyByWord(factor.isZero() ? 0U : factor.words_[0]);
        overflowed_ = overflowed_ || factor.overflowed_;
        return;
    }
    if (isZero()) {
        overflowed_ = overflowed_ || factor.overflowed_;
        return;
    }
    BigNatural product;
    product.overflowed_ = overflowed_ || factor.overflowed_;
    product.size_ = size_ + factor.size_;
    // A product never needs more words than the two sizes together, so this test keeps every row
    // below inside the array.
    if (product.size_ > capacity) {
        size_ = 0;
        overflowed_ = true;
        return;
    }
    // A new number's words have no values yet, and the steps below add to what row[i] holds.
    std::fill(product.words_.begin(),
              product.words_.begin() + static_cast<std::ptrdiff_t>(product.size_), Word{0});
    // Each step is below (2^w - 1)^2 + 2·(2^w - 1) = 2^2w - 1.
    const std::size_t size = size_;
    for (std::size_t j = 0; j < factor.size_; ++j) {
        const Word by = factor.words_[j];
        Word* const row = product.words_.data() + j;
        Word carry = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const DoubleWord step = static_cast<DoubleWord>(words_[i]) * by + row[i] + carry;
            row[i] = lowWord(step);
            carry = highWord(step);
        }
        // Earlier rows reached at most the word below this one, so the carry is stored, not added.
        row[size] = carry;
    }
    while (product.words_[product.size_ - 1] == 0) {
        --product.size_;  // the top word of a product of non-zero numbers may be 0, not the next
    }
    *this = product;
}

void BigNatural::multiplyByPowerOfTen(unsigned power) {
    // 10^p = 5^p · 2^p: the fives a word's worth at a time, then one
    // shift, so that each pass is over a number that grew by the fives alone.
    unsigned fives = power;
    for (; fives >= fivesPerWord && !isZero(); fives -= fivesPerWord) {
        multiplyByWord(static_cast<Word>(powersOfFive[fivesPerWord]));
    }
    // For power 30 with 64-bit words, the loop multiplies by 5^27 and this line by 5^3. The
    // remainder matters when a zero number ends the loop early: fives may then still lie past the
    // table.
    multiplyByWord(static_cast<Word>(powersOfFive[fives % fivesPerWord]));
    shiftLeft(power);
}

void BigNatural::add(const BigNatural& other) {
    DoubleWord carry = 0;
    for (std::size_t i = 0; i < other.size_ || carry != 0; ++i) {
        const DoubleWord sum = carry + (i < size_ ? words_[i] : Word{0}) +
                               (i < other.size_ ? other.words_[i] : Word{0});
        if (i < size_) {
            words_[i] = lowWord(sum);
        } else {
            // An appended word may be 0, but not the last one: that is the other number's top word
            // or, if a carry wrapped it to 0, the carry of 1 after it.
            append(lowWord(sum));
        }
        carry = highWord(sum);
    }
    overflowed_ = overflowed_ || other.overflowed_;
}

void BigNatural::subtract(const BigNatural& smaller) {
    assert(compare(*this, smaller) >= 0 && "subtract of a larger number");
    overflowed_ = overflowed_ || smaller.overflowed_;
    if (smaller.size_ > size_) {
        overflowed_ = true;  // a larger number: no digit of the result is right
        return;
    }
    Word borrow = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        const Word taken = i < smaller.size_ ? smaller.words_[i] : Word{0};
        const Word word = words_[i];
        words_[i] = word - taken - borrow;
        // A borrow is due when word is less than taken + borrow. The sum is not formed, because it
        // would wrap to 0 for a taken word of all ones.
        borrow = (word < taken || (word == taken && borrow != 0)) ? 1U : 0U;
        if (i >= smaller.size_ && borrow == 0) {
            break;
        }
    }
    if (borrow != 0) {
        overflowed_ = true;  // a larger number, wrapped around
    }
    // High words can cancel: 2^32 - 1 shrinks from two 32-bit words to one, and equal numbers
    // leave none.
    while (size_ != 0 && words_[size_ - 1] == 0) {
        --size_;
    }
}

void BigNatural::shiftLeft(unsigned bits) {
    // Zero has no top word for the spill below to read.
    if (isZero()) {
        return;
    }
    const std::size_t wordShift = bits / wordBits;
    const unsigned bitShift = bits % wordBits;
    // The spill is what leaves the top word. Shifting 3·2^30 by 33 with 32-bit words gives a word
    // shift of 1, a bit shift of 1 and a spill of 1, so the result has three words. A bit shift of
    // 0 is handled apart, since shifting a word by its full width is undefined.
    const Word spill = bitShift == 0 ? Word{0} : words_[size_ - 1] >> (wordBits - bitShift);
    if (size_ + wordShift + (spill != 0 ? 1U : 0U) > capacity) {
        overflowed_ = true;
        return;
    }
    // From the top down, because each word is written at or above the place it is read from; going
    // upwards would overwrite words still to be read.
    for (std::size_t i = size_; i-- > 0;) {
        const Word lower =
            (bitShift == 0 || i == 0) ? Word{0} : words_[i - 1] >> (wordBits - bitShift);
        words_[i + wordShift] = static_cast<Word>(words_[i] << bitShift) | lower;
    }
    for (std::size_t i = 0; i < wordShift; ++i) {
        words_[i] = 0;
    }
    size_ += wordShift;
    if (spill != 0) {
        words_[size_++] = spill;
    }
}

}  // namespace cramer
