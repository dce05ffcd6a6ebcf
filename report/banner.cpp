/*
 * Writes the fixed text that opens the report. It holds no number, so it needs neither the
 * equations nor the solution, and its lines end in a plain newline, which asks for no flush.
 */
#include <iostream>

#include "report/report.hpp"

namespace cramer {

void printBanner() {
    std::cout << "                         \n";
    std::cout << "                         Brastelmoquivandor-!!!\n";
    std::cout << "             Last Dated On 08/01/2008 <-- To -->  07/24/2002-!!!\n";
    std::cout << " --> This Screen Is meant For You To Solve A Matrix Or Simultaneous Equation Of "
                 "Two(2) Diffrent Variable....\n";
    std::cout << " Ax + Ky = Y1  Eq-1  , Where A And K Are Coeffients(Contants Of The Variables)\n";
    std::cout << " Bx + Qy = Y2  Eq-2  , Where B And Q Are Coefiennts(Constant Of The Variables)\n";
    std::cout << "\n";
}

}  // namespace cramer
