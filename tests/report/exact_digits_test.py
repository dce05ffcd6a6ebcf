#!/usr/bin/env python3
"""The exit status against the exact solution of the numbers as typed.

Status 0 promises that x and y shown are the exact solution, computed here
in rational arithmetic on the decimals typed, rounded to six significant
digits (either neighbour when it lies halfway), an exact 0 shown as 0.
Seeded systems of several kinds run through cramer, and each is checked
both ways:

- no status 0 with a value shown that is not the exact one rounded;
- where every number has no non-zero digit past its 800th significant one
  (what cramer holds exactly), no status 2 where both are right, whatever
  left the range of a double on the way; a determinant of exactly 0 named
  "no solution" or "infinitely many solutions" rightly; every other status
  2 saying which values shown are wrong (or beyond the largest double),
  with the first operation out of range on the way to them, and ending
  with the exact x and y, rounded, in the report's notation; every number
  of a message that is not said to be "about" the number typed exactly,
  and none written -0;
- past 800 digits, a determinant of exactly 0 named with the one message
  that the kept digits give: no solution or infinitely many where they
  decide, "no unique solution" where they do not, "0 within rounding"
  where they cannot tell it from 0; a determinant that is not 0 never
  called 0 where the kept digits show it is not; a message that names one
  unknown leaves the other right; and no status 2 for a system whose
  every difference is exactly 0 as typed (and computed so) or cancels
  little, with x and y well away from a six-digit halfway point.

The systems that decide a message run through cramer itself, one run
each; the seeded tables (and the larger ones: subnormal solutions,
products out of range, numbers past 800 digits) through run_probe,
which takes many systems in one process through cramer's own steps, and must
agree with cramer on one system in forty: under an emulator each start of
cramer costs far more than its work.

    exact_digits_test.py CRAMER RUN_PROBE --emulator [EMULATOR...]

Prints a table of what it found, kind by kind.
"""
import concurrent.futures
import itertools
import math
import random
import re
import subprocess
import sys
import tempfile
import unittest
from fractions import Fraction

from harness import ARGS, COMMAND, ROUNDED_TO_ZERO, run_tests

BATCH_COMMAND = [*ARGS.emulator, *ARGS.extra[:1]]
NO_ROOT = "cramer: no unique solution: the determinant is 0\n"
NO_ROOT_TYPED = "cramer: no unique solution: the determinant of the numbers typed is 0\n"
WITHIN_ROUNDING = ("cramer: the determinant is 0 within rounding: the solution shown is not"
                   " reliable\n")
NO_SOLUTION = "cramer: no solution: "
INFINITELY_MANY = "cramer: infinitely many solutions: "
DIGITS_MESSAGE = "cramer: the digits of {} cannot be vouched for: the solution shown is not reliable\n"
WRONG_MESSAGE = "cramer: the digits of {} shown are wrong"
NOT_RELIABLE = re.compile(r"cramer: (\S+(?: - \S+)?) (overflows|underflows) a double: the solution"
                          r" shown is not reliable\n")
HELD_DIGITS = 800  # significant digits that cramer holds exactly
# Numbers of 19 digits at both ends of the double range.
WIDEST = ("1.797693134862315708e308 2.225073858507201401e-308 1.111111111111111111e-307"
          " 3.333333333333333333e-307 1.234567890123456789e308 9.876543210987654321e307")
SMALLEST_NORMAL = 2.2250738585072014e-308
LARGEST_SIX_DIGITS = (179769, 308)  # the largest double, 1.79769e+308, as (digits, exponent)

# Comfortably inside the normal range of a double, so that no product,
# difference or quotient leaves it.
SAFE_LOW, SAFE_HIGH = Fraction(10) ** -280, Fraction(10) ** 280


def decimal_text(value):
    """A Fraction whose denominator divides a power of ten, exactly as decimal text."""
    sign = "-" if value < 0 else ""
    value = abs(value)
    denominator = value.denominator
    twos = fives = 0
    while denominator % 2 == 0:
        denominator //= 2
        twos += 1
    while denominator % 5 == 0:
        denominator //= 5
        fives += 1
    assert denominator == 1, "not a decimal"
    scale = max(twos, fives)
    digits = str(value.numerator * 10 ** scale // value.denominator)
    if scale == 0:
        return sign + digits
    digits = digits.rjust(scale + 1, "0")
    return f"{sign}{digits[:-scale]}.{digits[-scale:]}"


def significant_digits(text):
    mantissa = text.lstrip("+-").split("e")[0].split("E")[0].replace(".", "")
    return len(mantissa.strip("0"))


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


def kept_ends(text):
    """What the number typed may be, as far as cramer knows it: the number
    itself when it is held; for one with a non-zero digit past its 800th
    significant one, the two ends that it lies strictly between, its first
    800 digits and the same plus one unit of the last of them."""
    value = Fraction(text)
    if significant_digits(text) <= HELD_DIGITS:
        return [value]
    unit = Fraction(10) ** (decimal_exponent(value) - HELD_DIGITS + 1)
    cut = abs(value) // unit * unit
    sign = -1 if value < 0 else 1
    return [sign * cut, sign * (cut + unit)]


def zero_status(texts):
    """For a·b − c·d of four numbers typed, what cramer can know of whether
    it is 0: "yes" or "no" when a factor typed as 0 decides, or every
    number is held; else "no" when it is not 0 for any digits that may
    follow the kept ones of those not held, and "unknown" otherwise."""
    values = [Fraction(t) for t in texts]
    first_zero = values[0] == 0 or values[1] == 0
    second_zero = values[2] == 0 or values[3] == 0
    if first_zero or second_zero:
        return "yes" if first_zero == second_zero else "no"
    ends = [kept_ends(t) for t in texts]
    if all(len(e) == 1 for e in ends):
        return "yes" if values[0] * values[1] == values[2] * values[3] else "no"
    # A difference of products is linear in each number: over the box of
    # what they may be it is lowest and highest at corners, and at least
    # one product changes strictly with a number not held, so the open box
    # holds neither end.
    corners = [a * b - c * d for a, b, c, d in itertools.product(*ends)]
    return "no" if min(corners) >= 0 or max(corners) <= 0 else "unknown"


# The operations on the way to x and y, in the order cramer names them:
# products (name, factors by index in A K Y1 B Q Y2, the difference they
# are in), then differences (name, which, its two products).
PRODUCTS = [("A*Q", 0, 4, "det"), ("B*K", 3, 1, "det"), ("Y1*Q", 2, 4, "x"),
            ("Y2*K", 5, 1, "x"), ("A*Y2", 0, 5, "y"), ("B*Y1", 3, 2, "y")]
DIFFERENCES = [("A*Q - B*K", "det", "A*Q", "B*K"), ("Y1*Q - Y2*K", "x", "Y1*Q", "Y2*K"),
               ("A*Y2 - B*Y1", "y", "A*Y2", "B*Y1")]
DIFFERENCE_PAIRS = {"det": (0, 4, 3, 1), "x": (2, 4, 5, 1), "y": (0, 5, 3, 2)}


def range_faults(doubles, on_the_way):
    """The operations, worked in doubles as cramer works them, that leave
    the range of a double, in order: a product that overflows or falls
    below the normal range from non-zero factors, a difference that
    overflows. Only those in the differences named by on_the_way."""
    products = {}
    for name, i, j, which in PRODUCTS:
        f, g = doubles[i], doubles[j]
        products[name] = p = f * g
        if which not in on_the_way:
            continue
        if math.isinf(p) and math.isfinite(f) and math.isfinite(g):
            yield name, "overflows"
        elif f != 0 and g != 0 and abs(p) < SMALLEST_NORMAL:
            yield name, "underflows"
    for name, which, first, second in DIFFERENCES:
        if which in on_the_way and math.isinf(products[first] - products[second]) and all(
                math.isfinite(products[p]) for p in (first, second)):
            yield name, "overflows"


def first_range_fault(doubles, on_the_way):
    return next(range_faults(doubles, on_the_way), None)


class System:
    """Six numbers as typed, and the exact values they stand for."""

    def __init__(self, kind, texts):
        self.kind = kind
        self.texts = texts
        self.values = [Fraction(t) for t in texts]
        self.doubles = [float(t) for t in texts]  # correctly rounded, as cramer reads them
        a, k, y1, b, q, y2 = self.values
        self.products = {"det": (a * q, b * k), "x": (y1 * q, y2 * k), "y": (a * y2, b * y1)}
        self.det = a * q - b * k
        self.numerators = {"x": y1 * q - y2 * k, "y": a * y2 - b * y1}
        self.exact = ({c: n / self.det for c, n in self.numerators.items()}
                      if self.det != 0 else None)

    def held(self):
        """Whether every number is held exactly by cramer."""
        return all(significant_digits(t) <= HELD_DIGITS for t in self.texts)

    def held_each(self):
        return [significant_digits(t) <= HELD_DIGITS for t in self.texts]

    def consistent(self):
        """For a determinant of 0: whether the equations have solutions."""
        a, k, y1, b, q, y2 = self.values
        if a == k == b == q == 0:
            return y1 == y2 == 0
        return all(n == 0 for n in self.numerators.values())

    def computed(self):
        """det, xNum and yNum as cramer works them in doubles."""
        a, k, y1, b, q, y2 = self.doubles
        return {"det": a * q - b * k, "x": y1 * q - y2 * k, "y": a * y2 - b * y1}

    def zero_status(self, which):
        return zero_status([self.texts[i] for i in DIFFERENCE_PAIRS[which]])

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

    def vouchable(self):
        """Past 800 digits: whether the bound vouches for x and y, as it
        must when each difference cancels little (its products at most a
        million times it, so that its bound stays below 3.4e-10 of it), or
        is exactly 0 as typed, known to be (each product with a factor
        typed as 0, or every number held) and computed as 0; and x and y lie
        farther than 2e-9 of their size from a six-digit halfway point,
        in the normal range."""
        if not self.in_safe_range():
            return False
        computed = self.computed()
        for name, difference in [("det", self.det), *self.numerators.items()]:
            p1, p2 = self.products[name]
            if difference == 0:
                if self.zero_status(name) != "yes" or computed[name] != 0:
                    return False
            elif abs(p1) + abs(p2) > 10 ** 6 * abs(difference):
                return False
        return all(value == 0 or halfway_distance(value) > Fraction(2, 10 ** 9)
                   for value in self.exact.values())


def halfway_distance(value):
    """How far value lies from the nearest six-digit halfway point,
    relative to it."""
    value = abs(value)
    scaled = value / Fraction(10) ** (decimal_exponent(value) - 5)
    return abs(scaled - math.floor(scaled) - Fraction(1, 2)) / scaled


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


def nearest_rounding(exact):
    """The exact value rounded to six digits, ties to even."""
    roundings = six_digit_roundings(exact)
    return roundings[0] if len(roundings) == 1 else min(roundings, key=lambda r: r[1] % 2)


def beyond_largest(exact):
    """Whether no finite double shows the value's six digits."""
    _, digits, exponent = nearest_rounding(exact)
    return digits != 0 and (exponent, digits) > LARGEST_SIX_DIGITS[::-1]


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
    return notation(*nearest_rounding(exact))


def shown_right(shown, exact):
    """Whether the report's text for an unknown is the exact value rounded
    to six significant digits (an exact 0 shown as 0 or -0)."""
    if exact == 0:
        return shown in ("0", "-0")
    return shown in [notation(*r) for r in six_digit_roundings(exact)]


def unknowns_named(names):
    return " and ".join(names)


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


# Run through cramer itself, one run a system.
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


# -------------------------------------- at the ends of the range of a double

def conditioned(rng, digits=(1, 2, 6)):
    """Six short decimals near 1 whose determinant cancels little."""
    while True:
        values = [short_decimal(rng, -1, 1, rng.choice(digits)) for _ in range(6)]
        a, k, _, b, q, _ = values
        if a * q != b * k and abs(a * q) + abs(b * k) <= 100 * abs(a * q - b * k):
            return values


def scaled(values, coefficients, right_sides):
    """The system with its coefficients times 10^coefficients and its right
    sides times 10^right_sides: x and y times 10^(right_sides - coefficients)."""
    c, r = Fraction(10) ** coefficients, Fraction(10) ** right_sides
    a, k, y1, b, q, y2 = values
    return [a * c, k * c, y1 * r, b * c, q * c, y2 * r]


def with_solution(rng, x, y):
    """Short coefficients, and the right sides that make x and y the exact
    solution (numbers of as many digits as that takes)."""
    a, k, _, b, q, _ = conditioned(rng)
    return [a, k, a * x + k * y, b, q, b * x + q * y]


def subnormal_solution(rng):
    """x or y below the smallest normal double, from 1e-300 to past the
    smallest subnormal: scaled systems, systems with one coefficient 0, and
    the exact solution put in the right sides."""
    shape = rng.random()
    drop = rng.randint(300, 330)
    if shape < 0.5:  # every product in range, x and y scaled below it
        coefficients = rng.randint(10, 150)
        return scaled(conditioned(rng), coefficients, coefficients - drop)
    if shape < 0.75:  # x = Y1 / A, with K = 0
        a_exponent = rng.randint(drop - 150, 307)
        a, _, y1, b, q, y2 = conditioned(rng)
        return [a * Fraction(10) ** a_exponent, Fraction(0),
                y1 * Fraction(10) ** (a_exponent - drop), b, q, y2]
    x = short_decimal(rng, -drop, -drop, rng.choice((1, 3, 6)))
    y = short_decimal(rng) if rng.random() < 0.7 else short_decimal(rng, -drop, -drop, 3)
    return with_solution(rng, x, y)


def near_smallest_normal(rng):
    """x at the smallest normal double, 2^-1022 (715 digits), its
    neighbours, or a decimal a hair from it."""
    smallest = Fraction(1, 2 ** 1022)
    step = Fraction(1, 2 ** 1074)  # a subnormal's unit in the last place
    x = rng.choice((smallest, smallest - step, smallest + step, smallest * (1 + Fraction(
        rng.randint(-10 ** 6, 10 ** 6), 10 ** 12))))
    if rng.random() < 0.5:
        digits = rng.randint(6, 20)  # a decimal of its first digits
        unit = Fraction(10) ** (decimal_exponent(x) - digits + 1)
        x = round(x / unit) * unit
    if rng.random() < 0.5:
        a, _, _, b, q, y2 = conditioned(rng)
        return [a, Fraction(0), a * x, b, q, y2]
    return with_solution(rng, x, short_decimal(rng))


def underflowing_products(rng):
    """Products below the smallest normal double on the way to solutions in
    range: two small coefficients whose product underflows beside others
    that are not (as 1e-200 1 1 1 1e-200 1), whole systems scaled far down,
    and coefficients at random exponents."""
    shape = rng.random()
    values = conditioned(rng)
    if shape < 0.4:
        first, second = rng.choice(((0, 4), (3, 1), (2, 4), (5, 1), (0, 5), (3, 2)))
        e1 = rng.randint(150, 307)
        e2 = rng.randint(max(1, 309 - e1), 307)
        values[first] *= Fraction(10) ** -e1
        values[second] *= Fraction(10) ** -e2
        return values
    if shape < 0.7:
        coefficients = rng.randint(-200, -155)
        return scaled(values, coefficients, coefficients + rng.randint(-150, 150))
    while True:
        values = [short_decimal(rng, -200, 200, rng.choice((1, 3, 6))) for _ in range(6)]
        if first_range_fault([float(v) for v in values], ("det", "x", "y")):
            return values


def overflowing_products(rng):
    """Products past the largest double: two large coefficients beside
    others in range, with a numerator exactly 0 now and then, so that the
    value shown from it (0 / inf) is right."""
    values = conditioned(rng)
    first, second = rng.choice(((0, 4), (3, 1), (2, 4), (5, 1)))
    e1 = rng.randint(150, 307)
    e2 = rng.randint(max(1, 309 - e1), 307)
    values[first] *= Fraction(10) ** e1
    values[second] *= Fraction(10) ** e2
    if rng.random() < 0.4:  # x = 0 and y = c: Y1 = K·c, Y2 = Q·c
        c = short_decimal(rng)
        values[2], values[5] = values[1] * c, values[4] * c
    return values


# ---------------------------------------------------- past the 800th digit

def past_kept(text, rng=None):
    """A decimal with a non-zero digit past the 800 that the scanner keeps
    (it notes only that a later digit is not 0): a 1 as its 1000th
    significant digit, or with rng, a random tail from its 801st digit on.
    Far too small to change the number's double."""
    mantissa, e, exponent = text.partition("e")
    if "." not in mantissa:
        mantissa += "."
    digits = mantissa.replace(".", "").lstrip("+-")
    first = len(digits) - len(digits.lstrip("0"))
    length = len(digits) - first
    if rng is None or rng.random() < 0.5:
        tail = "0" * (999 - length) + "1"
    else:
        tail = "".join(rng.choice("0123456789") for _ in range(800 - length + rng.randint(0, 30)))
        tail += rng.choice("123456789")
    return mantissa + tail + e + exponent


def not_held(rng, values, count=None):
    """The texts of the system, with one to three of them (or count) past
    the kept digits."""
    texts = [decimal_text(Fraction(v)) for v in values]
    candidates = [i for i, v in enumerate(values) if v != 0]
    for i in rng.sample(candidates, min(len(candidates), count or rng.randint(1, 3))):
        texts[i] = past_kept(texts[i], rng)
    return texts


def past_800(rng):
    """Well-conditioned systems of short and long numbers, at far exponents
    now and then, with numbers past the kept digits."""
    shape = rng.random()
    if shape < 0.4:
        values = short_decimals(rng)
    elif shape < 0.7:
        values = long_held(rng)
    else:
        values = wide_exponents(rng)
    return not_held(rng, values)


def past_800_nearly_singular(rng):
    """Determinants that cancel, and quotients near six-digit halfway
    points, beside numbers past the kept digits: where the bound is near
    what decides."""
    shape = rng.random()
    if shape < 0.4:
        return not_held(rng, nearly_parallel(rng))
    if shape < 0.7:
        return not_held(rng, nearly_singular_integers(rng))
    # x within a hair of a halfway point: 1 0 X 0 1 1, X past the kept digits.
    x = Fraction(rng.randint(100000, 999999) * 10 + 5, 10 ** 6) * Fraction(10) ** rng.randint(
        -5, 5)
    x += rng.choice((1, -1)) * x * Fraction(rng.randint(1, 10 ** 6), 10 ** rng.randint(9, 20))
    return ["1", "0", past_kept(decimal_text(x), rng), "0", "1", "1"]


def past_800_singular(rng):
    """A determinant of exactly 0 beside numbers past the kept digits: a
    column of zeros (as 0 K 1 0 2.5 3), a row of them, every coefficient 0,
    or rows that are multiples with a right side past the kept digits;
    consistent, inconsistent, or off by less than the kept digits show."""
    shape = rng.randint(0, 4)
    c = short_decimal(rng)
    if shape == 0:  # x's column 0: K y = Y1, Q y = Y2
        k, q = held_decimal(rng), short_decimal(rng)
        values = [0, k, k * c, 0, q, q * c]
        texts = [decimal_text(Fraction(v)) for v in values]
        which = rng.random()
        if which < 0.3:  # K past the kept digits, Y1 = K·c typed to 1000 digits
            texts[1] = past_kept(texts[1])
            y1 = Fraction(texts[1]) * c
            texts[2] = decimal_text(y1)
        elif which < 0.6:
            texts[1] = past_kept(texts[1], rng)  # now inconsistent, by a hair or more
        else:  # Y1 off the line
            texts[2] = past_kept(decimal_text(k * c + short_decimal(rng)), rng)
        return texts
    if shape == 1:  # y's column 0: A x = Y1, B x = Y2
        a, b = short_decimal(rng), held_decimal(rng)
        texts = [decimal_text(Fraction(v)) for v in (a, 0, a * c, b, 0, b * c)]
        place = rng.choice((0, 3))
        texts[place] = past_kept(texts[place], rng)
        return texts
    if shape == 2:  # the first row's left side 0: 0 = Y1
        b, q, y2 = held_decimal(rng), short_decimal(rng), short_decimal(rng)
        y1 = rng.choice((Fraction(0), short_decimal(rng)))
        texts = [decimal_text(Fraction(v)) for v in (0, 0, y1, b, q, y2)]
        place = rng.choice((2, 3, 4, 5) if y1 != 0 else (3, 4, 5))
        texts[place] = past_kept(texts[place], rng)
        return texts
    if shape == 3:  # every coefficient 0
        texts = ["0", "0", "0", "0", "0", "0"]
        texts[rng.choice((2, 5))] = past_kept(decimal_text(short_decimal(rng)), rng)
        return texts
    # Multiples: B = f·A, Q = f·K, with Y1 past the kept digits and Y2 = f·Y1
    # exactly (to more digits still), or a short Y2.
    a, k, f = short_decimal(rng), held_decimal(rng, most=300), short_decimal(rng, -1, 1, 2)
    y1 = past_kept(decimal_text(short_decimal(rng)), rng)
    y2 = decimal_text(Fraction(y1) * f) if rng.random() < 0.5 else decimal_text(short_decimal(rng))
    return [decimal_text(a), decimal_text(k), y1, decimal_text(f * a), decimal_text(f * k), y2]


def odd_digits(odd, power):
    """The significant digits of odd·2^power (2^-n = 5^n / 10^n), odd prime to 10."""
    return len(str(odd * 2 ** power if power >= 0 else odd * 5 ** -power))


def odd_number(rng, long):
    """An odd number prime to 5, of 1 to 3 digits, or of 20 to 60 when long."""
    digits = rng.randint(20, 60) if long else rng.randint(1, 3)
    while True:
        odd = rng.randint(10 ** (digits - 1), 10 ** digits - 1) | 1
        if odd % 5:
            return odd


def exact_zero_products(rng, pattern):
    """p, q, r, s with p·q = r·s exactly and their doubles' products equal
    too: p = a·2^m, q = b·2^n, r = p·2^i, s = q·2^-i, each of more than 19
    significant digits (L) or not (S) as the pattern says, p and q between
    1 and 10."""
    while True:
        a, b = odd_number(rng, rng.random() < 0.3), odd_number(rng, rng.random() < 0.3)
        m, n, i = (rng.randint(-90, 90) for _ in range(3))
        digits = (odd_digits(a, m), odd_digits(b, n), odd_digits(a, m + i), odd_digits(b, n - i))
        if "".join("L" if d > 19 else "S" for d in digits) == pattern:
            break
    p, q = a * Fraction(2) ** m, b * Fraction(2) ** n
    shift = Fraction(2) ** i
    # Each pair brought near 1 by the same power of ten keeps p·q = r·s.
    first, second = Fraction(10) ** -decimal_exponent(p), Fraction(10) ** -decimal_exponent(q)
    signs = rng.choice((1, -1)), rng.choice((1, -1))
    return (signs[0] * p * first, signs[1] * q * second, signs[0] * p * shift * first,
            signs[1] * q / shift * second)


def past_800_exact_zeros(rng, which, pattern):
    """A difference of products exactly 0, computed as 0 too, with long
    (L, 20 to 700 digits) and short factors (S) at its four places as the
    pattern says, beside a number past the kept digits: A·Q − B·K (then
    no unique solution, and which of none or infinitely many, as far as
    the kept digits tell), Y1·Q − Y2·K (x = 0) or A·Y2 − B·Y1 (y = 0)."""
    p, q, r, s = exact_zero_products(rng, pattern)
    places = DIFFERENCE_PAIRS[which]
    values = [None] * 6
    for place, value in zip(places, (p, q, r, s)):
        values[place] = value
    free = [i for i in range(6) if values[i] is None]
    for i in free:
        values[i] = short_decimal(rng)
    texts = [decimal_text(v) for v in values]
    if which == "det":
        # Y1 past the kept digits; Y2 on the same line (to more digits
        # still) or off it.
        texts[2] = past_kept(texts[2], rng)
        if rng.random() < 0.5:
            texts[5] = decimal_text(Fraction(texts[2]) * r / p)
    else:
        place = rng.choice(free)
        texts[place] = past_kept(texts[place], rng)
    return texts


PATTERNS = ["".join(p) for p in itertools.product("SL", repeat=4)]


def past_800_products(rng):
    """Every long-and-short pattern of each difference, twice."""
    return [past_800_exact_zeros(rng, which, pattern)
            for which in DIFFERENCE_PAIRS for pattern in PATTERNS for _ in range(2)]


# Run through run_probe, many to a process: (kind, maker, how many).
BATCH_KINDS = [
    ("subnormal x or y", subnormal_solution, 1000),
    ("smallest normal", near_smallest_normal, 500),
    ("underflowing", underflowing_products, 1000),
    ("overflowing", overflowing_products, 300),
    ("past 800", past_800, 300),
    ("past 800 cancels", past_800_nearly_singular, 300),
    ("past 800 singular", past_800_singular, 300),
]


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


def wrong(unknowns, x, y, operation=None):
    """The digits of unknowns shown are wrong, with the operation out of
    range on the way to them ("A*Q overflows"), if any."""
    return (WRONG_MESSAGE.format(unknowns) + (f" ({operation} a double)" if operation else "")
            + ending(x, y))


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
    # x past the largest double, named all the same.
    ("1e-200 0 1e200 0 1 1", 2, "cramer: x is beyond the largest double" + ending("1e+400", 1)),
    # Numbers of 19 digits at both ends of the double range.
    (WIDEST, 2, wrong("x and y", "5.19057e-616", 0.8, "A*Q overflows")),
    # Solutions below the smallest normal double, which a double holds
    # with six digits right: 1e-310, and 5.56268e-309 twice. Below about
    # 1e-318 a subnormal keeps too few bits for six digits.
    ("1e300 0 1e-10 0 1 1", 0, None),
    ("1.7976931348623157e308 1 1 1 -1 0", 0, None),
    ("1e300 0 1e-20 0 1 1", 2, wrong("x", "1e-320", 1)),
    # A product below the smallest normal double on the way, and x and y
    # right all the same; then one whose lost digits make them wrong.
    ("1e-200 1 1 1 1e-200 1", 0, None),
    ("1e-200 1 2 3 1e-200 5", 0, None),
    ("1e-160 0 1 0 1e-160 1", 2, wrong("x and y", "1e+160", "1e+160", "A*Q underflows")),
    # A difference past the largest double, and the value it does not
    # reach shown right: x = 0 / inf = 0 is exactly 0; y is -nan. Then a
    # product past it, with x and y exactly 0, shown right as 0 / inf.
    ("1e308 1 1 -1e308 1 1", 2, wrong("y", 0, 1, "A*Q - B*K overflows")),
    ("1e200 1 0 1 1e200 0", 0, None),
    # Determinants of 1e-16 and of 1 that only the doubles make 0.
    ("1 1 1 1 1.0000000000000001 1", 2, ROUNDED_TO_ZERO.rstrip("\n") + ending(1, 0)),
    ("9007199254740993 9007199254740992 1 1 1 2", 2,
     ROUNDED_TO_ZERO.rstrip("\n") + ending("-1.80144e+16", "1.80144e+16")),
]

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
     2, wrong("x and y", "2.81193e-616", -0.809091, "A*Q overflows")),
    # The number of 801 digits lies strictly between 1 and 1 + 1e-799: the
    # determinant is not 0, though the doubles make it 0; and a right side
    # that is not 0, in words, said to be about its value.
    (f"{DIGITS_801} 1 1 1 1 1", 2, ROUNDED_TO_ZERO),
    (f"0 0 0 0 0 {DIGITS_801}", 2, f"{NO_SOLUTION}every coefficient is 0, and the second"
     " equation reads 0 = about 1\n"),
]


# Past the kept digits, where the kept digits and the bound decide: the
# rows that a shortcut for numbers of at most 19 digits, taken for a
# longer one, would get wrong (Y1·Q − Y2·K exactly 0 beside a number not
# held; A·Q − B·K exactly 0, its rows parallel); a column of zeros beside
# a K not held, where 3·K = 2.5 is ruled out by its kept digits, or not
# (K = 5/6 to 1000 digits); a determinant of the numbers typed 0 that the
# doubles make 1.38778e-17, with right sides that the kept digits cannot
# tell apart from a line; and a first equation 0 = 0.
ONE_PAST = "1." + "0" * 800 + "1"
K_PAST = past_kept("1.2345678901234567890123")
FIVE_SIXTHS = "0.8" + "3" * 999
PAST_KEPT = [
    (f"{ONE_PAST} 5000000000000000001 10000000000000000002 1 1 2", 0, None),
    (f"10000000000000000002 5000000000000000001 {ONE_PAST} 2 1 1", 2, parallel("about 2e-19")),
    (f"0 {K_PAST} 1 0 2.5 3", 2, parallel("about 2.025")),
    (f"0 {FIVE_SIXTHS} 1 0 2.5 3", 2, "no unique solution"),
    (f"0.1 0.3 {ONE_PAST} 0.3 0.9 {decimal_text(3 * Fraction(ONE_PAST))}", 2,
     "no unique solution typed"),
    (f"0 0 0 {K_PAST} 2 3", 2, f"{INFINITELY_MANY}the first equation reads 0 = 0, so every x and"
     " y that satisfy the second equation is a solution\n"),
]


def deciding_message(what):
    messages = {
        None: "",
        "within rounding": WITHIN_ROUNDING,
        "no unique solution": NO_ROOT,
        "no unique solution typed": NO_ROOT_TYPED,
    }
    if what in messages:
        return messages[what]
    return what if what.startswith("cramer: ") else DIGITS_MESSAGE.format(what)


def readable(texts):
    """Whether cramer reads every number: 0, or a finite double in the
    normal range."""
    return all(Fraction(t) == 0 or (abs(Fraction(t)) >= Fraction(1, 2 ** 1022) and
                                    math.isfinite(float(t))) for t in texts)


def seeded_systems():
    rng = random.Random(22)
    return [System(kind, [decimal_text(Fraction(v)) for v in make(rng)])
            for kind, make in KINDS for _ in range(SYSTEMS_OF_EACH_KIND)] + [
        System("tight bound", line.split()) for line in TIGHT]


def batch_systems():
    """The larger tables, for run_probe: every number readable."""
    rng = random.Random(45)
    systems = []
    for kind, make, count in BATCH_KINDS:
        while sum(s.kind == kind for s in systems) < count:
            made = make(rng)
            texts = [t if isinstance(t, str) else decimal_text(Fraction(t)) for t in made]
            if readable(texts):
                systems.append(System(kind, texts))
    systems += [System("past 800 products", texts) for texts in past_800_products(rng)]
    return systems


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


BATCH_SIZE = 400  # systems to a run of run_probe


def solve_batch(systems):
    """What run_probe gives for each system: as solve gives it."""
    def run(chunk):
        text = "".join(s.line for s in chunk).encode()
        result = subprocess.run(BATCH_COMMAND, input=text, capture_output=True,
                                start_new_session=True, timeout=600, check=True)
        lines = result.stdout.decode().replace("\r\n", "\n").splitlines()
        assert len(lines) == len(chunk), result.stderr.decode()
        answers = []
        for line in lines:
            status, _, x, y, message = line.split("\t", 4)
            answers.append((int(status), message + "\n" if message else "", {"x": x, "y": y}))
        return answers
    chunks = [systems[i:i + BATCH_SIZE] for i in range(0, len(systems), BATCH_SIZE)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        return [answer for answers in pool.map(run, chunks) for answer in answers]


# ---------------------------------------------------------------- checking

def faults(system, status, message, shown):
    """What is wrong with cramer's answer for the system: a list of texts."""
    if set(shown) != {"x", "y"}:
        return ["no whole report"]
    right = ({c: shown_right(shown[c], system.exact[c]) for c in ("x", "y")}
             if system.exact is not None else {"x": False, "y": False})
    found = []
    if status == 0 and not all(right.values()):
        found.append("status 0 with a wrong digit")
    if system.held():
        return found + held_faults(system, status, message, right)
    return found + past_kept_faults(system, status, message, right)


def held_faults(system, status, message, right):
    """Every number held: the exact solution decides, and the message says
    what is so."""
    found = []
    if status != 0 and all(right.values()):
        found.append(f"needless status {status}")
    if system.det == 0:
        named = INFINITELY_MANY if system.consistent() else NO_SOLUTION
        if not message.startswith(named):
            found.append(f"not named {named.split(': ')[1]!r}")
        return found + typed_numbers_faults(system, message)
    if status != 2:
        return found
    ending = (f": for the numbers typed, x = {nearest_text(system.exact['x'])}"
              f" and y = {nearest_text(system.exact['y'])}\n")
    if not message.endswith(ending):
        found.append(f"no{ending.rstrip()}")
    expected = wrong_digits_message(system, [c for c in ("x", "y") if not right[c]])
    if message[:len(message) - len(ending)] != expected:
        found.append(f"not {expected!r}")
    return found


def wrong_digits_message(system, wrong):
    """The message for values shown wrong, up to its ending: the
    determinant made 0 by the doubles; else which are beyond the largest
    double, which are wrong, and the first operation out of range on the
    way to those."""
    if system.computed()["det"] == 0:
        return ROUNDED_TO_ZERO.rstrip("\n")
    beyond = [c for c in wrong if beyond_largest(system.exact[c])]
    named = [c for c in wrong if c not in beyond]
    parts = []
    if beyond:
        parts.append(f"{unknowns_named(beyond)} {'are' if len(beyond) == 2 else 'is'} beyond"
                     " the largest double")
    if named:
        fault = first_range_fault(system.doubles, ["det", *named])
        parts.append(f"the digits of {unknowns_named(named)} shown are wrong" +
                     (f" ({fault[0]} {fault[1]} a double)" if fault else ""))
    return "cramer: " + ", and ".join(parts)


def past_kept_faults(system, status, message, right):
    """A number past the kept digits: the determinant named as the kept
    digits and the bound decide, and no status 2 where the bound must
    vouch."""
    found = []
    det_status = system.zero_status("det")
    if system.det == 0:
        expected = zero_determinant_past_kept(system)
        if expected in (NO_SOLUTION, INFINITELY_MANY):
            if not message.startswith(expected):
                found.append(f"not named {expected.split(': ')[1]!r}")
            return found + typed_numbers_faults(system, message)
        if message != expected:
            found.append(f"not {expected.strip()!r}")
        return found
    if "no unique solution" in message:
        found.append("no unique solution claimed")
    if message == WITHIN_ROUNDING and det_status == "no":
        found.append("0 within rounding, though the kept digits show it is not 0")
    if message.startswith(ROUNDED_TO_ZERO.rstrip("\n")) and system.computed()["det"] != 0:
        found.append("0 only after rounding, though the determinant shown is not 0")
    if match := NOT_RELIABLE.fullmatch(message):
        if (match.group(1), match.group(2)) != first_range_fault(system.doubles,
                                                                 ("det", "x", "y")):
            found.append("not the first operation out of range")
    if status != 0 and all(right.values()) and system.vouchable():
        found.append(f"needless status {status}")
    for named, other in (("x", "y"), ("y", "x")):
        if message == DIGITS_MESSAGE.format(named) and not right[other]:
            found.append(f"{other} wrong, not named")
    return found


def zero_determinant_past_kept(system):
    """What cramer must say of a determinant of exactly 0 beside a number
    past the kept digits: the start of "no solution" or "infinitely many"
    where the kept digits decide which, else the message whole."""
    if system.zero_status("det") != "yes":
        return WITHIN_ROUNDING  # a bound cannot tell 0 from rounding
    a, k, _, b, q, _ = system.values
    x_status, y_status = system.zero_status("x"), system.zero_status("y")
    if a == k == b == q == 0 or "no" in (x_status, y_status) or x_status == y_status == "yes":
        return INFINITELY_MANY if system.consistent() else NO_SOLUTION
    return NO_ROOT if system.computed()["det"] == 0 else NO_ROOT_TYPED


NUMBER = r"(-?[0-9.]+(?:e[+-][0-9]+)?)"
ABOUT = r"(about )?" + NUMBER


def about_faults(what, about, written, exact, held):
    """A number of a message, against the exact one: exactly it unless said
    to be about it, about it only for a value that is not exact or not
    held, and then its six digits (those of the kept digits' quotient,
    within a unit of the sixth digit)."""
    if not about:
        return [] if held and Fraction(written) == exact else [f"{what} is not exact"]
    if exact == 0 or abs(Fraction(written) / exact - 1) > Fraction(2, 10 ** 5):
        return [f"{what} is not about the number"]
    return []


def typed_numbers_faults(system, message):
    """The numbers of a message on a determinant of 0, against those typed:
    the line of solutions, "reads 0 = V", the factor and a value fixed on
    the line; for a number past the kept digits, "about" its six digits."""
    found = []
    a, k, y1, b, q, y2 = system.values
    held = system.held_each()
    if re.search(r"(?<![0-9.e])-0(?![0-9.])", message):
        found.append("-0 written")
    first_zero = a == k == 0
    places = (3, 4, 5) if first_zero else (0, 1, 2)
    line = tuple(system.values[i] for i in places)
    if match := re.search(NUMBER + r"x ([+-]) " + NUMBER + r"y = " + NUMBER + " is a solution",
                          message):
        sign = 1 if match.group(2) == "+" else -1
        written = (Fraction(match.group(1)), sign * Fraction(match.group(3)),
                   Fraction(match.group(4)))
        if written != line or not all(held[i] for i in places):
            found.append("the line of solutions is not the equation typed")
    if match := re.search(r"x and y that satisfy the (first|second) equation", message):
        if match.group(1) != ("second" if first_zero else "first") or all(held[i] for i in places):
            found.append("the line of solutions named, not written")
    for match in re.finditer(r"the (first|second) equation reads 0 = " + ABOUT + r"(?:,| is|\n)",
                             message):
        place = 2 if match.group(1) == "first" else 5
        exact = system.values[place]
        found += about_faults("0 = V", match.group(2), match.group(3), exact, held[place])
        if match.group(2) and Fraction(match.group(3)) != Fraction(nearest_text(exact)):
            found.append("0 = about V is not V rounded")
    factor = None
    if a != 0 or k != 0:
        factor, factor_places = (b / a, (3, 0)) if a != 0 else (q / k, (4, 1))
    if match := re.search(r"times " + ABOUT + "[,:]", message):
        found += about_faults("the factor", match.group(1), match.group(2), factor,
                              all(held[i] for i in factor_places))
    if match := re.search(r"every (x|y), with (?:y|x) = " + ABOUT + ",", message):
        x_coefficient, y_coefficient, right = line
        value = right / (y_coefficient if match.group(1) == "x" else x_coefficient)
        found += about_faults("the value on the line", match.group(2), match.group(3), value,
                              all(held[i] for i in places))
    if ("the two equations are the same" in message or "the same left side" in message) != (
            factor == 1 and not first_zero and (b != 0 or q != 0) and all(held[:2] + held[3:5])):
        found.append("the same equations claimed wrongly, or not claimed")
    return found


# The table's columns: "2, digits right" is how cautious the rule is, and
# "needless 2" counts those of them that cramer can know to be right.
COLUMNS = ["systems", "status 0", "status 2", "status 0 wrong", "2, digits right", "needless 2"]


def check(systems, answers):
    """Every system's faults, and the table of figures, kind by kind."""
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
        all_faults += [f"{system.kind}: {system.line.strip()[:300]}: {f} ({status}, "
                       f"{message.strip()[:300] or 'no message'}, x {shown.get('x')}, "
                       f"y {shown.get('y')})" for f in found]
    return all_faults, table


def print_table(table):
    print()
    print(f"{'kind':<18}" + "".join(f"{c:>16}" for c in COLUMNS))
    total = {c: sum(row[c] for row in table.values()) for c in COLUMNS}
    for kind, row in [*table.items(), ("all", total)]:
        print(f"{kind:<18}" + "".join(f"{row[c]:>16}" for c in COLUMNS))


def solve_each(systems):
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        return list(pool.map(solve, systems))


CROSS_CHECKED = 40  # one batch system in this many runs through cramer itself too


class ExactDigits(unittest.TestCase):
    def check_in_batches(self, systems):
        """The systems through run_probe, checked; a share of them
        through cramer itself too, which must give the same."""
        answers = solve_batch(systems)
        found, table = check(systems, answers)
        print_table(table)
        self.assertEqual(found, [])
        sample = systems[::CROSS_CHECKED]
        for system, answer, own in zip(sample, answers[::CROSS_CHECKED], solve_each(sample)):
            with self.subTest(system.line[:200]):
                self.assertEqual(own, answer)

    def test_seeded_systems(self):
        self.check_in_batches(seeded_systems())

    def test_batch_tables(self):
        self.check_in_batches(batch_systems())

    def test_deciding_systems(self):
        rows = EXACT + BOUNDED + TYPED + PAST_KEPT
        systems = [System("deciding", line.split()) for line, _, _ in rows]
        answers = solve_each(systems)
        found, _ = check(systems, answers)
        self.assertEqual(found, [])
        for (line, status, what), (got_status, message, _) in zip(rows, answers):
            with self.subTest(line[:200]):
                self.assertEqual((got_status, message), (status, deciding_message(what)))


if __name__ == "__main__":
    run_tests()
