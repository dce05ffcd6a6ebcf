/*
 * Writes the block that puts x and y back into both equations. It echoes the pair, then takes each
 * equation through its factors, its products and finally the left-hand sum beside the right-hand
 * side. Nothing is compared here: the two numbers are only shown side by side.
 */
#include <iostream>

#include "report/report.hpp"
#include "report/write_number.hpp"

namespace cramer {
namespace {

// " --> ", a, "x + ", b, "y =  ", rhs, tag: an equation as entered.
void printEquation(double a, double b, double rhs, const char* tag) {
    std::cout << " --> ";
    writeNumber(a);
    std::cout << "x + ";
    writeNumber(b);
    std::cout << "y =  ";
    writeNumber(rhs);
    std::cout << tag;
    std::cout << "\n";
}

// The solution substituted into a·x + b·y, first as products, then as
// their values.
void printSubstitution(double a, double b, double rhs, const CramerSolution& s, const char* tag) {
    std::cout << " --> ";
    writeNumber(a);
    std::cout << " x ";
    writeNumber(s.x);
    std::cout << " + ";
    writeNumber(b);
    std::cout << " x ";
    writeNumber(s.y);
    std::cout << " =  ";
    writeNumber(rhs);
    std::cout << tag;
    std::cout << "\n";
    std::cout << " --> ";
    writeNumber(a * s.x);
    std::cout << " + ";
    writeNumber(b * s.y);
    std::cout << " =  ";
    writeNumber(rhs);
    std::cout << tag;
    std::cout << "\n";
}

}  // namespace

void printSubstitutionCheck(const EquationPair& p, const CramerSolution& s) {
    // Both sums use s.x and s.y as held in the solution, not the six digits printed for them. For
    // 2x + 3y = 8 with x = 1 and y = 2 the lines show 2 x 1 + 3 x 2, then 2 + 6, then 8 beside 8.
    const double check1 = (p.A() * s.x) + (p.K() * s.y);
    const double check2 = (p.B() * s.x) + (p.Q() * s.y);

    std::cout << " .........................Checking Stages-[Eq-1]........................ "
              << std::endl;
    printEquation(p.A(), p.K(), p.Y1(), " Eq - 1");
    printEquation(p.B(), p.Q(), p.Y2(), " Eq - 2");
    std::cout << " .........................Checking Stages........................ " << std::endl;
    printSubstitution(p.A(), p.K(), p.Y1(), s, " Eq - 1");
    std::cout << " --> ";
    writeNumber(check1);
    std::cout << " =  ";
    writeNumber(p.Y1());
    std::cout << "\n";
    std::cout << " ........................................................ " << std::endl;
    std::cout << " .........................Checking Stages-[Eq-2]........................ "
              << std::endl;
    printSubstitution(p.B(), p.Q(), p.Y2(), s, " Eq - 2");
    std::cout << " --> ";
    writeNumber(check2);
    // One space follows the sign here and two in the check of the first equation, so a helper
    // shared by both lines would have to keep that difference.
    std::cout << " = ";
    writeNumber(p.Y2());
    std::cout << "\n";
    std::cout << " .........................End Of Checking Stages........................ "
              << std::endl;
}

}  // namespace cramer
