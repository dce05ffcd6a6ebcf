#include "input/read_equation_pair.hpp"

#include <array>
#include <iostream>

#include "input/block_input_buffer.hpp"

namespace cramer {
namespace {

struct Coefficient {
    const char* prompt;
    const char* name;
    double EquationPair::*field;
};

constexpr std::array<Coefficient, 6> coefficients{{
    {" Enter The Value For A ; = \n", "A", &EquationPair::A},
    {" Enter The Value For K ; = \n", "K", &EquationPair::K},
    {" Enter The Value For Y1 ; = \n", "Y1", &EquationPair::Y1},
    {" Enter The Value For B ; = \n", "B", &EquationPair::B},
    {" Enter The Value For Q ; = \n", "Q", &EquationPair::Q},
    {" Enter The Value For Y2 ; = \n", "Y2", &EquationPair::Y2},
}};

// The errno of a failed read of standard input, 0 while none failed.
int standardInputError() {
    const auto* const block = dynamic_cast<const BlockInputBuffer*>(std::cin.rdbuf());
    return block == nullptr ? 0 : block->readError();
}

}  // namespace

EquationInput readEquationPair() {
    EquationInput input;
    for (const Coefficient& coefficient : coefficients) {
        std::cout << coefficient.prompt;
        if (!input.failure) {
            const ScannedNumber number = scanNumber(std::cin);
            if (const int error = standardInputError(); error != 0) {
                std::cin.setstate(std::ios_base::failbit);
                input.failure = InputFailure{coefficient.name, ScanFailure::noInput, error};
            } else {
                input.pair.*coefficient.field = number.value;
                if (number.failure != ScanFailure::none) {
                    input.failure = InputFailure{coefficient.name, number.failure};
                }
            }
        }
    }
    return input;
}

}  // namespace cramer
