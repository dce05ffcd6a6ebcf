#include "input/read_equation_pair.hpp"

#include <array>
#include <iostream>

#include "input/standard_input.hpp"

namespace cramer {
namespace {

struct Coefficient {
    const char* prompt;
    const char* name;
    double EquationPair::*field;
    TypedDecimal TypedPair::*typed;
};

constexpr std::array<Coefficient, 6> coefficients{{
    {" Enter The Value For A ; = \n", "A", &EquationPair::A, &TypedPair::A},
    {" Enter The Value For K ; = \n", "K", &EquationPair::K, &TypedPair::K},
    {" Enter The Value For Y1 ; = \n", "Y1", &EquationPair::Y1, &TypedPair::Y1},
    {" Enter The Value For B ; = \n", "B", &EquationPair::B, &TypedPair::B},
    {" Enter The Value For Q ; = \n", "Q", &EquationPair::Q, &TypedPair::Q},
    {" Enter The Value For Y2 ; = \n", "Y2", &EquationPair::Y2, &TypedPair::Y2},
}};

// Why the number just scanned from input cannot be taken, if it cannot.
std::optional<InputFailure> checkNumber(const Coefficient& coefficient,
                                        const ScannedNumber& number,
                                        const BlockInputBuffer& input, bool last) {
    if (const int error = input.readError(); error != 0) {
        return InputFailure{coefficient.name, ScanFailure::noInput, error, {}};
    }
    const std::string_view following = input.unread();
    if (number.failure != ScanFailure::none) {
        return InputFailure{coefficient.name, number.failure, 0,
                            typedText(input.sinceMark(), following)};
    }
    // The character that ended the last number was looked at already; the
    // input past it is not read (at a terminal that would wait).
    if (last && !following.empty() && !isWhiteSpace(following.front())) {
        return InputFailure{coefficient.name, ScanFailure::none, 0, typedText({}, following), true};
    }
    return std::nullopt;
}

}  // namespace

EquationInput readEquationPair() {
    EquationInput input;
    for (const Coefficient& coefficient : coefficients) {
        std::cout << coefficient.prompt;
        if (input.failure) {
            continue;
        }
        BlockInputBuffer* const buffer = standardInput();
        if (buffer == nullptr) {
            input.failure = InputFailure{coefficient.name, ScanFailure::noInput, 0, {}};
            continue;
        }
        const ScannedNumber number = scanNumber(std::cin, *buffer);
        input.failure =
            checkNumber(coefficient, number, *buffer, &coefficient == &coefficients.back());
        if (input.failure && input.failure->readError != 0) {
            std::cin.setstate(std::ios_base::failbit);
        } else {
            input.pair.*coefficient.field = number.value;
            input.typed.*coefficient.typed = number.typed;
        }
    }
    return input;
}

}  // namespace cramer
