#include "solver/operation_range.hpp"

#include <array>
#include <cmath>
#include <limits>

namespace cramer {
namespace {

constexpr double smallestNormal = std::numeric_limits<double>::min();

// One operation on the way to x and y: its result and its two operands,
// and which of x and y it is on the way to.
// Only a product can underflow with digits lost: a difference that falls
// below the smallest normal double is exact.
struct Operation {
    const char* name;
    double result;
    double a;
    double b;
    bool product;
    bool toX;
    bool toY;
};

bool overflows(double result, double a, double b) {
    return std::isinf(result) && std::isfinite(a) && std::isfinite(b);
}

bool underflows(double result, double a, double b) {
    return a != 0.0 && b != 0.0 && std::fabs(result) < smallestNormal;
}

}  // namespace

RangeFault checkOperations(const EquationPair& pair, const CramerSolution& solution, bool toX,
                           bool toY) {
    const std::array<Operation, 9> operations{{
        {"A*Q", solution.aq, pair.A(), pair.Q(), true, true, true},
        {"B*K", solution.bk, pair.B(), pair.K(), true, true, true},
        {"Y1*Q", solution.y1q, pair.Y1(), pair.Q(), true, true, false},
        {"Y2*K", solution.y2k, pair.Y2(), pair.K(), true, true, false},
        {"A*Y2", solution.ay2, pair.A(), pair.Y2(), true, false, true},
        {"B*Y1", solution.by1, pair.B(), pair.Y1(), true, false, true},
        {"A*Q - B*K", solution.det, solution.aq, solution.bk, false, true, true},
        {"Y1*Q - Y2*K", solution.xNum, solution.y1q, solution.y2k, false, true, false},
        {"A*Y2 - B*Y1", solution.yNum, solution.ay2, solution.by1, false, false, true},
    }};
    for (const Operation& op : operations) {
        if (!((toX && op.toX) || (toY && op.toY))) {
            continue;
        }
        if (overflows(op.result, op.a, op.b)) {
            return {op.name, true};
        }
        if (op.product && underflows(op.result, op.a, op.b)) {
            return {op.name, false};
        }
    }
    return {};
}

}  // namespace cramer
