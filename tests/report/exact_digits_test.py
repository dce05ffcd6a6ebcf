#!/usr/bin/env python3
"""The exit status against the exact solution of the numbers as typed.

Status 0 promises that x and y shown are the exact solution, computed here
in rational arithmetic on the decimals typed, rounded to six significant
digits (either neighbour when it lies halfway), an exact 0 shown as 0.
Seeded systems of several kinds run through the real binary, and each is
checked both ways:

- no status 0 with a value shown that is not the exact one rounded;
- where every number has no non-zero digit past its 800th significant one
  (what cramer holds exactly), no status 2 where both are right and no operation of the
  working left the range of a double; a determinant of exactly 0 named
  "no solution" or "infinitely many solutions" rightly; every other status
  2 ending with the exact x and y, rounded, in the report's notation; every
  number of a message that is not said to be "about" the number typed
  exactly, and none written -0;
- past 800 digits, a determinant of 0 says that there is no unique
  solution, and a message that names one unknown leaves the other right.

    exact_digits_test.py CRAMER --emulator [EMULATOR...]

Prints a table of what it found, kind by kind.
"""
import concurrent.futures
import math
import os
import random
import re
import subprocess
import sys
import tempfile
import unittest
from fractions import Fraction

from harness import ARGS, COMMAND, ROUNDED_TO_ZERO, run_tests

DETERMINANT_MESSAGES = (
    "cramer: no unique solution: the determinant is 0\n",
    "cramer: no unique solution: the determinant of the numbers typed is 0\n",
    "cramer: the determinant is 0 within rounding: the solution shown is not reliable\n",
)
NO_SOLUTION = "cramer: no solution: "
INFINITELY_MANY = "cramer: infinitely many solutions: "
DIGITS_MESSAGE = "cramer: the digits of {} cannot be vouched for: the solution shown is not reliable\n"
WRONG_MESSAGE = "cramer: the digits of {} shown are wrong"
HELD_DIGITS = 800  # significant digits that cramer holds exactly
# Numbers of 19 digits at both ends of the double range.
WIDEST = ("1.797693134862315708e308 2.225073858507201401e-308 1.111111111111111111e-307"
          " 3.333333333333333333e-307 1.234567890123456789e308 9.876543210987654321e307")
SMALLEST_NORMAL = 2.2250738585072014e-308

# Comfortably inside the normal range of a double, so that no product,
# difference or quotient leaves it.
SAFE_LOW, SAFE_HIGH = Fraction(10) ** -280, Fraction(10) ** 280


def decimal_text(value):
    """A Fraction whose denominator divides a power of ten, exactly as decimal text."""
    sign = "-" if value < 0 else ""
    value = abs(value)
    scale = 0
    while value.denominator != 1:
        value *= 10
        scale += 1
    digits = str(value.numerator)
    if scale == 0:
        return sign + digits
    digits = digits.rjust(scale + 1, "0")
    return f"{sign}{digits[:-scale]}.{digits[-scale:]}"


def significant_digits(text):
    mantissa = text.lstrip("+-").split("e")[0].split("E")[0].replace(".", "")
    return len(mantissa.strip("0"))


class System:
    """Six numbers as typed, and the exact values they stand for."""

    def __init__(self, kind, texts):
        self.kind = kind
        self.texts = texts
        self.values = [Fraction(t) for t in texts]
        a, k, y1, b, q, y2 = self.values
        self.products = {"det": (a * q, b * k), "x": (y1 * q, y2 * k), "y": (a * y2, b * y1)}
        self.det = a * q - b * k
        self.numerators = {"x": y1 * q - y2 * k, "y": a * y2 - b * y1}
        self.exact = ({c: n / self.det for c, n in self.numerators.items()}
                      if self.det != 0 else None)

    def held(self):
        """Whether every number is held exactly by cramer."""
        return all(significant_digits(t) <= HELD_DIGITS for t in self.texts)

    def consistent(self):
        """For a determinant of 0: whether the equations have solutions."""
        a, k, y1, b, q, y2 = self.values
        if a == k == b == q == 0:
            return y1 == y2 == 0
        return all(n == 0 for n in self.numerators.values())

    @property
    def line(self):
        return " ".join(self.texts) + "\n"

    def in_safe_range(self):
        def safe(value, low=SAFE_LOW):
            return value == 0 or low <= abs(value) <= SAFE_HIGH
        if any(not safe(p) for pair in self.products.values() for p in pair):
            return False
        if not all(safe(v) for v in [self.det, *self.numerators.values()]):
            return False
        return self.exact is not None and all(safe(v) for v in self.exact.values())

    def knowable(self):
        """Whether cramer can know that digits which are right are right.

        Integers whose products all fit a double's 53 bits are worked out
        exactly up to the last division. Otherwise every number must be a
        short decimal (at most 9 significant digits), and each difference
        must cancel little: its products at most a million times the
        difference, or, for a numerator, exactly 0."""
        if not self.in_safe_range():
            return False
        exact_integers = all(v.denominator == 1 and abs(v) <= 2 ** 53 for v in self.values) and all(
            abs(p) <= 2 ** 53 for pair in self.products.values() for p in pair)
        if exact_integers:
            return True
        if any(significant_digits(t) > 9 for t in self.texts):
            return False

        def cancels_little(name, difference):
            p1, p2 = self.products[name]
            return abs(p1) + abs(p2) <= 10 ** 6 * abs(difference)
        return cancels_little("det", self.det) and all(
            n == 0 or cancels_little(c, n) for c, n in self.numerators.items())


def decimal_exponent(value):
    """The exponent of the first significant digit of value, not 0, exactly."""
    value = abs(value)
    numerator, denominator = value.numerator, value.denominator
    exponent = len(str(numerator)) - len(str(denominator))
    while Fraction(10) ** exponent > value:
        exponent -= 1
    while Fraction(10) ** (exponent + 1) <= value:
        exponent += 1
    return exponent


def six_digit_roundings(exact):
    """The six-digit roundings of an exact value that count as right, as
    (sign, digits, exponent): one, or both neighbours when it lies halfway."""
    if exact == 0:
        return [(1, 0, 0)]
    sign = -1 if exact < 0 else 1
    exponent = decimal_exponent(exact)
    scaled = abs(exact) / Fraction(10) ** (exponent - 5)
    down = math.floor(scaled)
    candidates = [down] if scaled - down < Fraction(1, 2) else (
        [down + 1] if scaled - down > Fraction(1, 2) else [down, down + 1])
    return [(sign, 100000, exponent + 1) if d == 1000000 else (sign, d, exponent)
            for d in candidates]


def notation(sign, digits, exponent):
    """The report's notation for a six-digit value (printf's %g, written here
    from its definition, for any exponent)."""
    if digits == 0:
        return "0"
    text = str(digits).rstrip("0")
    minus = "-" if sign < 0 else ""
    if -4 <= exponent < 6:
        if exponent < 0:
            return f"{minus}0.{'0' * (-exponent - 1)}{text}"
        whole = text[:exponent + 1].ljust(exponent + 1, "0")
        rest = text[exponent + 1:]
        return minus + whole + (f".{rest}" if rest else "")
    mantissa = text[0] + (f".{text[1:]}" if len(text) > 1 else "")
    return f"{minus}{mantissa}e{'-' if exponent < 0 else '+'}{abs(exponent):02d}"


def nearest_text(exact):
    """The exact value rounded to six digits (ties to even), as cramer names it."""
    roundings = six_digit_roundings(exact)
    chosen = roundings[0] if len(roundings) == 1 else min(roundings, key=lambda r: r[1] % 2)
    return notation(*chosen)


def shown_right(shown, exact):
    """Whether the report's text for an unknown is the exact value rounded
    to six significant digits (an exact 0 shown as 0 or -0)."""
    if exact == 0:
        return shown in ("0", "-0")
    return shown in [notation(*r) for r in six_digit_roundings(exact)]


def range_fault(values):
    """Whether an operation of the working, in doubles, leaves their range:
    a product that overflows or falls below the normal range from non-zero
    factors, or a difference that overflows."""
    a, k, y1, b, q, y2 = (float(v) for v in values)
    for first, second in ((a, q), (b, k)), ((y1, q), (y2, k)), ((a, y2), (b, y1)):
        products = []
        for f, g in (first, second):
            p = f * g
            if math.isinf(p) or (f != 0 and g != 0 and abs(p) < SMALLEST_NORMAL):
                return True
            products.append(p)
        if math.isinf(products[0] - products[1]):
            return True
    return False


# ---------------------------------------------------------------- systems

def short_decimal(rng, low_exponent=-2, high_exponent=2, digits=3):
    """A decimal of at most `digits` significant digits, not 0."""
    mantissa = rng.randint(1, 10 ** digits - 1) * rng.choice((1, -1))
    return Fraction(mantissa) * Fraction(10) ** rng.randint(low_exponent, high_exponent)


def long_decimal(rng):
    """A decimal of 20 to 25 significant digits: past what cramer holds exactly."""
    digits = rng.randint(20, 25)
    mantissa = rng.randint(10 ** (digits - 1), 10 ** digits - 1) * rng.choice((1, -1))
    return Fraction(mantissa, 10 ** (digits - rng.randint(1, 3)))


def integers(rng):
    bound = rng.choice((20, 10 ** 4, 10 ** 8))
    return [rng.randint(-bound, bound) for _ in range(6)]


def nearly_singular_integers(rng):
    """Nine-digit integers whose products pass 2^53 and cancel to a far
    smaller determinant."""
    while True:
        a, k, b = (rng.randint(10 ** 8, 10 ** 9 - 1) for _ in range(3))
        q = round(Fraction(b * k + rng.randint(10 ** 5, 10 ** 8), a))
        if a * q != b * k:
            return [a, k, rng.randint(1, 10 ** 9), b, q, rng.randint(1, 10 ** 9)]


def short_decimals(rng):
    while True:
        values = [short_decimal(rng) for _ in range(6)]
        a, k, _, b, q, _ = values
        if a * q != b * k and abs(a * q) + abs(b * k) <= 100 * abs(a * q - b * k):
            return values


def exact_zero_component(rng):
    while True:
        a, k, b, q = (short_decimal(rng) for _ in range(4))
        if a * q == b * k:
            continue
        known = short_decimal(rng)
        if rng.random() < 0.5:  # y = 0
            return [a, k, a * known, b, q, b * known]
        return [a, k, k * known, b, q, q * known]  # x = 0


def parallel_rows(rng):
    row = [long_decimal(rng) for _ in range(3)] if rng.random() < 0.3 else [
        short_decimal(rng) for _ in range(3)]
    factor = rng.choice((Fraction(3), Fraction(3, 10), Fraction(5, 2), Fraction(1, 10),
                         Fraction(-7), Fraction(12, 100)))
    second = [factor * v for v in row]
    if rng.random() < 0.5:
        second[2] += short_decimal(rng)  # no solution at all
    return [*row, *second]


def nearly_parallel(rng):
    a, k, y1 = (short_decimal(rng) for _ in range(3))
    factor = rng.choice((Fraction(3), Fraction(3, 10), Fraction(5, 2), Fraction(-7)))
    nudge = Fraction(rng.choice((1, -1)), 10 ** rng.randint(2, 12)) * abs(k)
    return [a, k, y1, factor * a, factor * k + nudge, factor * y1 + short_decimal(rng)]


def wide_exponents(rng):
    while True:
        values = [short_decimal(rng, -120, 120, 4) for _ in range(6)]
        if rng.random() < 0.5:  # each equation scaled by its own power of ten
            scale = [Fraction(10) ** rng.randint(-150, 150) for _ in range(2)]
            values = [short_decimal(rng, 0, 1) * scale[i // 3] for i in range(6)]
        system = System("", [decimal_text(v) for v in values])
        if system.in_safe_range():
            return values


def held_decimal(rng, low_exponent=-3, high_exponent=3, most=800):
    """A decimal of 20 to `most` significant digits, held exactly all the same."""
    digits = rng.choice((rng.randint(20, 60), rng.randint(20, most)))
    mantissa = rng.randint(10 ** (digits - 1), 10 ** digits - 1) * rng.choice((1, -1))
    return Fraction(mantissa, 10 ** (digits - 1)) * Fraction(10) ** rng.randint(
        low_exponent, high_exponent)


def long_held(rng):
    """Numbers of 20 to 800 digits, some at far exponents, beside short ones."""
    far = rng.random() < 0.3
    return [held_decimal(rng, -100, 100) if far or rng.random() < 0.7 else short_decimal(rng)
            for _ in range(6)]


def long_singular(rng):
    """A second row that is a long factor times the first, or its left side
    alone, or one left side 0: no solution or infinitely many. Factors and
    rows of at most 400 digits, so that every product is held."""
    row = [held_decimal(rng, most=400) if rng.random() < 0.6 else short_decimal(rng)
           for _ in range(3)]
    shape = rng.random()
    if shape < 0.2:  # the first left side 0
        row[0] = row[1] = Fraction(0)
        second = [held_decimal(rng), Fraction(0) if rng.random() < 0.5 else held_decimal(rng),
                  held_decimal(rng)]
        return [*row, *second]
    if shape < 0.4:  # a 0 coefficient in the line of solutions
        row[rng.randint(0, 1)] = Fraction(0)
    factor = rng.choice((Fraction(1), Fraction(-1), held_decimal(rng, 0, 0, 400),
                         Fraction(rng.randint(1, 10 ** 25), 10 ** rng.randint(0, 30))))
    second = [factor * v for v in row]
    if rng.random() < 0.5:
        second[2] += held_decimal(rng) * Fraction(10) ** -30  # parallel, past the 19th digit
    return [*row, *second]


def long_exact_zero(rng):
    """An unknown exactly 0, or x on a six-digit halfway point reached only
    past the 19th digit, or a hair beside it. Each product of at most 800
    digits, so that every number is held."""
    a, k, b, q = (held_decimal(rng, most=380) for _ in range(4))
    if rng.random() < 0.5:
        known = held_decimal(rng, most=380)
        return [a, k, a * known, b, q, b * known] if rng.random() < 0.5 else [
            a, k, k * known, b, q, q * known]
    x = Fraction(rng.randint(100000, 999999) * 10 + 5, 10 ** 6) + rng.choice(
        (0, 0, Fraction(1, 10 ** 40), -Fraction(1, 10 ** 40)))
    return [a, Fraction(0), a * x, b, q, b * x + q * held_decimal(rng, most=380)]


def digits_800(rng):
    """Numbers of exactly 800 significant digits, whose last digit decides."""
    values = [held_decimal(rng) for _ in range(6)]
    text = "1." + "0" * 798 + "1"
    values[rng.randint(0, 5)] = Fraction(text)
    return values


KINDS = [
    ("integers", integers),
    ("nearly singular", nearly_singular_integers),
    ("short decimals", short_decimals),
    ("exact 0 component", exact_zero_component),
    ("parallel rows", parallel_rows),
    ("nearly parallel", nearly_parallel),
    ("wide exponents", wide_exponents),
    ("long held", long_held),
    ("long singular", long_singular),
    ("long exact 0", long_exact_zero),
    ("800 digits", digits_800),
]
SYSTEMS_OF_EACH_KIND = 100

# Systems where the rule's bound is nearly tight, found by search, so that a
# bound made smaller lets a wrong answer through:
# - the numbers are integers, held exactly, and the bound is the rounding
#   error of the products itself: x is off in its sixth digit, by a
#   relative error between 1 and 2 times the largest the rule accepts;
# - an exact determinant of 0 from long decimals, each read with close to
#   the largest error a double allows (all in one direction), so that
#   rounding leaves two thirds of the bound as the computed determinant.
TIGHT = [
    "501344308 584289077 630805470 668964512 779641159 985498223",
    "744464956 710229438 757207965 908407009 866632330 294588883",
    "413530690 948200805 767720931 778829363 1785808519 358803129",
    "1.0000000000000003234131 1.000000000000000647214050000000104721469022445 1 2"
    " 2.0000000000000006476019 1",
    "1.0000000000000003221278 1.00000000000000063664805000000010131571618795 1 2"
    " 2.0000000000000006290405 1",
]


# Systems of numbers held exactly, decided by the exact solution, with the
# status and message they must give frozen beside them (and, as every
# system here, checked against the exact solution).
def ending(x, y):
    return f": for the numbers typed, x = {x} and y = {y}\n"


def wrong(unknowns, x, y):
    return WRONG_MESSAGE.format(unknowns) + ending(x, y)


SAME_LEFT = (f"{NO_SOLUTION}the two equations have the same left side but not the same right"
             " side: the lines are parallel\n")


def parallel(factor):
    return (f"{NO_SOLUTION}the left side of the second equation is the first's times {factor},"
            " but its right side is not: the lines are parallel\n")


EXACT = [
    # Integers beside 2^60 and a decimal that a double cannot hold: only
    # the exact products show that the determinant, 64 as computed, is
    # 57.6. One row for each place in A*Q - B*K.
    ("0.1 115292150460684640 1 1 1152921504606846976 2", 2,
     wrong("x and y", "1.60128e+16", -0.0138889)),
    ("1152921504606846976 1 1 115292150460684640 0.1 2", 2,
     wrong("x and y", -0.0329861, "3.80304e+16")),
    ("115292150460684640 0.1 1 1152921504606846976 1 2", 2,
     wrong("x and y", -0.0138889, "1.60128e+16")),
    ("115292150460684640 1152921504606846976 1 0.1 1 2", 2,
     wrong("x and y", "4.0032e+16", "-4.0032e+15")),
    # Rows that a rounding bound could not vouch for, right all the same.
    ("1.2000000003313094 1 1 1.1999999996651756 1 1e-18", 0, None),
    ("1 1 1.2000000003319757 0 1 1.199999999665842", 0, None),
    ("1.5e-154 1.5e-154 1 1.5e-154 1.500000012565095e-154 2", 0, None),
    ("9007199254740991 9007199254740989 9007199254740989 3 9007199254740987 9007199254740987",
     0, None),
    ("1 1 2 1 1.000000001 2.000000001", 0, None),
    ("1 0 5 0 1 7", 0, None),
    # The exact y is 0, shown as -6.93889e-16.
    ("0.1 0.2 0.3 0.3 0.4 0.9", 2, wrong("y", 3, 0)),
    # Determinants of exactly 0: parallel lines, one line twice (in
    # products past 64 bits too), a zero row, a zero column, all zeros.
    ("1 2 3 2 4 5", 2, parallel(2)),
    ("0.3333333333 0.6666666667 1 0.3333333333 0.6666666667 2", 2, SAME_LEFT),
    ("9999999999999999999 9999999999999999999 1 9999999999999999999 9999999999999999999 2", 2,
     SAME_LEFT),
    ("1 2 3 2 4 6", 2, f"{INFINITELY_MANY}the second equation is the first times 2, so every"
                       " x and y with 1x + 2y = 3 is a solution\n"),
    ("0.1 0.3 1 0.3 0.9 3", 2, f"{INFINITELY_MANY}the second equation is the first times 3, so"
                               " every x and y with 0.1x + 0.3y = 1 is a solution (rounding made"
                               " the determinant shown 1.38778e-17, not 0)\n"),
    ("1 3 1 3 9 2", 2, f"{NO_SOLUTION}the left side of the second equation is the first's times"
                       " 3, but its right side is not: the lines are parallel\n"),
    ("3 6 1 1 2 4", 2, f"{NO_SOLUTION}the left side of the second equation is the first's times"
                       " about 0.333333, but its right side is not: the lines are parallel\n"),
    ("0 0 5 2 4 6", 2, f"{NO_SOLUTION}the first equation reads 0 = 5, which no x and y"
                       " satisfy\n"),
    ("2 4 6 0 0 0", 2, f"{INFINITELY_MANY}the second equation reads 0 = 0, so every x and y"
                       " with 2x + 4y = 6 is a solution\n"),
    ("0 2 6 0 4 12", 2, f"{INFINITELY_MANY}the second equation is the first times 2, so every"
                        " x, with y = 3, is a solution\n"),
    ("3 0 1 6 0 2", 2, f"{INFINITELY_MANY}the second equation is the first times 2, so every"
                       " y, with x = about 0.333333, is a solution\n"),
    ("0 0 0 0 0 0", 2, f"{INFINITELY_MANY}every coefficient and both right sides are 0, so"
                       " every x and y is a solution\n"),
    ("0 0 0 0 0 -2", 2, f"{NO_SOLUTION}every coefficient is 0, and the second equation reads"
                        " 0 = -2\n"),
    # Its products overflow, yet there is no solution at all.
    ("1e200 2e200 1 2e200 4e200 3", 2, parallel(2).rstrip("\n") +
     " (A*Q overflows a double, and the determinant shown is -nan)\n"),
    # About a six-digit halfway point: x = 1.000005 exactly, on it (shown
    # 1.00001, from the double above it); one unit of the 19th digit below
    # it, which the double rounds onto it; one above. Then 1.000025 plus a
    # unit of the 19th digit, whose double lies below the halfway point.
    ("1000000000000000000 0 1000005000000000000 0 1 1", 0, None),
    ("1000000000000000000 0 1000004999999999999 0 1 1", 2, wrong("x", 1, 1)),
    ("1000000000000000000 0 1000005000000000001 0 1 1", 0, None),
    ("1000000000000000000 0 1000025000000000001 0 1 1", 2, wrong("x", 1.00003, 1)),
    # x past the range of a double, named all the same.
    ("1e-200 0 1e200 0 1 1", 2, "cramer: the solution is out of the range of a double" +
     ending("1e+400", 1)),
    # Numbers of 19 digits at both ends of the double range.
    (WIDEST, 2, "cramer: A*Q overflows a double: the solution shown is not reliable" +
     ending("5.19057e-616", 0.8)),
    # Determinants of 1e-16 and of 1 that only the doubles make 0.
    ("1 1 1 1 1.0000000000000001 1", 2, ROUNDED_TO_ZERO.rstrip("\n") + ending(1, 0)),
    ("9007199254740993 9007199254740992 1 1 1 2", 2,
     ROUNDED_TO_ZERO.rstrip("\n") + ending("-1.80144e+16", "1.80144e+16")),
]

def past_kept(text):
    """A decimal with a 1 added as its 1000th significant digit: past the
    800 that the scanner keeps (it notes only that a later digit is not 0),
    and far too small to change the number's double."""
    mantissa, e, exponent = text.partition("e")
    assert "." in mantissa
    digits = mantissa.replace(".", "").lstrip("+-")
    first = len(digits) - len(digits.lstrip("0"))
    return mantissa + "0" * (999 - (len(digits) - first)) + "1" + e + exponent


# Systems with a number past 19 digits, once decided by a rounding bound,
# now by the exact solution like any number held.
BOUNDED = [
    # A coefficient of 21 digits whose double is 1: the determinant is
    # 1e-20, not 0, though both doubles' products are 1. In A*Q, then in B*K.
    ("1.00000000000000000001 1 1 1 1 1", 2, ROUNDED_TO_ZERO.rstrip("\n") + ending(0, 1)),
    ("1 1 1 1.00000000000000000001 1 1", 2, ROUNDED_TO_ZERO.rstrip("\n") + ending(0, 1)),
    # Well-conditioned, with a coefficient of 23 digits.
    ("2.0000000000000000000001 3 8 1 -1 -1", 0, None),
    # A factor typed as 0 beside a long number: no solution, and the factor
    # said to be about what it is.
    ("0 1.2345678901234567890123 1 0 2.5 3", 2, parallel("about 2.025")),
    ("3 1.2345678901234567890123 0 2 1 0", 0, None),
    # x = 1.0000050000000000000001 lies just above a halfway point.
    ("1 0 1.0000050000000000000001 0 1 1", 0, None),
    # A determinant near 1e-10 beside a long number: x is exactly
    # -9999999998.99, shown right.
    ("1.0000000000000000000001 1 1 1 1.0000000001 2", 0, None),
    # At the edge of each term of the rule, with a number past the digits
    # kept, so that only the bound can decide. A determinant of about
    # 4.6e-316, below the normal range: the 2^-1070 that the bound adds for
    # underflow is 1.7e-7 of it, and the whole bound just under 4e-7, so x
    # and y are vouched for (they are right); twice as much would not be.
    (f"2.7450535399114907e-154 2.6225211659240504e-154 {past_kept('1.0000000000000000000001')}"
     " 2.6225211659240504e-154 2.505458349621107e-154 0", 0, None),
    # x just above 1.234565, by less than the interval that the bound and
    # the rounding of x give: the low end rounds to 1.23456, so the 1.23457
    # shown (right, as it happens) cannot be vouched for.
    (f"1 0 {past_kept('1.23456500000000060000000000000000001')} 0 1 1", 2, "x"),
    # x the largest double: the high end of its interval overflows, and
    # an end that is not finite vouches for nothing.
    (f"1 0 {past_kept('1.797693134862315700000000001e308')} 0 1 1", 2, "x"),
]

# Every number of a message as typed: the line of solutions and 0 = V
# with every digit, never -0, and an exact factor of 1 said in words.
# Then numbers of 800 and 801 digits: the last held, the second not,
# where only a bound is left.
DIGITS_800 = "1." + "0" * 798 + "1"
DIGITS_801 = "1." + "0" * 799 + "1"
TYPED = [
    ("1.0000001 2 3 2.0000002 4 6", 2, f"{INFINITELY_MANY}the second equation is the first"
     " times 2, so every x and y with 1.0000001x + 2y = 3 is a solution\n"),
    ("704.1835000000000001 -2 3 704.1835000000000001 -2 3", 2, f"{INFINITELY_MANY}the two"
     " equations are the same, so every x and y with 704.1835000000000001x - 2y = 3 is a"
     " solution\n"),
    ("0 0 0.2007014999999999999 0 0 0", 2, f"{NO_SOLUTION}every coefficient is 0, and the first"
     " equation reads 0 = 0.2007014999999999999\n"),
    ("1 2 -0 2 4 0", 2, f"{INFINITELY_MANY}the second equation is the first times 2, so every"
     " x and y with 1x + 2y = 0 is a solution\n"),
    ("0 0 -0 1e-300 2.5e300 3", 2, f"{INFINITELY_MANY}the first equation reads 0 = 0, so every"
     " x and y with 1e-300x + 2.5e+300y = 3 is a solution\n"),
    ("0 0 0 0 0 1.00000000000000000001", 2, f"{NO_SOLUTION}every coefficient is 0, and the"
     " second equation reads 0 = 1.00000000000000000001\n"),
    ("1 2 3 1 2 4", 2, SAME_LEFT),
    (f"{DIGITS_800} 1 1 1 1 1", 2, ROUNDED_TO_ZERO.rstrip("\n") + ending(0, 1)),
    (f"{DIGITS_800} 1 {DIGITS_800} 1 1 1", 2, ROUNDED_TO_ZERO.rstrip("\n") + ending(1, 0)),
    (f"0 0 0 0 0 {DIGITS_800}", 2, f"{NO_SOLUTION}every coefficient is 0, and the second"
     f" equation reads 0 = {DIGITS_800}\n"),
    # Numbers of 800 digits at both ends of the double range: the widest
    # spread that the exact solution holds.
    (" ".join(["1." + "7" * 799 + "e308", "2." + "3" * 799 + "e-308", "3." + "1" * 799 + "e-308",
               "4." + "9" * 799 + "e-308", "1." + "2" * 799 + "e308", "-9." + "8" * 799 + "e307"]),
     2, "cramer: A*Q overflows a double: the solution shown is not reliable" +
     ending("2.81193e-616", -0.809091)),
    (f"{DIGITS_801} 1 1 1 1 1", 2, "within rounding"),
    (f"0 0 0 0 0 {DIGITS_801}", 2, "no unique solution"),
]


def deciding_message(what):
    messages = {
        None: "",
        "within rounding": DETERMINANT_MESSAGES[2],
        "no unique solution": DETERMINANT_MESSAGES[0],
    }
    if what in messages:
        return messages[what]
    return what if what.startswith("cramer: ") else DIGITS_MESSAGE.format(what)


def seeded_systems():
    rng = random.Random(22)
    return [System(kind, [decimal_text(Fraction(v)) for v in make(rng)])
            for kind, make in KINDS for _ in range(SYSTEMS_OF_EACH_KIND)] + [
        System("tight bound", line.split()) for line in TIGHT]


# ---------------------------------------------------------------- running

def run_once(system):
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        status = subprocess.run(COMMAND, input=system.line.encode(), stdout=out, stderr=err,
                                start_new_session=True, timeout=120, check=False).returncode
        out.seek(0)
        err.seek(0)
        return status, out.read().decode().replace("\r\n", "\n"), err.read().decode()


def solve(system):
    """cramer's status, message and the shown x and y, for one system."""
    status, report, message = run_once(system)
    # cramer writes its banner before anything can fail: nothing at all on
    # standard output is wine failing to start it, as it now and then does
    # with several programs starting at once. Tried again, a few times.
    for _ in range(3):
        if not (ARGS.windows and report == ""):
            break
        print(f"wine did not start cramer for {system.line.strip()}: tried again",
              file=sys.stderr)
        status, report, message = run_once(system)
    message = message.replace("\r\n", "\n")
    shown = {}
    for line in report.splitlines():
        for unknown in ("x", "y"):
            label = f" The Value Of {unknown.upper()} ==> "
            if line.startswith(label):
                shown[unknown] = line[len(label):]
    return status, message, shown


def faults(system, status, message, shown):
    """What is wrong with cramer's answer for the system: a list of texts."""
    if set(shown) != {"x", "y"}:
        return ["no whole report"]
    found = []
    right = ({c: shown_right(shown[c], system.exact[c]) for c in ("x", "y")}
             if system.exact is not None else {"x": False, "y": False})
    if status == 0 and not all(right.values()):
        found.append("status 0 with a wrong digit")
    if system.held():
        if status != 0 and all(right.values()) and not range_fault(system.values):
            found.append(f"needless status {status}")
        if system.det == 0:
            named = INFINITELY_MANY if system.consistent() else NO_SOLUTION
            if not message.startswith(named):
                found.append(f"not named {named.split(': ')[1]!r}")
            found += typed_numbers_faults(system, message)
        elif status == 2:
            ending = (f": for the numbers typed, x = {nearest_text(system.exact['x'])}"
                      f" and y = {nearest_text(system.exact['y'])}\n")
            if not message.endswith(ending):
                found.append(f"no{ending.rstrip()}")
            for named, other in (("x", "y"), ("y", "x")):
                if message.startswith(WRONG_MESSAGE.format(named) + ":") and not right[other]:
                    found.append(f"{other} wrong, not named")
        return found
    if status != 0 and all(right.values()) and system.knowable():
        found.append(f"needless status {status}")
    if system.det == 0 and status == 2 and message not in DETERMINANT_MESSAGES:
        found.append("a determinant of 0 not named")
    if system.det != 0 and "no unique solution" in message:
        found.append("no unique solution claimed")
    for named, other in (("x", "y"), ("y", "x")):
        if message == DIGITS_MESSAGE.format(named) and not right[other]:
            found.append(f"{other} wrong, not named")
    return found


NUMBER = r"(-?[0-9.]+(?:e[+-][0-9]+)?)"


def typed_numbers_faults(system, message):
    """The numbers of a message on a determinant of 0, against those typed:
    the line of solutions, "reads 0 = V" and a factor not said to be about."""
    found = []
    a, k, y1, b, q, y2 = system.values
    if re.search(r"(?<![0-9.e])-0(?![0-9.])", message):
        found.append("-0 written")
    first_zero = a == k == 0
    line = (b, q, y2) if first_zero else (a, k, y1)
    if match := re.search(NUMBER + r"x ([+-]) " + NUMBER + r"y = " + NUMBER + " is a solution",
                          message):
        sign = 1 if match.group(2) == "+" else -1
        written = (Fraction(match.group(1)), sign * Fraction(match.group(3)),
                   Fraction(match.group(4)))
        if written != line:
            found.append("the line of solutions is not the equation typed")
    for match in re.finditer(r"the (first|second) equation reads 0 = " + NUMBER + r"(?:,| is)",
                             message):
        right = y1 if match.group(1) == "first" else y2
        if Fraction(match.group(2)) != right:
            found.append("0 = V is not the number typed")
    factor = None
    if a != 0 or k != 0:
        factor = b / a if a != 0 else q / k
    if match := re.search(r"times " + NUMBER + "[,:]", message):
        if Fraction(match.group(1)) != factor:
            found.append("the factor is not exact")
    if ("the two equations are the same" in message or "the same left side" in message) != (
            factor == 1 and not first_zero and (b != 0 or q != 0)):
        found.append("the same equations claimed wrongly, or not claimed")
    return found


# The table's columns: "2, digits right" is how cautious the rule is, and
# "needless 2" counts those of them that cramer can know to be right.
COLUMNS = ["systems", "status 0", "status 2", "status 0 wrong", "2, digits right", "needless 2"]


def check(systems):
    """Every system's faults, and the table of figures, kind by kind."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        answers = list(pool.map(solve, systems))
    table = {}
    all_faults = []
    for system, (status, message, shown) in zip(systems, answers):
        row = table.setdefault(system.kind, dict.fromkeys(COLUMNS, 0))
        row["systems"] += 1
        row["status 0"] += status == 0
        row["status 2"] += status == 2
        found = faults(system, status, message, shown)
        row["status 0 wrong"] += "status 0 with a wrong digit" in found
        row["2, digits right"] += status == 2 and system.exact is not None and all(
            shown_right(shown[c], system.exact[c]) for c in ("x", "y"))
        row["needless 2"] += any(f.startswith("needless") for f in found)
        all_faults += [f"{system.kind}: {system.line.strip()}: {f} ({status}, "
                       f"{message.strip() or 'no message'}, x {shown.get('x')}, "
                       f"y {shown.get('y')})" for f in found]
    return all_faults, table


def print_table(table):
    print()
    print(f"{'kind':<18}" + "".join(f"{c:>16}" for c in COLUMNS))
    total = {c: sum(row[c] for row in table.values()) for c in COLUMNS}
    for kind, row in [*table.items(), ("all", total)]:
        print(f"{kind:<18}" + "".join(f"{row[c]:>16}" for c in COLUMNS))


class ExactDigits(unittest.TestCase):
    def test_seeded_systems(self):
        found, table = check(seeded_systems())
        print_table(table)
        self.assertEqual(found, [])

    def test_deciding_systems(self):
        rows = EXACT + BOUNDED + TYPED
        systems = [System("deciding", line.split()) for line, _, _ in rows]
        found, _ = check(systems)
        self.assertEqual(found, [])
        for (line, status, what), system in zip(rows, systems):
            with self.subTest(line):
                got_status, message, _ = solve(system)
                self.assertEqual((got_status, message), (status, deciding_message(what)))


if __name__ == "__main__":
    run_tests()
