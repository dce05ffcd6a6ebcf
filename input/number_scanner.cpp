#include "input/number_scanner.hpp"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string_view>

#include "input/block_input_buffer.hpp"
#include "input/decimal_number.hpp"
#include "input/number_grammar.hpp"

namespace cramer {
namespace {

// Character classes of the classic locale, as tests on a byte that
// compile to a few instructions without branches.
struct Digit {
    bool operator()(unsigned char c) const { return isDigit(static_cast<char>(c)); }
};
struct Zero {
    bool operator()(unsigned char c) const { return c == '0'; }
};
struct Space {
    bool operator()(unsigned char c) const { return isWhiteSpace(static_cast<char>(c)); }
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

// Passes over exponent digits, from ch on, that cannot change the exponent:
// zeros while it is 0, or any digits once it has saturated. False where ch
// starts no such run.
bool skipExponentRun(BlockSource& input, DecimalNumber& number, char ch) {
    const bool zeros = ch == '0' && number.exponentIsZero();
    if (!zeros && !(isDigit(ch) && number.exponentSaturated())) {
        return false;
    }
    number.moreExponentDigits();
    if (zeros) {
        (void)input.skipWhile(Zero{});
    } else {
        (void)input.skipWhile(Digit{});
    }
    return true;
}

// Takes the characters of one number off the input, as the standard
// extraction does, and leaves the first one that cannot continue it.
ScannedNumber scan(BlockSource& input, bool& reachedEnd) {
    DecimalNumber number;
    const auto signNext = [&input] { return !input.atEnd() && isSign(input.current()); };
    if (signNext()) {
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
        if (foundExponent && skipExponentRun(input, number, ch)) {
            continue;
        }
        if (isDigit(ch)) {
            if (foundExponent) {
                number.exponentDigit(ch);
            } else {
                number.mantissaDigit(ch, foundPoint);
            }
        } else if (isDecimalPoint(ch) && !foundPoint && !foundExponent) {
            foundPoint = true;
        } else if (isExponentMarker(ch) && !foundExponent && number.hasMantissa()) {
            foundExponent = true;
            number.exponentMarker();
            input.advance();
            if (!signNext()) {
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

ScannedNumber scanNumber(std::istream& in, BlockInputBuffer& input) {
    if (!in.good()) {
        in.setstate(std::ios_base::failbit);
        return {0.0, ScanFailure::noInput, {}};
    }
    if (in.tie() != nullptr) {
        in.tie()->flush();
    }
    BlockSource source(input);  // reads the first block: after the flush
    if (!skipWhiteSpace(in, source)) {
        return {0.0, ScanFailure::noInput, {}};
    }
    source.finish();
    input.mark();  // where the number starts, for a message that quotes it
    bool reachedEnd = false;
    const ScannedNumber result = scan(source, reachedEnd);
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

const char* describe(ScanFailure failure) {
    switch (failure) {
        case ScanFailure::notANumber: return "not a number";
        case ScanFailure::noInput: return "no input left";
        case ScanFailure::tooLarge: return "too large for a double";
        // Not 0, but below 2^-1022 = 2.2250738585...e-308, which six digits
        // give only about.
        case ScanFailure::tooSmall: return "below the smallest normal double, about 2.22507e-308";
        case ScanFailure::none: break;
    }
    return "read";
}

}  // namespace cramer
