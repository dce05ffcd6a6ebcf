/*
 * Solves two linear equations in doubles in three stages, products, differences, quotients,
 * keeping each intermediate for the caller.
 */
#include "solver/cramer.hpp"

namespace cramer {

CramerSolution solveByCramer(const EquationPair& pair) {
    CramerSolution solution;
    solution.aq = pair.A() * pair.Q();
    solution.bk = pair.B() * pair.K();
    solution.y1q = pair.Y1() * pair.Q();
    solution.y2k = pair.Y2() * pair.K();
    solution.ay2 = pair.A() * pair.Y2();
    solution.by1 = pair.B() * pair.Y1();
    // Reads the products stored above; computed earlier, it would silently use their 0.0 defaults.
    solution.det = solution.aq - solution.bk;
    solution.xNum = solution.y1q - solution.y2k;
    solution.yNum = solution.ay2 - solution.by1;
    // With det 0, xNum 1 gives infinity and xNum 0 gives NaN.
    solution.x = solution.xNum / solution.det;
    solution.y = solution.yNum / solution.det;
    return solution;
}

}  // namespace cramer
