#!/usr/bin/env python3
"""The exit status against the exact solution of the numbers as typed.

Status 0 promises that every digit of x and y shown is right: each shown
value is within one unit of the sixth significant digit of the exact
solution, computed here in rational arithmetic on the decimals typed, and
an exact 0 is shown as 0. Seeded systems of several kinds run through the
real binary, and each is checked both ways:

- no status 0 with a wrong digit;
- no status 2 where the digits are right and cramer can know it: systems
  of integers whose products are exact in a double, and systems of short
  decimals that cancel little (an exact 0 component included);
- a status 2 for a determinant that is exactly 0 says so, and no other
  says there is no unique solution; a message that names one unknown
  leaves the other one right.

    exact_digits_test.py CRAMER --emulator [EMULATOR...]

Prints a table of what it found, kind by kind.
"""
import concurrent.futures
import math
import os
import random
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
DIGITS_MESSAGE = "cramer: the digits of {} cannot be vouched for: the solution shown is not reliable\n"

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


def unit_of_sixth_digit(value):
    """10^(e-5) for the decimal exponent e of value, exactly."""
    value = abs(value)
    exponent = math.floor(math.log10(float(value)))
    while Fraction(10) ** exponent > value:
        exponent -= 1
    while Fraction(10) ** (exponent + 1) <= value:
        exponent += 1
    return Fraction(10) ** (exponent - 5)


def shown_right(shown, exact):
    """Whether the report's text for an unknown has every digit right."""
    try:
        value = Fraction(shown)
    except ValueError:
        return False  # inf, -nan
    if exact == 0:
        return value == 0
    return abs(value - exact) <= unit_of_sixth_digit(exact)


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


KINDS = [
    ("integers", integers),
    ("nearly singular", nearly_singular_integers),
    ("short decimals", short_decimals),
    ("exact 0 component", exact_zero_component),
    ("parallel rows", parallel_rows),
    ("nearly parallel", nearly_parallel),
    ("wide exponents", wide_exponents),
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


# Systems where one part of the rule alone decides, each found by search
# or built by hand, with the status and message it must give frozen beside
# it (and, as every system here, checked against the exact solution).
DECIDING = [
    # A decimal that a double cannot hold beside 2^60 and integers held
    # exactly, whose products are exact: only that decimal's conversion
    # error tells that the determinant, 64 as computed, is 57.6, so that x
    # and y are wrong from their first digit. One row for each place in
    # A*Q - B*K.
    ("0.1 115292150460684640 1 1 1152921504606846976 2", 2, "x and y"),
    ("1152921504606846976 1 1 115292150460684640 0.1 2", 2, "x and y"),
    ("115292150460684640 0.1 1 1152921504606846976 1 2", 2, "x and y"),
    ("115292150460684640 1152921504606846976 1 0.1 1 2", 2, "x and y"),
    # The determinant's bound sits 2.2e-19 below the threshold, and x's
    # numerator, 1 - 1e-18, is as far from it only by the subtraction's own
    # rounding: without that term x would be vouched for.
    ("1.2000000003313094 1 1 1.1999999996651756 1 1e-18", 2, "x and y"),
    # The bound of x is the threshold exactly (the double nearest 4e-7),
    # then the next double above it: a strict comparison, or a safety
    # factor larger or smaller by any amount, moves one of them.
    ("1 1 1.2000000003319755 0 1 1.1999999996658417", 0, None),
    ("1 1 1.2000000003319757 0 1 1.199999999665842", 2, "x"),
    # A determinant below the normal range (1.9e-316) from products just
    # above it: the 2^-1070 that covers underflow in the bound's own
    # arithmetic is most of its bound, which it takes past the threshold.
    ("1.5e-154 1.5e-154 1 1.5e-154 1.500000012565095e-154 2", 2, "x and y"),
    # Integers just below 2^53, held exactly, whose products are exact in
    # two doubles but not in 64 bits: only the doubles' own error-free
    # products tell that x's numerator is exactly 0.
    ("9007199254740991 9007199254740989 9007199254740989 3 9007199254740987 9007199254740987",
     0, None),
    # A coefficient that is not held exactly (21 digits) and whose double
    # is 1: the determinant is 1e-20, not 0, though both doubles' products
    # are 1. In A*Q, then in B*K.
    ("1.00000000000000000001 1 1 1 1 1", 2, "within rounding"),
    ("1 1 1 1.00000000000000000001 1 1", 2, "within rounding"),
    # Well-conditioned, with a coefficient of 23 digits: its rounding
    # cannot make the determinant 0, so all is vouched for.
    ("2.0000000000000000000001 3 8 1 -1 -1", 0, None),
    # A determinant of exactly 1.
    ("1 0 5 0 1 7", 0, None),
    # Exact zeros in products past 64 bits, and beside a number not held
    # exactly (a factor typed as 0 makes its product 0).
    ("0.3333333333 0.6666666667 1 0.3333333333 0.6666666667 2", 2, "no unique solution"),
    ("3.14159265359 2.71828182846 1 3.14159265359 2.71828182846 1", 2, "no unique solution"),
    ("9999999999999999999 9999999999999999999 1 9999999999999999999 9999999999999999999 2", 2,
     "no unique solution"),
    ("0 1.2345678901234567890123 1 0 2.5 3", 2, "no unique solution"),
    ("3 1.2345678901234567890123 0 2 1 0", 0, None),
    # Determinants of 1e-16 and of 1 that only the doubles make 0.
    ("1 1 1 1 1.0000000000000001 1", 2, "rounded to 0"),
    ("9007199254740993 9007199254740992 1 1 1 2", 2, "rounded to 0"),
]


def deciding_message(what):
    messages = {
        None: "",
        "within rounding": DETERMINANT_MESSAGES[2],
        "no unique solution": DETERMINANT_MESSAGES[0],
        "rounded to 0": ROUNDED_TO_ZERO,
    }
    return messages[what] if what in messages else DIGITS_MESSAGE.format(what)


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
        systems = [System("deciding", line.split()) for line, _, _ in DECIDING]
        found, _ = check(systems)
        self.assertEqual(found, [])
        for (line, status, what), system in zip(DECIDING, systems):
            with self.subTest(line):
                got_status, message, _ = solve(system)
                self.assertEqual((got_status, message), (status, deciding_message(what)))


if __name__ == "__main__":
    run_tests()
