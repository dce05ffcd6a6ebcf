#include "input/number_scanner.hpp"

#include "input/block_input_buffer.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <limits>
#include <string>
#include <string_view>

namespace cramer {
namespace {

using Traits = std::istream::traits_type;

// Significant digits kept: enough to round any decimal number correctly to
// a double (a point halfway between two doubles has at most 767
// significant digits) and to compare it exactly with 2^-1022 (715 digits).
// Of the digits after these, only whether one is non-zero matters.
constexpr std::size_t keptDigits = 800;

// Exponents and digit counts are held within this bound, far past any
// double's range, so that no input can overflow them.
constexpr long long bound = 1'000'000'000'000'000LL;

long long saturatingAdd(long long a, long long b) {
    return std::clamp(a + b, -bound, bound);  // |a|, |b| <= bound: no overflow
}

// The smallest normal double, 2^-1022, is 5^1022 * 10^-1022: these are the
// 715 digits of 5^1022, and the first of them stands at 10^-308.
constexpr std::string_view smallestNormalDigits =
    "2225073858507201383090232717332404064219215980462331830553327416"
    "8872044348139181958542831590125110205640673397310358110051524341"
    "6155346010885601238537771882113077799353200233047961014744258363"
    "6071921565046942503734208375250806650616658158948720491179968591"
    "6396485006359087701183048747997808877537499494515804516050509153"
    "9985658247081864511353793580499211598108576605199243335211435239"
    "0148795699609591288891602992641511063466313393663477586513029371"
    "7620473256317814856643508721228286376420448468114076139114770628"
    "0168985324411002416144742161856716615054015428508471675290190316"
    "1322778896729707373123334086988983175067838846926092773977972858"
    "6596549410913690954061364675687023986783152906809846172109246253"
    "96728515625";
constexpr long long smallestNormalExponent = -308;

// A number as the standard extraction of a double takes it in (a sign,
// digits with at most one point, an exponent with its own sign), held in
// bounded space: value = 0.digits * 10^(pointPosition + exponent).
class NumberAccumulator {
public:
    void sign(char c) { negative_ = c == '-'; }

    // Called once a character of the mantissa: it must stay cheap.
    void mantissaDigit(char c, bool afterPoint) {
        mantissa_ = true;
        if (digitCount_ == 0 && c == '0') {  // a leading zero
            leadingFractionZeros_ += afterPoint ? 1U : 0U;
            return;
        }
        integerDigits_ += afterPoint ? 0U : 1U;
        if (digitCount_ < digits_.size()) {
            digits_[digitCount_++] = c;
        } else {
            sticky_ = sticky_ || c != '0';
        }
    }

    // Every kept digit is there: the next digits only count, and mark the
    // number as having more than its kept digits if one is non-zero.
    [[nodiscard]] bool full() const { return digitCount_ == digits_.size(); }

    void moreDigits(std::uint64_t count, bool nonZero, bool afterPoint) {
        if (!afterPoint) {
            integerDigits_ += std::min(count, UINT64_MAX - integerDigits_);
        }
        sticky_ = sticky_ || nonZero;
    }

    // Zeros before the first significant digit, passed over as a run.
    void leadingZeros(std::uint64_t count, bool afterPoint) {
        mantissa_ = true;
        if (afterPoint) {
            leadingFractionZeros_ += std::min(count, UINT64_MAX - leadingFractionZeros_);
        }
    }
    [[nodiscard]] bool beforeFirstSignificantDigit() const { return digitCount_ == 0; }

    void exponentSign(char c) { exponentNegative_ = c == '-'; }

    void exponentDigit(char c) {
        exponentDigits_ = true;
        exponent_ = std::min(bound, exponent_ * 10 + (c - '0'));
    }

    // Exponent digits that cannot change the exponent: zeros while it is 0,
    // or any digits once it has saturated. Passed over as a run.
    [[nodiscard]] bool exponentIsZero() const { return exponent_ == 0; }
    [[nodiscard]] bool exponentSaturated() const { return exponent_ == bound; }
    void moreExponentDigits() { exponentDigits_ = true; }

    void exponentMarker() { exponentMarker_ = true; }
    [[nodiscard]] bool hasMantissa() const { return mantissa_; }

    [[nodiscard]] ScannedNumber convert() const;

private:
    [[nodiscard]] std::string_view digits() const { return {digits_.data(), digitCount_}; }
    // The power of ten that the first significant digit stands at. The
    // digit counters, one increment a character, cannot wrap in practice
    // (2^64 characters); they are bounded here before any arithmetic.
    [[nodiscard]] long long firstDigitExponent() const {
        const auto count = [](std::uint64_t n) {
            return static_cast<long long>(std::min<std::uint64_t>(n, bound));
        };
        const long long pointPosition = count(integerDigits_) - count(leadingFractionZeros_);
        return saturatingAdd(saturatingAdd(pointPosition, exponentNegative_ ? -exponent_ : exponent_),
                             -1);
    }
    [[nodiscard]] bool belowSmallestNormal() const;
    [[nodiscard]] double toDouble() const;

    bool negative_ = false;
    bool mantissa_ = false;  // some mantissa digit, a leading zero included
    std::array<char, keptDigits> digits_;    // from the first non-zero digit; written before read
    std::size_t digitCount_ = 0;
    bool sticky_ = false;                    // a non-zero digit after those
    std::uint64_t integerDigits_ = 0;        // significant digits before the point
    std::uint64_t leadingFractionZeros_ = 0; // zeros after the point before the first significant digit
    bool exponentMarker_ = false;
    bool exponentDigits_ = false;
    bool exponentNegative_ = false;
    long long exponent_ = 0;
};

bool NumberAccumulator::belowSmallestNormal() const {
    const long long at = firstDigitExponent();
    if (at != smallestNormalExponent) {
        return at < smallestNormalExponent;
    }
    const std::string_view ours = digits();
    const std::size_t length = std::max(ours.size(), smallestNormalDigits.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char digit = i < ours.size() ? ours[i] : '0';
        const char limit = i < smallestNormalDigits.size() ? smallestNormalDigits[i] : '0';
        if (digit != limit) {
            return digit < limit;
        }
    }
    return false;  // equal as far as both go; a sticky digit only adds
}

// The kept digits, with a 1 after them for the sticky ones, converted with
// the C library's correctly rounded strtod.
double NumberAccumulator::toDouble() const {
    std::string text;
    text.reserve(keptDigits + 32);
    text += negative_ ? "-0." : "0.";
    text += digits();
    if (sticky_) {
        text += '1';
    }
    text += 'e';
    std::array<char, 24> exponent{};
    const auto written = std::to_chars(exponent.data(), exponent.data() + exponent.size(),
                                       saturatingAdd(firstDigitExponent(), 1));
    text.append(exponent.data(), written.ptr);
    return std::strtod(text.c_str(), nullptr);
}

ScannedNumber NumberAccumulator::convert() const {
    if (!mantissa_ || (exponentMarker_ && !exponentDigits_)) {
        return {0.0, ScanFailure::notANumber};  // "", "-", ".", "1e", "1e+" and the like
    }
    if (digitCount_ == 0) {
        return {negative_ ? -0.0 : 0.0, ScanFailure::none};
    }
    const double value = toDouble();
    if (std::isinf(value)) {
        return {std::copysign(std::numeric_limits<double>::max(), value), ScanFailure::tooLarge};
    }
    // A number far below the smallest normal double converts to 0 or a
    // subnormal; one just below it can round up to the smallest normal
    // itself, so that case is decided from the digits.
    constexpr double smallestNormal = std::numeric_limits<double>::min();
    const double magnitude = std::fabs(value);
    if (magnitude < smallestNormal || (magnitude == smallestNormal && belowSmallestNormal())) {
        return {0.0, ScanFailure::tooSmall};
    }
    return {value, ScanFailure::none};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Character classes of the classic locale, as tests on a byte that
// compile to a few instructions without branches.
struct Digit {
    bool operator()(unsigned char c) const { return static_cast<unsigned char>(c - '0') < 10; }
};
struct Zero {
    bool operator()(unsigned char c) const { return c == '0'; }
};
struct Space {  // ' ', and '\t' '\n' '\v' '\f' '\r'
    bool operator()(unsigned char c) const {
        return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
    }
};

// A stretch of characters passed over in one go; for digits, whether any
// of them was not '0'.
struct DigitRun {
    std::uint64_t count = 0;
    bool nonZero = false;
};

// Characters are tested a chunk at a time, with no early exit inside a
// chunk, so that the compiler turns the test into vector instructions.
constexpr std::size_t chunkSize = 32;

// Characters one at a time from any stream buffer.
class StreamSource {
public:
    explicit StreamSource(std::streambuf& input) : input_(input), c_(input.sgetc()) {}
    [[nodiscard]] bool atEnd() const { return Traits::eq_int_type(c_, Traits::eof()); }
    [[nodiscard]] char current() const { return Traits::to_char_type(c_); }
    void advance() { c_ = input_.snextc(); }
    void finish() {}

    template <typename Class>
    DigitRun skipWhile(Class member) {
        DigitRun run;
        for (; !atEnd() && member(static_cast<unsigned char>(current())); advance()) {
            ++run.count;
            run.nonZero = run.nonZero || current() != '0';
        }
        return run;
    }

private:
    std::streambuf& input_;
    Traits::int_type c_;
};

// Characters looked at in place in a block buffer's window, so a long
// number costs a few instructions a character.
class BlockSource {
public:
    explicit BlockSource(BlockInputBuffer& input) : input_(input) { load(); }
    [[nodiscard]] bool atEnd() const { return next_ == end_; }
    [[nodiscard]] char current() const { return *next_; }
    void advance() {
        if (++next_ == end_) {
            finish();
            load();
        }
    }
    // Takes what was looked at off the input.
    void finish() {
        input_.take(static_cast<std::size_t>(next_ - start_));
        start_ = next_;
    }

    // Passes over the characters of the class, across blocks.
    template <typename Class>
    DigitRun skipWhile(Class member) {
        DigitRun run;
        // Byte-wide throughout, so that a vector holds as many characters as it can.
        unsigned char notZero = 0;  // the bits of each character that differ from '0'
        while (!atEnd()) {
            const char* p = next_;
            const char* const end = end_;
            while (static_cast<std::size_t>(end - p) >= chunkSize) {
                unsigned char outside = 0;
                unsigned char chunkBits = 0;
                for (std::size_t i = 0; i < chunkSize; ++i) {
                    const auto c = static_cast<unsigned char>(p[i]);
                    outside |= static_cast<unsigned char>(!member(c));
                    chunkBits |= static_cast<unsigned char>(c ^ '0');
                }
                if (outside != 0) {
                    break;  // the chunk ends the run: found below, a character at a time
                }
                notZero |= chunkBits;
                p += chunkSize;
            }
            for (; p != end && member(static_cast<unsigned char>(*p)); ++p) {
                notZero |= static_cast<unsigned char>(*p ^ '0');
            }
            run.count += static_cast<std::uint64_t>(p - next_);
            next_ = p;
            if (p != end) {
                break;
            }
            finish();
            load();
        }
        run.nonZero = notZero != 0;
        return run;
    }

private:
    void load() {
        const std::string_view window = input_.window();
        start_ = next_ = window.data();
        end_ = window.data() + window.size();
    }

    BlockInputBuffer& input_;
    const char* start_ = nullptr;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
};

// Takes the characters of one number off the input, as the standard
// extraction does, and leaves the first one that cannot continue it.
template <typename Source>
ScannedNumber scan(Source& input, bool& reachedEnd) {
    NumberAccumulator number;
    const auto is = [&input](char expected) { return !input.atEnd() && input.current() == expected; };

    if (is('+') || is('-')) {
        number.sign(input.current());
        input.advance();
    }
    bool foundPoint = false;
    bool foundExponent = false;
    while (!input.atEnd()) {
        const char ch = input.current();
        if (isDigit(ch) && !foundExponent && number.full()) {
            const DigitRun run = input.skipWhile(Digit{});
            number.moreDigits(run.count, run.nonZero, foundPoint);
            continue;
        }
        // Zeros before the first significant digit, before or after the point.
        if (ch == '0' && !foundExponent && number.beforeFirstSignificantDigit()) {
            number.leadingZeros(input.skipWhile(Zero{}).count, foundPoint);
            continue;
        }
        if (foundExponent && ((ch == '0' && number.exponentIsZero()) ||
                              (isDigit(ch) && number.exponentSaturated()))) {
            number.moreExponentDigits();
            if (number.exponentSaturated()) {
                (void)input.skipWhile(Digit{});
            } else {
                (void)input.skipWhile(Zero{});
            }
            continue;
        }
        if (isDigit(ch)) {
            if (foundExponent) {
                number.exponentDigit(ch);
            } else {
                number.mantissaDigit(ch, foundPoint);
            }
        } else if (ch == '.' && !foundPoint && !foundExponent) {
            foundPoint = true;
        } else if ((ch == 'e' || ch == 'E') && !foundExponent && number.hasMantissa()) {
            foundExponent = true;
            number.exponentMarker();
            input.advance();
            if (!is('+') && !is('-')) {
                continue;  // look at this character again, as a digit or the end
            }
            number.exponentSign(input.current());
        } else {
            break;
        }
        input.advance();
    }
    reachedEnd = input.atEnd();
    input.finish();
    return number.convert();
}

// What the sentry of a formatted extraction does, with the white space
// passed over in the block window: a stream that is not good fails at once;
// else the tied output (the prompt) is flushed before anything is read,
// and reaching the end in the white space fails the read.
bool skipWhiteSpace(std::istream& in, BlockSource& source) {
    (void)source.skipWhile(Space{});
    if (source.atEnd()) {
        source.finish();
        in.setstate(std::ios_base::eofbit | std::ios_base::failbit);
        return false;
    }
    return true;
}

}  // namespace

ScannedNumber scanNumber(std::istream& in) {
    bool reachedEnd = false;
    ScannedNumber result;
    if (auto* const block = dynamic_cast<BlockInputBuffer*>(in.rdbuf())) {
        if (!in.good()) {
            in.setstate(std::ios_base::failbit);
            return {0.0, ScanFailure::noInput};
        }
        if (in.tie() != nullptr) {
            in.tie()->flush();
        }
        BlockSource source(*block);  // reads the first block: after the flush
        if (!skipWhiteSpace(in, source)) {
            return {0.0, ScanFailure::noInput};
        }
        source.finish();
        block->mark();  // where the number starts, for a message that quotes it
        result = scan(source, reachedEnd);
    } else {
        // The sentry flushes the tied output and skips white space.
        const std::istream::sentry ready(in);
        if (!ready) {
            return {0.0, ScanFailure::noInput};
        }
        StreamSource source(*in.rdbuf());
        result = scan(source, reachedEnd);
    }
    std::ios_base::iostate state = std::ios_base::goodbit;
    if (result.failure != ScanFailure::none) {
        state |= std::ios_base::failbit;
    }
    if (reachedEnd) {
        state |= std::ios_base::eofbit;
    }
    in.setstate(state);
    return result;
}

bool isWhiteSpace(char c) { return Space{}(static_cast<unsigned char>(c)); }

const char* describe(ScanFailure failure) {
    switch (failure) {
        case ScanFailure::notANumber: return "not a number";
        case ScanFailure::noInput: return "no input left";
        case ScanFailure::tooLarge: return "too large for a double";
        case ScanFailure::tooSmall: return "too small for a double";
        case ScanFailure::none: break;
    }
    return "read";
}

}  // namespace cramer
