#pragma once

#include "input/equation_pair.hpp"
#include "solver/cramer.hpp"

namespace cramer {

// Every line of the report, and only here. The report is 65 lines on
// standard output, in this order, each block written by one function:
//
//    7  the banner                                      printBanner
//    6  the prompts, one before each number is read     printPrompt
//       (readEquationPair calls it, given it by the run's driver)
//    4  the equations as entered                        printWorkedSolution
//    9  the determinant                                   "
//    9  the working for x                                 "
//    9  the working for y                                 "
//    5  the result                                        "
//   13  the substitution check                          printSubstitutionCheck
//    3  the closing lines                               printClosing
//
// Its text is fixed to the byte: scripts read it.

void printBanner();

// The prompt for the coefficient of this name ("A", "K", "Y1", ...).
void printPrompt(const char* name);

// The equations as entered, the determinant, the working for x and for y,
// and the result.
void printWorkedSolution(const EquationPair& pair, const CramerSolution& solution);

// Both equations again, then x and y substituted into each left-hand side,
// step by step, beside its right-hand side.
void printSubstitutionCheck(const EquationPair& pair, const CramerSolution& solution);

// A blank line, "Line Ends" and "Press Any Key To Continue", each of the
// last two flushed, so that they are on the screen before the key wait.
void printClosing();

}  // namespace cramer
