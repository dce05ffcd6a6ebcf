#!/usr/bin/env python3
"""Checks the tables of tests/unit/big_natural_test.cpp against Python's
integers: every result there (a sum, a product, a quotient and its
remainder, an order, a bit length) is worked out again here from the row's
operands, so that no expected value comes from BigNatural itself.

    tools/big_natural_table.py [TEST_FILE]      check every row; exit 1 on a wrong one
    tools/big_natural_table.py --literal EXPR   a number as the tables write it

A wrong row is printed with the right result. A new row is written with
its operands and any result, then given the result this prints; a long
number is written with --literal, which gives its hexadecimal digits in
pieces of four 64-bit words, the last piece ending on the number's last
digit. The unit test big_natural_table runs the check on every build.
"""
import re
import sys
from pathlib import Path

TEST_FILE = Path(__file__).resolve().parents[1] / "tests" / "unit" / "big_natural_test.cpp"
WORD_32 = 1 << 32


def literal(n):
    """A number as the tables write it: hexadecimal, in pieces of 64 digits."""
    digits = format(n, "x")
    cut = len(digits) % 64 or 64
    pieces = [digits[:cut]] + [digits[i:i + 64] for i in range(cut, len(digits), 64)]
    return "\n".join(f'"{piece}"' for piece in pieces)


TOKEN = re.compile(r'\s+|//[^\n]*|"([0-9a-fA-F]*)"|(-?0[xX][0-9a-fA-F\']+|-?[0-9][0-9\']*)[uUlL]*'
                   r'|(true|false)|([{},])')


def values(row):
    """The values of one row's text: each string of hexadecimal digits (and
    strings side by side, which C++ joins) as an integer, each integer
    literal, each bool."""
    out = []
    position = 0
    joining = False
    while position < len(row):
        match = TOKEN.match(row, position)
        if not match:
            raise ValueError(f"not a literal at: {row[position:position + 40]!r}")
        position = match.end()
        hexadecimal, number, boolean, punctuation = match.groups()
        if hexadecimal is not None:
            if joining:
                out[-1] = out[-1] * 16 ** len(hexadecimal) + int(hexadecimal or "0", 16)
            else:
                out.append(int(hexadecimal or "0", 16))
            joining = True
            continue
        if number is not None:
            out.append(int(number.replace("'", ""), 0))
        elif boolean is not None:
            out.append(boolean == "true")
        if punctuation == "," or number is not None or boolean is not None:
            joining = False
    return out


def rows_of_tables(source):
    """(test name, line, values) for each row of each table: a table is the
    initializer of "cases[] = {" or "fractions[] = {" inside TEST(BigNatural, Name)."""
    for test in re.finditer(r"TEST\(BigNatural, (\w+)\)", source):
        name = test.group(1)
        if name not in RULES:
            continue  # a table of operations, not of numbers
        table = re.compile(r"\w+\[\] = \{").search(source, test.end())
        following = source.find("TEST(", test.end())
        if not table or (following != -1 and table.start() > following):
            continue
        depth = 0
        row_start = None
        index = table.end() - 2
        while index + 1 < len(source):
            index += 1
            char = source[index]
            if char == '"':
                index = source.index('"', index + 1)
            elif char == "{":
                depth += 1
                if depth == 2:
                    row_start = index + 1
            elif char == "}":
                depth -= 1
                if depth == 1:
                    line = source.count("\n", 0, row_start) + 1
                    yield name, line, values(source[row_start:index])
                elif depth == 0:
                    break


def divide_small_quotient(dividend, divisor):
    """(held, quotient, remainder) as BigNatural::divideSmallQuotient gives them."""
    if divisor == 0:
        return False, 0, None
    quotient, remainder = divmod(dividend, divisor)
    if quotient >= WORD_32:
        return False, 0, None
    return True, quotient, remainder


def quotient_row(dividend, divisor, row):
    held, quotient, remainder = divide_small_quotient(dividend, divisor)
    if not held:
        return [dividend, divisor, False, 0, 0]  # the row's quotient and remainder unused
    return [dividend, divisor, True, quotient, remainder]


def powers_of_ten_row(row):
    dividend, dividend_power, divisor, divisor_power, _ = row
    held, quotient, _ = divide_small_quotient(dividend * 10 ** dividend_power,
                                              divisor * 10 ** divisor_power)
    return [dividend, dividend_power, divisor, divisor_power, quotient] if held else None


# For each table, the row as it should be, from its operands (None: no row
# of these operands can hold).
RULES = {
    "Multiply": lambda a, b, _: [a, b, a * b],
    "MultiplyBy64Bits": lambda a, factor, addend, _: [a, factor, addend, a * factor + addend],
    "MultiplyByPowerOfTen": lambda value, power, _: [value, power, value * 10 ** power],
    "Add": lambda a, b, _: [a, b, a + b],
    "Subtract": lambda a, b, _: [a, b, a - b] if a >= b else None,
    "SubtractOfALargerNumberFailsLoudly": lambda a, b: [a, b] if a < b else None,
    "ShiftLeft": lambda n, bits, _: [n, bits, n << bits],
    "Compare": lambda a, b, _: [a, b, (a > b) - (a < b)],
    "BitLength": lambda n, _: [n, n.bit_length()],
    "DivideSmallQuotient": lambda dividend, divisor, *row: quotient_row(dividend, divisor, row),
    "DivideSmallQuotientOfPowersOfTen": lambda *row: powers_of_ten_row(row),
}


def check(path):
    source = path.read_text()
    wrong = 0
    count = 0
    for name, line, row in rows_of_tables(source):
        count += 1
        right = RULES[name](*row)
        if right != row:
            wrong += 1
            shown = ", ".join(hex(v) if isinstance(v, int) and not isinstance(v, bool) else str(v)
                              for v in (right or []))
            print(f"{path.name}:{line}: {name}: should be {{{shown}}}" if right else
                  f"{path.name}:{line}: {name}: the row cannot hold")
    if count == 0:
        print(f"{path}: no tables found", file=sys.stderr)
        return 1
    print(f"{count} rows, {wrong} wrong")
    return 1 if wrong else 0


def main(argv):
    if len(argv) == 2 and argv[0] == "--literal":
        print(literal(eval(argv[1], {"__builtins__": {}})))  # an expression of integers
        return 0
    return check(Path(argv[0]) if argv else TEST_FILE)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
