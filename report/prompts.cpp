#include <iostream>

#include "report/report.hpp"

namespace cramer {

void printPrompt(const char* name) {
    std::cout << " Enter The Value For " << name << " ; = \n";
}

}  // namespace cramer
