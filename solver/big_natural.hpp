#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cramer {

// A natural number held exactly in a fixed array of words, least
// significant first, on the stack. A word is 64 bits where the compiler
// has a 128-bit integer for the product of two, and 32 bits with plain
// 64-bit arithmetic elsewhere (32-bit targets); the numbers, and every
// result, are the same either way. CRAMER_BIG_NATURAL_32_BIT_WORDS asks for
// 32-bit words everywhere: the unit tests build them so beside the 64-bit
// ones, so that both run on every machine.
//
// Why the capacity is enough for the exact solution: a coefficient held
// as typed (up to 800 significant digits, the scanner's) that reads as a
// normal double is d·10^e with 1 <= d < 10^800 and -1107 <= e <= 308: its
// value lies in [2^-1022, 2^1024), from above 2.2·10^-308 to below
// 1.8·10^308, and its last digit stands at most 799 places below its first.
// A product of two is below 10^1600 with an exponent of at least -2214 and
// a value below (1.8·10^308)^2 < 3.3·10^616. A difference of two products,
// on the smaller exponent, is below 2·3.3·10^616 / 10^-2214 < 10^2831, and
// so is each of them brought to that exponent. Rounding a quotient of two
// such differences to six digits scales one of them by a power of ten so
// that the quotient stays below 10^7: the larger side stays below
// 10^7·10^2831 = 10^2838 < 2^9428, which 9440 bits hold. One word more is
// kept: a number holds capacity·wordBits bits (9536 with 64-bit words,
// 9472 with 32-bit words), and an operation whose result would need more
// marks the number as overflowed instead of losing a digit.
//
// The overflow mark means "not this number's exact value": it is kept by
// every operation after it and passed on from each operand to the result,
// so that a caller looks at it once, on the result it uses. A broken
// precondition (subtract of a larger number) also sets it, besides failing
// an assert where asserts are kept (the sanitize workflow).
class BigNatural {
public:
#if defined(__SIZEOF_INT128__) && !defined(CRAMER_BIG_NATURAL_32_BIT_WORDS)
    using Word = std::uint64_t;
    __extension__ using DoubleWord = unsigned __int128;
#else
    using Word = std::uint32_t;
    using DoubleWord = std::uint64_t;
#endif
    static constexpr unsigned wordBits = sizeof(Word) * 8;
    static constexpr std::size_t neededBits = 9440;
    static constexpr std::size_t capacity = (neededBits + wordBits - 1) / wordBits + 1;

    BigNatural() = default;
    explicit BigNatural(std::uint64_t value);
    // Only the words in use are copied.
    BigNatural(const BigNatural& other);
    BigNatural& operator=(const BigNatural& other);
    ~BigNatural() = default;

    [[nodiscard]] bool isZero() const { return size_ == 0; }
    [[nodiscard]] bool overflowed() const { return overflowed_; }
    [[nodiscard]] std::size_t bitLength() const;

    void multiplyBy(std::uint64_t factor);
    void multiplyBy(const BigNatural& factor);
    // this · factor + addend.
    void multiplyAdd(std::uint64_t factor, std::uint64_t addend);
    void multiplyByPowerOfTen(unsigned power);
    void add(const BigNatural& other);
    // smaller <= *this: else an assert fails, or the number is marked.
    void subtract(const BigNatural& smaller);
    void shiftLeft(unsigned bits);

    // The quotient of this number by divisor, every quotient below 2^32:
    // this number becomes the remainder, marked if either was. False when
    // the divisor is 0, when the quotient is 2^32 or more, or when the
    // divisor times the quotient's estimate (up to 5 past the quotient)
    // would not fit the capacity; this number is then of no further use.
    bool divideSmallQuotient(const BigNatural& divisor, std::uint32_t& quotient);

    friend int compare(const BigNatural& a, const BigNatural& b);
    // The unit tests' way to write a number's words literally and to read
    // them back (tests/unit/big_natural_test.cpp).
    friend struct BigNaturalWords;

private:
    void append(Word word);
    // this · factor + addend.
    void multiplyByWord(Word factor, Word addend = 0);
    // The number when it is below 2^64.
    [[nodiscard]] std::uint64_t low64() const;
    // floor(n / 2^shift), which must be below 2^64.
    [[nodiscard]] std::uint64_t bitsFrom(std::size_t shift) const;
    // The steps of divideSmallQuotient: the division of numbers within 64
    // bits; the quotient's estimate from the leading bits of this number of
    // bits bits (0 when it cannot be one below 2^32); and the estimate made
    // exact, this number becoming the remainder.
    bool divideWithin64Bits(const BigNatural& divisor, std::uint32_t& quotient);
    [[nodiscard]] std::uint64_t estimateQuotient(const BigNatural& divisor, std::size_t bits) const;
    bool correctEstimate(const BigNatural& divisor, std::uint64_t estimate,
                         std::uint32_t& quotient);

    std::array<Word, capacity> words_;  // words past size_ are never read
    std::size_t size_ = 0;              // no leading zero word
    bool overflowed_ = false;
};

int compare(const BigNatural& a, const BigNatural& b);  // -1, 0 or 1

}  // namespace cramer
