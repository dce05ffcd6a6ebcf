#include <array>
#include <iostream>

#include "report/report.hpp"

namespace cramer {

void printPrompt(std::size_t coefficient) {
    static constexpr std::array<const char*, 6> prompts{
        " Enter The Value For A ; = \n", " Enter The Value For K ; = \n",
        " Enter The Value For Y1 ; = \n", " Enter The Value For B ; = \n",
        " Enter The Value For Q ; = \n", " Enter The Value For Y2 ; = \n",
    };
    std::cout << prompts[coefficient];  // 0 to 5, as the caller counts them
}

}  // namespace cramer
