#!/usr/bin/env python3
"""What one whole cramer run costs, beside the floor of any process, and
what the widest rows cost beside it.

    bench/startup_cost.py CRAMER

Counts the instructions of a whole run (standard input from a file, no
terminal, so no key wait) and of /bin/true with callgrind, side by side in
one run, and prints both and their ratio. Instruction counts repeat from run
to run; wall times on these machines do not.
"""
import os
import re
import subprocess
import sys
import tempfile


def instructions(command, stdin_path):
    with tempfile.TemporaryDirectory() as folder, open(stdin_path, "rb") as stdin:
        result = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={folder}/out", *command],
            stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
            start_new_session=True, check=False)  # status 2 for the widest system
    return int(re.search(r"refs:\s+([\d,]+)", result.stderr).group(1).replace(",", ""))


# A typical system, and the costliest rows found of those that the exact
# solution takes (every number held): numbers of 19 significant digits at
# both ends of the double range (the second with xNum and yNum both
# spanning it), then numbers of 800 digits there, the 715 digits of
# 2^-1022 written out beside them, six copies of 2^-1022 + 10^-1107 (800
# digits that round to 2^-1022, compared with it to the last), and, the
# costliest, 800-digit numbers at both ends within 10^-790 of a point
# halfway between two doubles, which only all their digits decide.
TYPICAL = "2 3 8 1 -1 -1\n"
WIDEST = ("1.797693134862315708e308 2.225073858507201401e-308 1.111111111111111111e-307"
          " 3.333333333333333333e-307 1.234567890123456789e308 9.876543210987654321e307\n")
WIDEST_19 = ("-1.613564010196006268e306 1.749245731704914525e308 -5.307815341061831663e-306"
             " -4.642900586031048447e-308 8.377911250114439746e-307 1.502361210813557606e308\n")
WIDEST_800 = " ".join(["1." + "7" * 799 + "e308", "2." + "3" * 799 + "e-308", "3." + "1" * 799 + "e-308",
                       "4." + "9" * 799 + "e-308", "1." + "2" * 799 + "e308",
                       "-9." + "8" * 799 + "e307"]) + "\n"


def decimal(numerator, scale):
    """numerator / 10^scale, written out."""
    digits = str(numerator).rjust(scale + 1, "0")
    return digits[:-scale] + "." + digits[-scale:] if scale else digits


def with_800th(text):
    """The decimal with a 1 added as its 800th significant digit."""
    significant = len(text.replace(".", "").lstrip("0"))
    return text + "0" * (799 - significant) + "1" if "." in text else (
        text + "." + "0" * (799 - significant) + "1")


SMALLEST_NORMAL = decimal(5 ** 1022, 1022)  # 2^-1022 = 5^1022 * 10^-1022
WIDEST_715 = " ".join([SMALLEST_NORMAL, "1." + "7" * 799 + "e308", SMALLEST_NORMAL,
                       "1." + "2" * 799 + "e308", SMALLEST_NORMAL,
                       "-9." + "8" * 799 + "e307"]) + "\n"
SIX_T = " ".join([with_800th(SMALLEST_NORMAL)] * 6) + "\n"
# Halfway points: 2^1023 + 2^970 (2^1023 and the next double), 3 * 2^-1023
# + 2^-1075 and 2^-1022 + 2^-1075, each with a 1 as its 800th digit.
NEAR_HALFWAY_BIG = with_800th(str(2 ** 1023 + 2 ** 970))
NEAR_HALFWAY_SMALL = with_800th(decimal((3 * 2 ** 52 + 1) * 5 ** 1075, 1075))
NEAR_HALFWAY_SMALLEST = with_800th(decimal((2 ** 53 + 1) * 5 ** 1075, 1075))
NEAR_HALFWAY = " ".join(["-" + NEAR_HALFWAY_BIG, "-" + NEAR_HALFWAY_BIG, NEAR_HALFWAY_SMALL,
                         with_800th(SMALLEST_NORMAL), NEAR_HALFWAY_SMALL,
                         NEAR_HALFWAY_SMALLEST]) + "\n"
ROWS = [
    ("widest", WIDEST),
    ("widest 19", WIDEST_19),
    ("widest 800", WIDEST_800),
    ("2^-1022", WIDEST_715),
    ("six T", SIX_T),
    ("halfway", NEAR_HALFWAY),
]


def count(command, text):
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as numbers:
        numbers.write(text)
        numbers.flush()
        return instructions(command, numbers.name)


def main():
    cramer = os.path.abspath(sys.argv[1])
    floor = count(["/bin/true"], TYPICAL)
    run = count([cramer], TYPICAL)
    print(f"/bin/true   {floor:>12,} instructions")
    print(f"cramer      {run:>12,} instructions")
    print(f"ratio       {run / floor:12.2f}")
    for name, text in ROWS:
        wide = count([cramer], text)
        print(f"{name:<12}{wide:>12,} instructions, {wide / run:.2f} of a typical run")


if __name__ == "__main__":
    main()
