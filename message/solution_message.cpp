/*
 * Puts a Verdict into words on a MessageLine that the caller has begun and will write out.
 * describeSolution switches on the cause and either writes a fixed phrase or calls a helper for
 * the parts that depend on the numbers. Causes with no unique solution to compare against,
 * noSolution and infinitelyManySolutions, return from inside the switch; those that break out of
 * it can get the exact solution appended. The helpers write fragments in sentence order, so a
 * change to one must still read on from the words before it.
 */
#include "message/solution_message.hpp"

#include <cmath>

#include "solver/exact_solution.hpp"

namespace cramer {
namespace {

// At least one argument must be true: with both false this still answers "y".
const char* unknowns(bool x, bool y) {
    if (x && y) {
        return "x and y";
    }
    return x ? "x" : "y";
}

const char* doubtfulUnknowns(const Verdict& check) {
    return unknowns(check.xDoubtful, check.yDoubtful);
}

// "A*Q overflows a double".
void describeOperation(MessageLine& line, const Verdict& check) {
    // range.operation must be set. Two of the callers test it for nullptr first; the
    // operationOutOfRange case goes by the cause alone.
    line << check.range.operation << (check.range.overflows ? " overflows" : " underflows")
         << " a double";
}

// "x is beyond the largest double, and the digits of y shown are wrong
// (A*Q underflows a double)": which values shown are wrong, and how.
void describeWrongDigits(MessageLine& line, const Verdict& check) {
    const bool beyond = check.xBeyond || check.yBeyond;
    if (beyond) {
        line << unknowns(check.xBeyond, check.yBeyond)
             << (check.xBeyond && check.yBeyond ? " are" : " is") << " beyond the largest double";
    }
    // An unknown beyond the largest double has been named already, so it is left out of the wrong
    // digits even when it is doubtful too. With both beyond, nothing remains and the function
    // returns before the operation in parentheses.
    const bool xWrong = check.xDoubtful && !check.xBeyond;
    const bool yWrong = check.yDoubtful && !check.yBeyond;
    if (!xWrong && !yWrong) {
        return;
    }
    line << (beyond ? ", and the digits of " : "the digits of ") << unknowns(xWrong, yWrong)
         << " shown are wrong";
    if (check.range.operation != nullptr) {
        line << " (";
        describeOperation(line, check);
        line << ")";
    }
}

// A number of an equation as typed: every digit of it when it is held, or
// else about its value, rounded to six digits.
void writeDecimal(MessageLine& line, const ExactDecimal& decimal) {
    if (decimal.known) {
        line << ExactDecimalText(decimal);
    } else {
        line << "about " << NumberText(roundDecimal(decimal).nearest);
    }
}

// "2x + 4y = 6", "2x - 4y = 6": an equation as typed, every digit of it;
// or, with a number not held, which equation it is.
void writeEquation(MessageLine& line, const ExactDecimal& x, const ExactDecimal& y,
                   const ExactDecimal& right, int equation) {
    // The caller has just written "so every x and y ", and both forms continue it: "with 2x + 4y =
    // 6" or "that satisfy the first equation". One number not held is enough for the second form,
    // since an equation with a rounded number would describe another line.
    if (!x.known || !y.known || !right.known) {
        line << "that satisfy the " << (equation == 1 ? "first" : "second") << " equation";
        return;
    }
    // The sign of y is written as the operator between the terms; a y of -0 takes "+".
    line << "with " << ExactDecimalText(x) << "x " << (y.negative && !y.isZero() ? "- " : "+ ")
         << ExactDecimalText(y, true) << "y = " << ExactDecimalText(right);
}

// A factor of exactly 1: the second left side is the first.
bool isOne(const RoundedQuotient& factor) {
    // nearest holds six digits, so 1 is 100000 with exponent 0. A factor that only rounds to 1 is
    // not exact and fails the test, so the equations are not called the same on the strength of a
    // rounded value.
    return factor.exact && !factor.nearest.negative && factor.nearest.digits == 100'000U &&
           factor.nearest.exponent == 0;
}

const char* ordinal(int equation) { return equation == 1 ? "first" : "second"; }

// What a determinant of exactly 0 means: no solution, or the line of them.
void describeZeroDeterminant(MessageLine& line, const Verdict& check, const TypedNumbers& numbers) {
    const ZeroDeterminant& zero = check.zero;
    using Shape = ZeroDeterminant::Shape;
    line << (zero.solvable ? "infinitely many solutions: " : "no solution: ");
    if (zero.shape == Shape::allZero) {
        if (zero.solvable) {
            line << "every coefficient and both right sides are 0, so every x and y is a solution";
        } else {
            // With every coefficient 0 and no solution, a right side is not 0, and the first such
            // one is quoted: for Y1 = 0 and Y2 = 5, "the second equation reads 0 = 5".
            const bool first = !numbers.Y1().decimal.isZero();
            line << "every coefficient is 0, and the " << ordinal(first ? 1 : 2)
                 << " equation reads 0 = ";
            writeDecimal(line, first ? numbers.Y1().decimal : numbers.Y2().decimal);
        }
        return;
    }
    if (zero.shape == Shape::multiple && isOne(zero.factor)) {
        line << (zero.solvable ? "the two equations are the same"
                               : "the two equations have the same left side but not the same"
                                 " right side: the lines are parallel");
    } else if (zero.shape == Shape::multiple) {
        // For x + 2y = 3 and 2x + 4y = 6 the factor is 2 and covers the whole equation. With 7 in
        // place of 6 it covers the left side only, and the lines are parallel.
        const SixDigits& factor = zero.factor.nearest;
        line << (zero.solvable ? "the second equation is the first times "
                               : "the left side of the second equation is the first's times ")
             << (zero.factor.exact ? "" : "about ") << NumberText(factor)
             << (zero.solvable ? "" : ", but its right side is not: the lines are parallel");
    } else {
        // Any shape other than those handled above and firstZero is taken to mean that the second
        // left side is 0.
        const int equation = zero.shape == Shape::firstZero ? 1 : 2;
        line << "the " << ordinal(equation) << " equation reads 0 = ";
        writeDecimal(line, equation == 1 ? numbers.Y1().decimal : numbers.Y2().decimal);
        line << (zero.solvable ? "" : ", which no x and y satisfy");
    }
    if (zero.solvable) {
        // The first equation is A, K, Y1 and the second B, Q, Y2. When the first left side is 0 it
        // says nothing about x and y, so the second gives the line.
        const bool first = zero.shape != Shape::firstZero;  // the line of a left side not 0
        line << ", so every ";
        // One unknown is free and the other fixed: 0x + 2y = 6 gives "every x, with y = 3, is a
        // solution".
        if (zero.xFree || zero.yFree) {
            line << (zero.xFree ? "x, with y = " : "y, with x = ")
                 << (zero.value.exact ? "" : "about ") << NumberText(zero.value.nearest) << ",";
        } else {
            line << "x and y ";
            writeEquation(line, first ? numbers.A().decimal : numbers.B().decimal,
                          first ? numbers.K().decimal : numbers.Q().decimal,
                          first ? numbers.Y1().decimal : numbers.Y2().decimal, first ? 1 : 2);
        }
        line << " is a solution";
    }
}

}  // namespace

void describeSolution(MessageLine& line, const TypedNumbers& numbers, const Verdict& verdict) {
    constexpr std::string_view notReliable = ": the solution shown is not reliable";
    switch (verdict.cause) {
        case Cause::none:
        case Cause::numberRunInto:
        case Cause::numberNotRead: return;
        case Cause::noSolution:
        case Cause::infinitelyManySolutions:
            describeZeroDeterminant(line, verdict, numbers);
            // The determinant shown may differ from the exact 0, so the message explains why: an
            // operation out of range if there was one, otherwise rounding. A shown 0 with no such
            // operation needs no remark.
            if (verdict.range.operation != nullptr) {
                line << " (";
                describeOperation(line, verdict);
                line << ", and the determinant shown is " << NumberText(verdict.shownDeterminant)
                     << ")";
            } else if (verdict.shownDeterminant != 0.0) {
                line << " (rounding made the determinant shown "
                     << NumberText(verdict.shownDeterminant) << ", not 0)";
            }
            return;
        case Cause::operationOutOfRange:
            describeOperation(line, verdict);
            line << notReliable;
            break;
        case Cause::zeroDeterminant: line << "no unique solution: the determinant is 0"; break;
        case Cause::zeroTypedDeterminant:
            line << "no unique solution: the determinant of the numbers typed is 0";
            break;
        case Cause::determinantWithinRounding:
            line << "the determinant is 0 within rounding" << notReliable;
            break;
        case Cause::determinantRoundedToZero:
            line << "the determinant is 0 only after rounding (the numbers typed give one that"
                    " is not 0)"
                 << notReliable;
            break;
        case Cause::digitsWrong: describeWrongDigits(line, verdict); break;
        case Cause::digitsNotVouched:
            line << "the digits of " << doubtfulUnknowns(verdict) << " cannot be vouched for"
                 << notReliable;
            break;
    }
    // Reached only by the causes that break. It extends the sentence, as in "the determinant is 0
    // within rounding: the solution shown is not reliable: for the numbers typed, x = 1 and y =
    // 2", and is left out when the verdict holds no exact solution.
    if (verdict.exact) {
        line << ": for the numbers typed, x = " << NumberText(verdict.exact->x)
             << " and y = " << NumberText(verdict.exact->y);
    }
}

}  // namespace cramer
