/*
 * Works out through the C++ and C libraries what reading one number should give, runs the scanner
 * on the same text, and puts any difference into words. The expected side takes value, state and
 * leftover from operator>>, then converts the characters taken once more, rounding toward zero, to
 * judge underflow. That rests on library behaviour which whyNoOracle probes, so ask it before
 * relying on standardExtraction.
 */
#include "standard_extraction.hpp"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <sstream>

#include "string_block_buffer.hpp"

namespace {

std::string rest(std::istream& in) {
    in.clear();
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation keeps a number just under the smallest normal double below it:
// 2.2250738585072013e-308 would reach it when rounded to nearest. The caller's rounding mode is
// put back afterwards.
double towardZero(const std::string& text) {
    const int mode = std::fegetround();
    (void)std::fesetround(FE_TOWARDZERO);
    const double value = std::strtod(text.c_str(), nullptr);
    (void)std::fesetround(mode);
    return value;
}

// Tells an underflow from a typed zero; it stops at the exponent, so the 4 in "0e-400" does not
// count.
bool hasNonZeroMantissaDigit(const std::string& text) {
    for (const char c : text) {
        if (c == 'e' || c == 'E') {
            break;
        }
        if (c >= '1' && c <= '9') {
            return true;
        }
    }
    return false;
}

}  // namespace

// The double nearest to 0.1 lies above it, so a truncating strtod must give a different one.
bool strtodHonoursRounding() { return towardZero("0.1") != std::strtod("0.1", nullptr); }

const char* whyNoOracle(bool underflowRuleToo) {
    if (underflowRuleToo && !strtodHonoursRounding()) {
        return "this C library's strtod ignores the rounding mode the oracle needs";
    }
    // The standard's stage 2 stops "12abc" after the digits. libc++'s
    // num_get takes in every character that may occur in any number
    // (hexadecimal digits, "x", "p", "inf", "nan") and then fails the whole.
    std::istringstream in("12abc");
    double value = 0.0;
    in >> value;
    if (in.fail() || value != 12.0) {
        return "this C++ library's extraction of a double does not follow the standard's stage 2";
    }
    return nullptr;
}

Extraction standardExtraction(const std::string& text) {
    std::istringstream in(text);
    in >> std::ws;
    // True when the text is empty or all whitespace; start is then not used.
    const bool nothing = in.eof();
    const std::streamoff start = in.tellg();
    double value = 0.0;
    in >> value;
    Extraction e;
    e.failed = in.fail();
    e.atEnd = in.eof();
    e.unread = rest(in);
    const std::string taken =
        nothing ? ""
                : text.substr(static_cast<std::size_t>(start),
                              text.size() - static_cast<std::size_t>(start) - e.unread.size());
    e.number.value = value;
    if (nothing) {
        e.number.failure = cramer::ScanFailure::noInput;
    } else if (e.failed) {
        // The standard extraction stores the largest double, with its sign, when the number is out
        // of range, and 0 when the text is malformed.
        e.number.failure = std::fabs(value) == std::numeric_limits<double>::max()
                               ? cramer::ScanFailure::tooLarge
                               : cramer::ScanFailure::notANumber;
    } else if (hasNonZeroMantissaDigit(taken) &&
               std::fabs(towardZero(taken)) < std::numeric_limits<double>::min()) {
        // The zero is positive even for "-1e-400", and difference compares signs.
        e.number = {0.0, cramer::ScanFailure::tooSmall, {}};
        e.failed = true;
    }
    return e;
}

Extraction scannerExtraction(const std::string& text, std::size_t blockSize) {
    StringInput input(text, blockSize);
    std::istream& in = input.stream();
    Extraction e;
    e.number = input.scan();
    e.failed = in.fail();
    e.atEnd = in.eof();
    e.unread = rest(in);
    return e;
}

std::string difference(const Extraction& expected, const Extraction& actual) {
    std::ostringstream why;
    // Seventeen significant digits tell any two doubles apart.
    why.precision(17);
    const double a = expected.number.value;
    const double b = actual.number.value;
    if (!(a == b && std::signbit(a) == std::signbit(b))) {
        why << "value " << b << " instead of " << a << "; ";
    }
    if (expected.number.failure != actual.number.failure) {
        why << "failure " << static_cast<int>(actual.number.failure) << " instead of "
            << static_cast<int>(expected.number.failure) << "; ";
    }
    if (expected.failed != actual.failed || expected.atEnd != actual.atEnd) {
        why << "stream state differs; ";
    }
    if (expected.unread != actual.unread) {
        why << "left " << actual.unread.size() << " characters instead of "
            << expected.unread.size() << "; ";
    }
    return why.str();
}
