/*
 * Writes the report's last three lines; each std::endl also flushes what earlier blocks left
 * buffered.
 */
#include <iostream>

#include "report/report.hpp"

namespace cramer {

void printClosing() {
    std::cout << "\n";
    std::cout << " ........................... Line Ends......................... " << std::endl;
    std::cout << " ........Press Any Key To Continue........ " << std::endl;
}

}  // namespace cramer
