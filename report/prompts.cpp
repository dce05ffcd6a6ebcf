/*
 * Writes one prompt line; name must be a non-null, null-terminated string.
 */
#include "report/report.hpp"

#include <iostream>

namespace cramer {

void printPrompt(const char* name) { std::cout << " Enter The Value For " << name << " ; = \n"; }

}  // namespace cramer
