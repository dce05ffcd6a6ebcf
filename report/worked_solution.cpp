/*
 * Writes the middle of the report, from the echoed equations to the result. The factors come from
 * the EquationPair, while the products, numerators and quotients come ready from the
 * CramerSolution, so both arguments must belong to the same equations. One function lays out the
 * working for either unknown from an UnknownWorking that printWorkedSolution fills. Lines end in
 * plain newlines until the result, whose dotted rules flush.
 */
#include <iostream>

#include "report/report.hpp"
#include "report/write_number.hpp"

namespace cramer {
namespace {

void printEquationEcho(const EquationPair& p) {
    std::cout << ".........................Start Of Equation Line........................\n";
    std::cout << "\n";
    writeNumber(p.A());
    std::cout << "x + ";
    writeNumber(p.K());
    std::cout << "y =  ";
    writeNumber(p.Y1());
    std::cout << " Eq - 1";
    std::cout << "\n";
    writeNumber(p.B());
    std::cout << "x + ";
    writeNumber(p.Q());
    std::cout << "y =  ";
    writeNumber(p.Y2());
    std::cout << " Eq - 2";
    std::cout << "\n";
}

// The matrix rows are [A K] and [B Q], and the determinant is A·Q - B·K, shown as factors, as
// products and as a value. For 2x + 3y = 8 and 4x + 5y = 14 that is ( 2 x 5 ) - ( 4 x 3 ), then 10
// and 12, then -2.
void printDeterminant(const EquationPair& p, const CramerSolution& s) {
    std::cout << "\n";
    std::cout << "\n";
    std::cout << "  --> Solve The Equation Using Matrix Method\n";
    std::cout << " The Determinant Of The Equation Is ==>\n";
    std::cout << " [ ";
    writeNumber(p.A());
    std::cout << " ";
    writeNumber(p.K());
    std::cout << " ]  ";
    std::cout << "\n";
    std::cout << " [ ";
    writeNumber(p.B());
    std::cout << " ";
    writeNumber(p.Q());
    std::cout << " ]  ";
    std::cout << "\n";
    std::cout << " Determinant ==> ( ";
    writeNumber(p.A());
    std::cout << " x ";
    writeNumber(p.Q());
    std::cout << " ) - ( ";
    writeNumber(p.B());
    std::cout << " x ";
    writeNumber(p.K());
    std::cout << " ) ";
    std::cout << "\n";
    std::cout << " Determinant ==> ( ";
    writeNumber(s.aq);
    std::cout << " ) -  (";
    writeNumber(s.bk);
    std::cout << " )";
    std::cout << "\n";
    std::cout << " Det ==> ";
    writeNumber(s.det);
    std::cout << "\n";
}

// The working for one unknown: the matrix with one column replaced by the
// right-hand sides, the products, the quotient and its value.
struct UnknownWorking {
    const char* factorsTitle;             // " The X Factors Of The Equation Is ==>\n"
    const char* valuesLabel;              // " The X Values ==> ( "
    const char* valueLabel;               // " The X Value ==> "
    double top1, top2, bottom1, bottom2;  // the matrix rows [top1 top2], [bottom1 bottom2]
    double left1, left2, right1, right2;  // ( left1 x left2 ) - ( right1 x right2 )
    double leftProduct, rightProduct;     // the solution's left1·left2 and right1·right2
    // The value belongs to numerator / det; det is common to both unknowns, so printUnknown takes
    // it as a separate argument.
    double numerator, value;
};

void printUnknown(const UnknownWorking& w, double det) {
    std::cout << "\n";
    std::cout << "\n";
    std::cout << w.factorsTitle;
    std::cout << " [ ";
    writeNumber(w.top1);
    std::cout << "  ";
    writeNumber(w.top2);
    std::cout << " ] ";
    std::cout << "\n";
    std::cout << " [ ";
    writeNumber(w.bottom1);
    std::cout << "  ";
    writeNumber(w.bottom2);
    std::cout << " ] ";
    std::cout << "\n";
    // The label must end with the opening bracket, since both lines that start with it write only
    // the closing one.
    std::cout << w.valuesLabel;
    writeNumber(w.left1);
    std::cout << " x ";
    writeNumber(w.left2);
    std::cout << " ) - ( ";
    writeNumber(w.right1);
    std::cout << " x ";
    writeNumber(w.right2);
    std::cout << " ) ";
    std::cout << "\n";
    std::cout << w.valuesLabel;
    writeNumber(w.leftProduct);
    std::cout << " ) ";
    std::cout << " - ";
    std::cout << " ( ";
    writeNumber(w.rightProduct);
    std::cout << " ) ";
    std::cout << "\n";
    // The label already ends in a space, so two stand before the numerator here and one before the
    // value on the next line.
    std::cout << w.valueLabel << " ";
    writeNumber(w.numerator);
    std::cout << " / ";
    writeNumber(det);
    std::cout << "\n";
    std::cout << w.valueLabel;
    writeNumber(w.value);
    std::cout << "\n";
}

// The closing rule's flush also pushes out the two values written just before it.
void printResult(const CramerSolution& s) {
    const char* const rule = " ........................................................ ";
    std::cout << rule << std::endl;
    std::cout << rule << std::endl;
    std::cout << " The Value Of X ==> ";
    writeNumber(s.x);
    std::cout << "\n";
    std::cout << " The Value Of Y ==> ";
    writeNumber(s.y);
    std::cout << "\n";
    std::cout << rule << std::endl;
}

}  // namespace

void printWorkedSolution(const EquationPair& pair, const CramerSolution& solution) {
    printEquationEcho(pair);
    printDeterminant(pair, solution);
    // For x the right-hand sides replace the column A, B, which gives Y1·Q - Y2·K. The list is
    // matched to the fields by position, and swapped doubles would still compile, so keep it in
    // the struct's order: matrix by rows, four factors, two products, numerator, value. With the
    // equations 2x + 3y = 8 and 4x + 5y = 14: 8 x 5 - 14 x 3 = -2, and -2 / -2 = 1.
    printUnknown(
        {" The X Factors Of The Equation Is ==>\n", " The X Values ==> ( ", " The X Value ==> ",
         pair.Y1(), pair.K(), pair.Y2(), pair.Q(), pair.Y1(), pair.Q(), pair.Y2(), pair.K(),
         solution.y1q, solution.y2k, solution.xNum, solution.x},
        solution.det);
    // For y they replace the column K, Q, which gives A·Y2 - B·Y1: 2 x 14 - 4 x 8 = -4 in the same
    // example, and -4 / -2 = 2.
    printUnknown(
        {" The Y Factors Of The Equation Is ==>\n", " The Y Values ==> ( ", " The Y Value ==> ",
         pair.A(), pair.Y1(), pair.B(), pair.Y2(), pair.A(), pair.Y2(), pair.B(), pair.Y1(),
         solution.ay2, solution.by1, solution.yNum, solution.y},
        solution.det);
    printResult(solution);
}

}  // namespace cramer
