#include "solver/cramer.hpp"

namespace cramer {

CramerSolution solveByCramer(const EquationPair& pair) {
    CramerSolution solution;
    solution.det = pair.A * pair.Q - pair.B * pair.K;
    solution.xNum = pair.Y1 * pair.Q - pair.Y2 * pair.K;
    solution.yNum = pair.A * pair.Y2 - pair.B * pair.Y1;
    solution.x = solution.xNum / solution.det;
    solution.y = solution.yNum / solution.det;
    return solution;
}

}  // namespace cramer
