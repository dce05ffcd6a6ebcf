#include "solver/operation_range.hpp"

#include <array>
#include <cmath>
#include <limits>

namespace cramer {
namespace {

constexpr double smallestNormal = std::numeric_limits<double>::min();

// One operation on the way to x and y: its result and its two operands.
// Only a product can underflow with digits lost: a difference that falls
// below the smallest normal double is exact.
struct Operation {
    const char* name;
    double result;
    double a;
    double b;
    bool product;
};

bool overflows(double result, double a, double b) {
    return std::isinf(result) && std::isfinite(a) && std::isfinite(b);
}

bool underflows(double result, double a, double b) {
    return a != 0.0 && b != 0.0 && std::fabs(result) < smallestNormal;
}

// A quotient below the smallest normal double has lost digits, or all of
// them when it is 0 from a non-zero numerator.
bool outOfRange(double quotient, double numerator) {
    return !std::isfinite(quotient) || (numerator != 0.0 && std::fabs(quotient) < smallestNormal);
}

}  // namespace

RangeFault checkOperations(const EquationPair& pair, const CramerSolution& solution) {
    const double aq = pair.A * pair.Q;
    const double bk = pair.B * pair.K;
    const double y1q = pair.Y1 * pair.Q;
    const double y2k = pair.Y2 * pair.K;
    const double ay2 = pair.A * pair.Y2;
    const double by1 = pair.B * pair.Y1;
    const std::array<Operation, 9> operations{{
        {"A*Q", aq, pair.A, pair.Q, true},
        {"B*K", bk, pair.B, pair.K, true},
        {"Y1*Q", y1q, pair.Y1, pair.Q, true},
        {"Y2*K", y2k, pair.Y2, pair.K, true},
        {"A*Y2", ay2, pair.A, pair.Y2, true},
        {"B*Y1", by1, pair.B, pair.Y1, true},
        {"A*Q - B*K", solution.det, aq, bk, false},
        {"Y1*Q - Y2*K", solution.xNum, y1q, y2k, false},
        {"A*Y2 - B*Y1", solution.yNum, ay2, by1, false},
    }};
    for (const Operation& op : operations) {
        if (overflows(op.result, op.a, op.b)) {
            return {op.name, true};
        }
        if (op.product && underflows(op.result, op.a, op.b)) {
            return {op.name, false};
        }
    }
    return {};
}

bool quotientsOutOfRange(const CramerSolution& solution) {
    return outOfRange(solution.x, solution.xNum) || outOfRange(solution.y, solution.yNum);
}

}  // namespace cramer
