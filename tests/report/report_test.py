#!/usr/bin/env python3
"""The real cramer binary: its report compared byte for byte with golden
files, with its exit status and standard error.

Every run is in a new session with no controlling terminal, so the key wait
returns at once and nothing here can block on a key.

    report_test.py CRAMER --emulator [EMULATOR...]            run the suite
    CRAMER_REGENERATE=1 report_test.py CRAMER --emulator     rewrite the golden files

For a Windows cramer.exe (run under wine as EMULATOR), line ends are CR LF:
they are folded before comparing.
Output is captured through files, since wine's helper processes can keep a
pipe open after the program has ended.
"""
import fcntl
import os
import re
import signal
import struct
import subprocess
import tempfile
import termios
import time
import unittest
from pathlib import Path

from harness import ARGS, COMMAND, DEADLINE, GOLDEN, ROUNDED_TO_ZERO, WORKED_INPUT, golden, run_tests

WINDOWS = ARGS.windows

NO_ROOT = "cramer: no unique solution: the determinant is 0\n"
WITHIN_ROUNDING = ("cramer: the determinant is 0 within rounding: the solution shown is not"
                   " reliable\n")
NAMES = ("A", "K", "Y1", "B", "Q", "Y2")  # in the order they are asked for


def took(name, largest=None):
    """How a status-1 message ends when the numbers from name on were not
    read: the report took 0 for them, or for name the largest double of its
    sign ("" or "minus ") when it was too large."""
    rest = list(NAMES[NAMES.index(name):])
    said = []
    if largest is not None:
        said.append(f"{largest}the largest double for {rest.pop(0)}")
    if rest:
        names = "every number" if len(rest) == 6 else (
            rest[0] if len(rest) == 1 else ", ".join(rest[:-1]) + " and " + rest[-1])
        said.append(f"0 for {names}")
    return "; the report took " + " and ".join(said) + "\n"


def cannot_read(name, why, largest=None):
    return f"cramer: cannot read {name}: {why}" + took(name, largest)


UTF16 = cannot_read("A", "the input is UTF-16 text; save it as UTF-8")
BELOW_NORMAL = "is below the smallest normal double, about 2.22507e-308"
FORTY = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN"  # 40 bytes, the most a quote holds


def exactly(x, y):
    """How a status-2 message ends when the exact solution is known."""
    return f": for the numbers typed, x = {x} and y = {y}\n"


def wrong(unknowns, x, y, operation=None):
    """The digits of unknowns shown are wrong, with the operation out of
    range on the way to them, as "A*Q overflows"."""
    return (f"cramer: the digits of {unknowns} shown are wrong"
            + (f" ({operation} a double)" if operation else "") + exactly(x, y))


def beyond(unknowns, x, y):
    verb = "are" if " and " in unknowns else "is"
    return f"cramer: {unknowns} {verb} beyond the largest double" + exactly(x, y)


def parallel(factor, rounded=""):
    return (f"cramer: no solution: the left side of the second equation is the first's times"
            f" {factor}, but its right side is not: the lines are parallel{rounded}\n")


def one_line(factor, line, rounded=""):
    return (f"cramer: infinitely many solutions: the second equation is the first times {factor},"
            f" so every {line} is a solution{rounded}\n")


SAME_LEFT = ("cramer: no solution: the two equations have the same left side but not the same"
             " right side: the lines are parallel\n")


def same_line(line, rounded=""):
    return (f"cramer: infinitely many solutions: the two equations are the same, so every {line}"
            f" is a solution{rounded}\n")


ROUNDED_NOT_ZERO = " (rounding made the determinant shown 1.38778e-17, not 0)"


def doubtful(unknowns):
    return (f"cramer: the digits of {unknowns} cannot be vouched for: the solution shown is"
            " not reliable\n")


def followed_by(name, quoted, hint="", then=None):
    """then: the first number that could not be read after it, if any."""
    return (f'cramer: {name} is followed by "{quoted}", which is not part of a number'
            + (f": {hint}" if hint else "") + (took(then) if then else "\n"))


def not_a_number(name, quoted, hint=""):
    return cannot_read(name, f'"{quoted}" is not a number' + (f": {hint}" if hint else ""))


COMMA = 'the decimal point is ".": type {}'
FRACTION = "type a fraction as a decimal: {}"
ABOUT = "type a fraction as a decimal, about {}"
ALONE = "type the number alone: {}"
# x is the unknown of A and B, y that of K and Q; the right sides have none.
NOT_ITS_UNKNOWN = "{} is the number that multiplies {}, not {}"
RIGHT_SIDE = "{} is the right side of the {} equation, with no unknown"
MINUS = '"{}", {}, is not the minus sign "-": {}'
SPACE = "U+{:04X}, {}, is not white space here: type an ordinary space"
TWO_POINTS = "type one decimal point at most"
TYPOGRAPHIC_MINUS = MINUS.format("\u2212", "a typographic minus sign", "{}")
# A number run into a look-alike minus: typed "-", it would still run into
# the number, so the hint only names the character.
RUN_INTO_MINUS = '"\u2212", a typographic minus sign, is not the minus sign "-"'
INVISIBLE = "there is U+{:04X}, {}, which cannot be seen: {}"
WITHOUT_IT = "type the number again without it"


SUBNORMAL_DET = "1 4.450147717014404e-308 1 1 4.450147717014403e-308 1\n"

# name, standard input, golden file, exit status, standard error
CASES = [
    ("worked_example", WORKED_INPUT.decode(), "worked_example", 0, ""),
    ("second_example", "2 3 8 1 -1 -1\n", "second_example", 0, ""),
    ("one_value_a_line", "2\n3\n8\n1\n-1\n-1\n", "second_example", 0, ""),
    ("no_final_line_feed", "2 3 8 1 -1 -1", "second_example", 0, ""),
    ("values_left_over", WORKED_INPUT.decode().rstrip() + " 7 8 junk\n", "worked_example", 0, ""),
    ("signs_and_exponents", "+2 3e0 0.8e1 1 -1 -.1E1\n", "second_example", 0, ""),
    # A byte-order mark at the very start, as some editors save one, is
    # passed over; after the first number it is not a number.
    ("byte_order_mark", "\ufeff2 3 8 1 -1 -1\n", "second_example", 0, ""),
    ("byte_order_mark_later", "2\ufeff 3 8 1 -1 -1\n", "byte_order_mark_later", 1,
     followed_by("A", "\\xEF\\xBB\\xBF", INVISIBLE.format(0xFEFF, "a byte-order mark", "type 2"),
                 "K")),
    ("number_formats", "123456 1234567 0.0001 0.00001 -0 1e3\n", "number_formats", 0, ""),
    ("zero_determinant", "1 2 3 2 4 5\n", "zero_determinant", 2, parallel(2)),
    ("zero_determinant_no_numerator", "1 2 3 2 4 6\n", "zero_determinant_no_numerator", 2,
     one_line(2, "x and y with 1x + 2y = 3")),
    ("zero_determinant_one_numerator", "1 2 3 2 4 7\n", "zero_determinant_one_numerator", 2,
     parallel(2)),
    ("all_zeros", "0 0 0 0 0 0\n", "all_zeros", 2,
     "cramer: infinitely many solutions: every coefficient and both right sides are 0, so every"
     " x and y is a solution\n"),
    # A·Q and B·K round to the same double only when each product is
    # rounded on its own; fused, det would be 5.55112e-17. The exact
    # determinant is 2^-54: it is 0 only by rounding.
    ("products_rounded_apart",
     "1.000000007450580596923828125 1 1 1.00000001490116119384765625"
     " 1.000000007450580596923828125 1\n", "products_rounded_apart", 2,
     ROUNDED_TO_ZERO.rstrip("\n") + exactly("1.34218e+08", "-1.34218e+08")),
    # Every digit shown is right for the decimals as typed, or the status
    # says it may not be. The second equation is 3 times the first, or
    # parallel to it: the typed determinant is 0, and only rounding shows
    # it as 1.38778e-17.
    ("typed_determinant_zero", "0.1 0.3 1 0.3 0.9 3\n", "typed_determinant_zero", 2,
     one_line(3, "x and y with 0.1x + 0.3y = 1", ROUNDED_NOT_ZERO)),
    ("typed_determinant_zero_parallel", "0.1 0.3 1 0.3 0.9 2\n",
     "typed_determinant_zero_parallel", 2, parallel(3, ROUNDED_NOT_ZERO)),
    # The exact y is 0: shown as -6.93889e-16, then as -0.
    ("exact_zero_shown_wrong", "0.1 0.2 0.3 0.3 0.4 0.9\n", "exact_zero_shown_wrong", 2,
     wrong("y", 3, 0)),
    ("exact_zero_shown_right", "0.1 0.7 0.2 0.3 0.2 0.6\n", "exact_zero_shown_right", 0, ""),
    # Integers past 2^53 in their products: x is -989126026.66 (-9.89126e+08).
    ("integer_products_rounded", "501344308 584289077 630805470 668964512 779641159 985498223\n",
     "integer_products_rounded", 2, wrong("x", "-9.89126e+08", "8.48711e+08")),
    # Decimals of 23 to 46 digits, held exactly, whose determinant is 0
    # though that of their doubles is not: the left sides are parallel.
    ("determinant_within_rounding",
     "1.0000000000000003234131 1.000000000000000647214050000000104721469022445 1 2"
     " 2.0000000000000006476019 1\n", "determinant_within_rounding", 2,
     parallel("about 2", " (rounding made the determinant shown -4.44089e-16, not 0)")),
    # Kept in x87 extended precision, the first check's sum is 1.44538e-17.
    ("each_sum_rounded_to_double", "-0.4 1 -0 -3.4 -6.9 1.7\n", "each_sum_rounded_to_double", 0, ""),
    # The products are in range; the quotient is not.
    ("quotient_overflows", "1e-200 0 1e200 0 1 1\n", "quotient_overflows", 2,
     beyond("x", "1e+400", 1)),
    ("quotient_overflows_too", "1e-150 0 1e200 0 1e-150 1\n", "quotient_overflows_too", 2,
     beyond("x", "1e+350", "1e+150")),
    ("quotient_underflows", "1e200 0 1e-200 0 1 1\n", "quotient_underflows", 2,
     wrong("x", "1e-400", 1)),
    # A subnormal determinant from normal products is exact, and so are
    # x = 1 and y = -0: the numbers as typed, worked exactly, say so,
    # though their rounding to doubles is of the size of the determinant.
    ("subnormal_determinant", SUBNORMAL_DET, "subnormal_determinant", 0, ""),
    # Something on the way to the solution left the range of a double: it
    # is named beside the values it made wrong (and never beside right ones).
    ("products_overflow", "1e200 1e200 1 1e200 1e200 1\n", "products_overflow", 2,
     same_line("x and y with 1e+200x + 1e+200y = 1",
              " (A*Q overflows a double, and the determinant shown is -nan)")),
    ("product_overflows_answer_zero", "1e300 1 1 -1e300 1e300 1\n",
     "product_overflows_answer_zero", 2,
     wrong("x and y", "1e-300", "2e-300", "A*Q overflows")),
    # y is exactly 0, and shown as 0 all the same.
    ("negative_product_overflows", "1e200 1e200 1 1e200 -1e200 1\n",
     "negative_product_overflows", 2, wrong("x", "1e-200", 0, "A*Q overflows")),
    ("in_range_solution_product_overflows", "2 3 8 1 -1 1e308\n",
     "in_range_solution_product_overflows", 2,
     wrong("x and y", "6e+307", "-4e+307", "Y2*K overflows")),
    # x is exactly 0, and 0 / inf shows it right; y is -nan.
    ("determinant_overflows", "1e308 1 1 -1e308 1 1\n", "determinant_overflows", 2,
     wrong("y", 0, 1, "A*Q - B*K overflows")),
    ("product_underflows", "1e-160 0 1 0 1e-160 1\n", "product_underflows", 2,
     wrong("x and y", "1e+160", "1e+160", "A*Q underflows")),
    ("product_underflows_to_zero", "1e-300 0 1e-300 0 1e-300 1e-300\n",
     "product_underflows_to_zero", 2, ROUNDED_TO_ZERO.rstrip("\n") + exactly(1, 1)),
    # A number runs into something that is neither white space nor the end
    # of the input: a typo, status 1, wherever it stands. The report shows
    # what the stream read (3.5.2 is A = 3.5 and K = .2); where a later read
    # then fails, the message is still the typo's.
    ("run_in_a", "3.5.2 1 1 1 -1 0\n", "run_in_a", 1, followed_by("A", ".2", TWO_POINTS)),
    ("run_in_a_sign", "1-2 3 8 1 -1\n", "run_in_a_sign", 1, followed_by("A", "-2")),
    ("run_in_k", "1 3,5 2 4 5 6\n", "run_in_k", 1, followed_by("K", ",5", COMMA.format(3.5), "Y1")),
    ("run_in_y1", "2 3 8x 1 -1 -1\n", "run_in_y1", 1,
     followed_by("Y1", "x", RIGHT_SIDE.format("Y1", "first"), "B")),
    ("run_in_b", "2 3 8 1;-1 -1\n", "run_in_b", 1, followed_by("B", ";-1", then="Q")),
    ("run_in_q", "2 3 8 1 -1e2e3 -1\n", "run_in_q", 1, followed_by("Q", "e3", then="Y2")),
    ("sixth_decimal_comma", "2 3 8 1 -1 2,5\n", "sixth_decimal_comma", 1, followed_by("Y2", ",5", COMMA.format(2.5))),
    ("sixth_fraction", "2 3 8 1 -1 1/2\n", "sixth_fraction", 1, followed_by("Y2", "/2", FRACTION.format(0.5))),
    ("sixth_hexadecimal", "2 3 8 1 -1 0x10\n", "sixth_hexadecimal", 1,
     followed_by("Y2", "x10", "a hexadecimal number is not read here: type it in decimal")),
    # Letters other than the unknowns x and y: named by the quote, no value.
    ("sixth_letters", "2 3 8 1 -1 -1abc", "sixth_letters", 1, followed_by("Y2", "abc")),
    ("decimal_comma", "2,5 3 8 1 -1 -1\n", "decimal_comma", 1,
     followed_by("A", ",5", COMMA.format(2.5), "K")),
    ("not_a_number", "12abc\n", "not_a_number", 1, followed_by("A", "abc", then="K")),
    # What was typed is quoted, from where the read stopped.
    ("a_sign_alone", "1 - 3 4 5 6\n", "a_sign_alone", 1,
     not_a_number("K", "-", "type the sign joined to its digits, with no space between")),
    ("forty_bytes_whole", f"1 {FORTY} 3\n", "a_sign_alone", 1,
     not_a_number("K", FORTY)),
    ("forty_one_bytes_cut", f"1 {FORTY}u 3\n", "a_sign_alone", 1,
     cannot_read("K", f'"{FORTY}"... is not a number')),
    # From where the number started, over what it took and what follows.
    ("quote_from_the_start", f"1 -{FORTY} 3\n", "a_sign_alone", 1,
     cannot_read("K", f'"-{FORTY[:39]}"... is not a number')),
    ("quote_past_the_number", "1ex" + "x" * 40 + " 2 3 4 5 6\n", "empty_input", 1,
     cannot_read("A", '"1e' + "x" * 38 + '"... is not a number')),
    ("ends_in_an_exponent_marker", "2 3 8 1 -1 1e", "ends_in_an_exponent_marker", 1,
     not_a_number("Y2", "1e", 'the exponent has no digits: type them after "e", or leave out the "e"')),
    ("exponent_shown_whole", "2.225073858507201e-308 1 1 1 1 1\n", "empty_input", 1,
     cannot_read("A", '"2.225073858507201e-308" ' + BELOW_NORMAL)),
    # UTF-16, as older Notepad saves "Unicode": named, in either byte order.
    ("utf16_little_endian", "\ufeff2 3 8 1 -1 -1\n".encode("utf-16-le"),
     "empty_input", 1, UTF16),
    ("utf16_big_endian", "\ufeff2 3 8 1 -1 -1\n".encode("utf-16-be"),
     "empty_input", 1, UTF16),
    # The edges of printable ASCII: 0x1F and 0x7F are not, ! and ~ are.
    ("printable_edges", "1 \x1f!~\x7f\n", "a_sign_alone", 1,
     not_a_number("K", "\\x1F!~\\x7F")),
    ("quotes_and_control_bytes", '1 "a\\\x01\n', "a_sign_alone", 1,
     not_a_number("K", "\\x22a\\x5C\\x01")),
    ("empty_input", "", "empty_input", 1, cannot_read("A", "no input left")),
    ("input_ends_part_way", "1 2 3 4\n", "input_ends_part_way", 1,
     cannot_read("Q", "no input left")),
    ("too_large", "1 1 1 1 1e400 1\n", "too_large", 1,
     cannot_read("Q", '"1e400" is too large for a double', largest="")),
    ("too_small", "1 1e-400 5 1 1 1\n", "too_small", 1,
     cannot_read("K", '"1e-400" ' + BELOW_NORMAL)),
    ("just_below_smallest_normal", "2.2250738585072013e-308 1 1 1 1 1\n",
     "just_below_smallest_normal", 1,
     cannot_read("A", '"2.2250738585072013e-308" ' + BELOW_NORMAL)),
    # The numbers typed decide what is exactly 0, in products past 64 bits
    # and beside a number of 23 digits: the same left side twice, one
    # equation typed twice, a column of zeros.
    ("same_left_side_twice", "0.3333333333 0.6666666667 1 0.3333333333 0.6666666667 2\n",
     "same_left_side_twice", 2, SAME_LEFT),
    ("one_equation_twice", "3.14159265359 2.71828182846 1 3.14159265359 2.71828182846 1\n",
     "one_equation_twice", 2,
     same_line("x and y with 3.14159265359x + 2.71828182846y = 1")),
    ("zero_column_beside_a_long_number", "0 1.2345678901234567890123 1 0 2.5 3\n",
     "zero_column_beside_a_long_number", 2, parallel("about 2.025")),
    ("zeros_beside_a_long_number", "3 1.2345678901234567890123 0 2 1 0\n",
     "zeros_beside_a_long_number", 0, ""),
    # Numbers of 24 digits, held exactly: the determinant of the numbers
    # typed is 0 and the equations are parallel, though rounding made the
    # determinant shown not 0. Then a determinant near 1e-10 beside a
    # number of 23 digits, solved exactly and shown right (x is exactly
    # -9999999998.99).
    ("typed_determinant_zero_beside_a_long_number",
     "0.1 0.3 1.00000000000000000000001 0.3 0.9 3\n",
     "typed_determinant_zero_beside_a_long_number", 2, parallel(3, ROUNDED_NOT_ZERO)),
    ("long_number_nearly_cancels", "1.0000000000000000000001 1 1 1 1.0000000001 2\n",
     "long_number_nearly_cancels", 0, ""),
    # Determinants of 1e-16 and of 1, which only the doubles make 0.
    ("determinant_rounded_to_zero", "1 1 1 1 1.0000000000000001 1\n",
     "determinant_rounded_to_zero", 2,
     ROUNDED_TO_ZERO.rstrip("\n") + exactly(1, 0)),
    ("determinant_rounded_to_zero_inf", "9007199254740993 9007199254740992 1 1 1 2\n",
     "determinant_rounded_to_zero_inf", 2,
     ROUNDED_TO_ZERO.rstrip("\n") + exactly("-1.80144e+16", "1.80144e+16")),
]


# The usual slips, as a student pasting from a textbook makes them: what
# was typed quoted as typed, and a hint at the end. Each leaves A = 1 (or
# nothing) and K unread, as in a_sign_alone, or A unread, as in empty_input.
CASES += [
    ("typographic_minus", "1 \u22123 5\n", "a_sign_alone", 1,
     not_a_number("K", "\u22123", MINUS.format("\u2212", "a typographic minus sign", "type -3"))),
    *[(f"dash_{ord(dash):04X}", f"1 {dash}3 5\n", "a_sign_alone", 1,
       not_a_number("K", f"{dash}3", MINUS.format(dash, what, "type -3")))
      for dash, what in [("\u2012", "a figure dash"), ("\u2013", "an en dash"),
                         ("\u2014", "an em dash"), ("\ufe63", "a small hyphen-minus"),
                         ("\uff0d", "a full-width hyphen-minus")]],
    ("minus_after_a_number", "1\u22122 5\n", "a_sign_alone", 1,
     followed_by("A", "\u22122", RUN_INTO_MINUS, "K")),
    ("fraction", "1/3 5\n", "a_sign_alone", 1, followed_by("A", "/3", ABOUT.format(0.333333), "K")),
    ("fraction_slash", "1\u20443 5\n", "a_sign_alone", 1,
     followed_by("A", "\u20443", ABOUT.format(0.333333), "K")),
    ("division_slash", "1\u22154 5\n", "a_sign_alone", 1,
     followed_by("A", "\u22154", FRACTION.format(0.25), "K")),
    ("vulgar_fraction", "\u00bd 5\n", "empty_input", 1,
     not_a_number("A", "\u00bd", FRACTION.format(0.5))),
    ("vulgar_fraction_after_a_number", "1\u2153 5\n", "a_sign_alone", 1,
     followed_by("A", "\u2153", ABOUT.format(1.33333), "K")),
    ("negative_decimal_comma", "-2,25 5\n", "negative_decimal_comma", 1,
     followed_by("A", ",25", COMMA.format(-2.25), "K")),
    ("no_break_space", "1\u00a02 5\n", "a_sign_alone", 1,
     followed_by("A", "\\xC2\\xA02", SPACE.format(0xA0, "a no-break space"), "K")),
    ("thin_space", "1 \u20092 5\n", "a_sign_alone", 1,
     not_a_number("K", "\\xE2\\x80\\x892", SPACE.format(0x2009, "a thin space"))),
    ("full_width_digits", "\uff11\uff12 5\n", "empty_input", 1,
     not_a_number("A", "\uff11\uff12", 
                 '"\uff11", a full-width digit, is not one of the digits 0 to 9: type 12')),
    # Printable characters beyond ASCII, as themselves, with no hint.
    ("printable_beyond_ascii", "1 \u00e9\u20ac\u00b1\U0001F600 5\n", "a_sign_alone", 1,
     not_a_number("K", "\u00e9\u20ac\u00b1\U0001F600")),
    # A 40-byte quote is never cut inside a character: 38 bytes and a
    # character of 3 are cut before the character.
    ("cut_before_a_character", "1 " + "a" * 38 + "\u2212 5\n", "a_sign_alone", 1,
     cannot_read("K", '"' + "a" * 38 + '"... is not a number')),
]

# Of those, the spaces and the invisible characters are named.
ESCAPED_HINTS = {
    "c1_control": SPACE.format(0x85, "a next-line control"),
    "zero_width_space": INVISIBLE.format(0x200B, "a zero-width space", "type 3"),
    "right_to_left_override": INVISIBLE.format(0x202E, "a bidirectional formatting character",
                                               "type 3"),
    "first_strong_isolate": INVISIBLE.format(0x2068, "a bidirectional isolate", "type 3"),
    "line_separator": SPACE.format(0x2028, "a line separator"),
    "byte_order_mark": INVISIBLE.format(0xFEFF, "a byte-order mark", "type 3"),
}

# What stays \xHH, one row for each class: C1 controls, an invalid byte, an
# overlong form, a surrogate, a non-character, a private-use character, a
# zero-width space, a bidirectional override and isolate, a right-to-left
# letter, a line separator and the byte-order mark.
CASES += [(f"escaped_{name}", b"1 " + raw + b"3 5\n", "a_sign_alone", 1,
           not_a_number("K", "".join(f"\\x{b:02X}" for b in raw) + "3", ESCAPED_HINTS.get(name, "")))
          for name, raw in [("c1_control", b"\xc2\x85"), ("invalid_byte", b"\xff"),
                            ("overlong", b"\xc0\xaf"), ("surrogate", b"\xed\xa0\x80"),
                            ("non_character", b"\xef\xbf\xbe"), ("private_use", b"\xee\x80\x80"),
                            ("zero_width_space", b"\xe2\x80\x8b"),
                            ("right_to_left_override", b"\xe2\x80\xae"),
                            ("first_strong_isolate", b"\xe2\x81\xa8"),
                            ("hebrew_letter", b"\xd7\x90"), ("line_separator", b"\xe2\x80\xa8"),
                            ("byte_order_mark", b"\xef\xbb\xbf")]]

# Each control byte that is not white space is a typo where it ends a
# number (on Windows, Ctrl+Z ends the input there instead).
CASES += [(f"ended_by_byte_{byte:02X}", f"2{chr(byte)}3 8 1 -1 -1\n", "decimal_comma", 1,
           cannot_read("K", "no input left") if WINDOWS and byte == 0x1A else
           followed_by("A", f"\\x{byte:02X}3", then="K"))
          for byte in [*range(0x00, 0x09), *range(0x0E, 0x20), 0x7F]]

# Each white-space character ends a number, as the end of the input does.
CASES += [(f"ended_by_{name}", f"2{ender}3 8 1 -1 -1{ender}", "second_example", 0, "")
          for name, ender in [("space", " "), ("tab", "\t"), ("line_feed", "\n"),
                              ("carriage_return", "\r"), ("vertical_tab", "\v"),
                              ("form_feed", "\f")]]


def fold(data):
    """The bytes as compared: on Windows, LF line ends."""
    if WINDOWS:
        data = data.replace(b"\r\n", b"\n")
    return data


class Result:
    def __init__(self, returncode, stdout, stderr):
        self.returncode = returncode
        self.stdout = stdout
        self.stderr = stderr


def run(stdin_text, args=(), env=None, stdout=None, preexec_fn=None, stdin=None):
    """stdin_text (text, or bytes as they are) is fed to the program, unless
    stdin (a file descriptor) is given."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        data = stdin_text if isinstance(stdin_text, bytes) else stdin_text.encode()
        feed = {"input": data} if stdin is None else {"stdin": stdin}
        proc = subprocess.run([*COMMAND, *args], **feed,
                              stdout=out if stdout is None else stdout, stderr=err,
                              env=env, start_new_session=True, timeout=DEADLINE, check=False,
                              preexec_fn=preexec_fn)
        out.seek(0)
        err.seek(0)
        return Result(proc.returncode, fold(out.read()), fold(err.read()))


class GoldenReport(unittest.TestCase):
    def test_cases(self):
        regenerate = os.environ.get("CRAMER_REGENERATE") == "1"
        for name, stdin_text, golden_name, status, stderr in CASES:
            with self.subTest(name):
                result = run(stdin_text)
                path = GOLDEN / (golden_name + ".out")
                if regenerate and golden_name == name:
                    path.write_bytes(result.stdout)
                self.assertEqual(result.stdout, fold(path.read_bytes()),
                                 f"status {result.returncode}, standard error {result.stderr!r}")
                self.assertEqual(result.stdout.count(b"\n"), 65)
                self.assertEqual(result.stderr.decode(), stderr)
                self.assertEqual(result.returncode, status)

    def test_arguments_and_locale_change_nothing(self):
        expected = fold(golden("worked_example"))
        env = dict(os.environ, LC_ALL="de_DE.UTF-8", LANG="fr_FR.UTF-8",
                   LC_NUMERIC="de_DE.UTF-8")
        for args, environment in [(("--help", "-x", "1"), None), ((), env)]:
            with self.subTest(args=args, env=environment is not None):
                result = run(WORKED_INPUT.decode(), args, environment)
                self.assertEqual(result.stdout, expected)
                self.assertEqual(result.returncode, 0)


class SlipHints(unittest.TestCase):
    """The usual slips of students: a hint that is right for every likely
    reading of what was typed (both readings, where there are two; no
    value, where the readings differ), wherever the slip stands. Each
    report is what the stream read, as in the golden reports above."""

    # what was typed as A (then " 5"), and the hint
    WHY = [
        ("1/3e5", "/3e5", ABOUT.format("3.33333e-06")),
        ("1/3/4", "/3/4", "type a fraction as a decimal"),
        ("2/4/6", "/4/6", "type a fraction as a decimal"),
        ("2,5e3", ",5e3", COMMA.format("2.5e3")),
        ("-2,5e-1", ",5e-1", COMMA.format("-2.5e-1")),
        ("1,234,567", ",234,567",
         "type 1234567 if the commas group the digits, or 1 234 567 if they separate numbers"),
        ("1.000,5", ",5", 'type 1000.5 if "." groups the digits and "," is the decimal point,'
                          ' or 1.000 5 if "," separates two numbers'),
        ("1.5,3", ",3", "separate the numbers with spaces, not commas: type 1.5 3"),
        ("2.5\u00bd", "\u00bd", "type a fraction as a decimal"),
        ("1,000", ",000", 'type 1000 if "," groups the digits, or 1.000 if it is the decimal point'),
        ("2,3,8,1,-1,-1", ",3,8,1,-1,-1",
         "separate the numbers with spaces, not commas: type 2 3 8 1 -1 -1"),
        ("1\u2009000", "\\xE2\\x80\\x89000", "U+2009, a thin space, is not white space here: type 1000"
         " if the space groups the digits, or 1 000 if it separates two numbers"),
        ("1/0", "/0", "a fraction over 0 has no value"),
        ("2,", ",", "separate the numbers with spaces, not commas"),
        ("1\u00d710^3", "\u00d710^3", 'type a power of ten with "e": 1e3'),
        ("10^3", "^3", 'type a power of ten with "e": 1e3'),
        ("10\u207b\u00b3", "\u207b\u00b3", 'type a power of ten with "e": 1e-3'),
        ("2x+3y=8", "x+3y=8", "type only its numbers: 2 3 8"),
        ("12\uff0e5", "\uff0e5", '"\uff0e", a full-width full stop, is not the decimal point ".": type 12.5'),
        ("1\u205f2", "\\xE2\\x81\\x9F2", SPACE.format(0x205F, "a medium mathematical space")),
        ("1\u16802", "\\xE1\\x9A\\x802", SPACE.format(0x1680, "an ogham space mark")),
        ("1\u00ad2", "\\xC2\\xAD2", INVISIBLE.format(0xAD, "a soft hyphen", WITHOUT_IT)),
    ]
    # typed as A, where it cannot be read at all; the hint; the quote when not as typed
    FAILED = [
        ("3e", 'the exponent has no digits: type them after "e", or leave out the "e"'),
        ("3e+", 'the exponent has no digits: type them after "e+", or leave out the "e+"'),
        ("-\u00bd", FRACTION.format(-0.5)),
        ("+\u00bd", FRACTION.format(0.5)),
        ("1e\u22125", MINUS.format("\u2212", "a typographic minus sign", "type 1e-5")),
        # Right-to-left digits are quoted as bytes, and named.
        ("\u0661\u0662", "U+0661, an Arabic-Indic digit, is not one of the digits 0 to 9: type 12",
         "\\xD9\\xA1\\xD9\\xA2"),
        ("\u0967\u0968", '"\u0967", a Devanagari digit, is not one of the digits 0 to 9: type 12'),
        # Each slip named: the minus, then the digit.
        ("\uff0d\uff13", '"\uff0d", a full-width hyphen-minus, is not the minus sign "-", and "\uff13",'
                         " a full-width digit, is not one of the digits 0 to 9: type -3"),
        *[(f"{dash}3", MINUS.format(dash, what, "type -3"))
          for dash, what in [("\u2010", "a hyphen"), ("\u2011", "a non-breaking hyphen"),
                             ("\u2015", "a horizontal bar"), ("\ufe58", "a small em dash"),
                             ("\u207b", "a superscript minus"), ("\u208b", "a subscript minus")]],
    ]

    def assert_message(self, text, stderr):
        result = run(text)
        self.assertEqual(result.stdout.count(b"\n"), 65,
                         f"status {result.returncode}, standard error {result.stderr!r}")
        self.assertEqual((result.stderr.decode(), result.returncode), (stderr, 1))

    def test_the_usual_slips(self):
        for typed, quoted, hint in self.WHY:
            with self.subTest(typed):
                self.assert_message(f"{typed} 5\n", followed_by("A", quoted, hint, "K"))
        for typed, hint, *quoted in self.FAILED:
            with self.subTest(typed):
                self.assert_message(f"{typed} 5\n", not_a_number("A", (quoted or [typed])[0], hint))

    def test_the_sign_apart(self):
        self.assert_message("1 - 2\n", not_a_number("K", "-", "type the sign joined to its digits,"
                                                             " with no space between"))

    def test_each_place(self):
        # Run into text, the number is read and the next read fails there;
        # at the sixth, no number is left unread.
        slips = [("2,5e3", ",5e3", COMMA.format("2.5e3")),
                 ("1/0", "/0", "a fraction over 0 has no value"), ("0/-5", "/-5", FRACTION.format(0))]
        # The letter is the number's unknown only where it is that of the place.
        unknown = {"A": ALONE.format(3), "K": NOT_ITS_UNKNOWN.format("K", "y", "x"),
                   "Y1": RIGHT_SIDE.format("Y1", "first"), "B": ALONE.format(3),
                   "Q": NOT_ITS_UNKNOWN.format("Q", "y", "x"),
                   "Y2": RIGHT_SIDE.format("Y2", "second")}
        for place, name in enumerate(NAMES):
            numbers = ["1"] * 6
            for typed, quoted, hint in [*slips, ("3x", "x", unknown[name])]:
                numbers[place] = typed
                with self.subTest(typed, place=name):
                    then = NAMES[place + 1] if place < 5 else None
                    self.assert_message(" ".join(numbers) + "\n", followed_by(name, quoted, hint, then))
            numbers[place] = "\uff11\uff12.\uff15"
            with self.subTest("full-width", place=name):
                self.assert_message(" ".join(numbers) + "\n", not_a_number(
                    name, numbers[place],
                    '"\uff11", a full-width digit, is not one of the digits 0 to 9: type 12.5'))


class ManualExamples(unittest.TestCase):
    """Every message that the manual shows as an example is what cramer
    writes for some input, and each input here gives one of them."""

    MANUAL = Path(__file__).resolve().parents[2] / "doc" / "cramer.1"
    # 801 significant digits: not held exactly, and their first 800 alike
    LONG_ONE = "1." + "0" * 799 + "1"
    LONG_TWO = "1." + "0" * 799 + "2"
    FIVE_SIXTHS = "0.8" + "3" * 999  # as far as its first 800 digits go, 3 times it may be 2.5
    # Within a hair of x's six-digit halfway point 1.234565, past the 800th digit
    NEAR_HALFWAY = "1.23456500000000060000000000000000001" + "0" * 964 + "1"
    # what is fed, as text, or "directory" and "full disk" for the read and the write that fail
    INPUTS = ["1 abc\n", "1 2 3 4 1e400\n", "1 2 3 4\n", "3.5.2 1 1 1 -1 0\n", "\u22123\n",
              "1,000 5\n", "1e300 1 1 -1e300 1e300 1\n", "1 2 3 2 4 5\n", "1 2 3 2 4 6\n",
              f"{LONG_ONE} 1 1 {LONG_TWO} 1 2\n", "1 1 1 1 1.0000000000000001 1\n",
              "1e-200 0 1e200 0 1 1\n", f"0 {FIVE_SIXTHS} 1 0 2.5 3\n",
              f"1 0 {NEAR_HALFWAY} 0 1 1\n",
              "0.1 0.2 0.3 0.3 0.4 0.9\n",
              b"\xff\xfe2\x003\x00", "directory", "full disk"]
    ROFF = [("\\(mi", "\u2212"), ("\\(mu", "\u00d7"), ("\\(dq", '"'), ("\\(aq", "'"),
            ("\\-", "-"), ("\\e", "\\")]

    def manual_messages(self):
        text = self.MANUAL.read_text(encoding="utf-8")
        lines = []
        for block in re.findall(r"^\.EX\n(.*?)^\.EE", text, re.M | re.S):
            for line in block.splitlines():
                for roff, char in self.ROFF:
                    line = line.replace(roff, char)
                if line.startswith("cramer: "):
                    lines.append(line)
        return lines

    def message_of(self, feed):
        if feed == "directory":
            directory = os.open("/", os.O_RDONLY)
            try:
                return run("", stdin=directory).stderr.decode().rstrip("\n")
            finally:
                os.close(directory)
        if feed == "full disk":
            with open("/dev/full", "wb") as out:
                return run(WORKED_INPUT.decode(), stdout=out).stderr.decode().rstrip("\n")
        return run(feed).stderr.decode().rstrip("\n")

    @unittest.skipIf(WINDOWS, "a directory as standard input and /dev/full")
    def test_each_example_is_written(self):
        shown = self.manual_messages()
        self.assertGreater(len(shown), 10)
        written = [self.message_of(feed) for feed in self.INPUTS]
        for feed, message in zip(self.INPUTS, written):
            with self.subTest(feed=feed):
                self.assertIn(message, shown)
        for line in shown:
            with self.subTest(line):
                self.assertIn(line, written)


class BlockBoundary(unittest.TestCase):
    """A number that starts just before the end of the first 64 KiB block
    read from a file, and ends in the next."""

    BLOCK = 65536

    def test_numbers_across_the_boundary(self):
        cases = [
            ("a value", "2.000 3 8 1 -1 -1\n", 2, "second_example", 0, ""),
            ("a typo", "2,5 3 8 1 -1 -1\n", 1, "decimal_comma", 1,
             followed_by("A", ",5", COMMA.format(2.5), "K")),
            ("a run-in number", "3.5.2 1 1 1 -1 0\n", 3, "run_in_a", 1, followed_by("A", ".2", TWO_POINTS)),
            # A quote from where the number started, in the block before.
            ("a number cut after its e", "1ex 2 3 4 5 6\n", 2, "empty_input", 1,
             not_a_number("A", "1ex")),
            ("a long number across the end", "1" * 45 + "ex 2 3 4 5 6\n", 20, "empty_input", 1,
             cannot_read("A", '"' + "1" * 40 + '"... is not a number')),
            # What follows is read on as far as the quote needs: a character
            # whose first byte ends the block, a word, and a quote of 40
            # bytes cut after the end.
            ("a minus whose first byte ends the block", "1\u22122 5\n", 2, "a_sign_alone", 1,
             followed_by("A", "\u22122", RUN_INTO_MINUS, "K")),
            ("a word across the end", "1 abcdef 5\n", 4, "a_sign_alone", 1,
             not_a_number("K", "abcdef")),
            ("a cut quote across the end", f"1 {FORTY}u 5\n", 10, "a_sign_alone", 1,
             cannot_read("K", f'"{FORTY}"... is not a number')),
            ("a cut inside a character across the end", "1 " + "a" * 38 + "\u2212 5\n", 3,
             "a_sign_alone", 1, cannot_read("K", '"' + "a" * 38 + '"... is not a number')),
        ]
        for name, text, before, golden_name, status, stderr in cases:
            with self.subTest(name), tempfile.TemporaryFile() as numbers:
                numbers.write(b" " * (self.BLOCK - before) + text.encode())
                numbers.seek(0)
                result = run("", stdin=numbers.fileno())
                self.assertEqual(result.stdout, fold(golden(golden_name)))
                self.assertEqual(result.stderr.decode(), stderr)
                self.assertEqual(result.returncode, status)


def pipe_unread(fd):
    """The count of bytes in a pipe that no one has read yet."""
    return struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0" * 4))[0]


class QuoteReadOn(unittest.TestCase):
    """A pipe written in pieces: the quote and its hint are those of the same
    bytes written at once, and no more is read than the quote needs."""

    def run_in_pieces(self, first, rest, keep_open=False):
        """cramer on a pipe that holds first when it starts; rest is written
        once cramer has read all of first. The bytes left unread in the pipe
        are returned with the result."""
        read_end, write_end = os.pipe()
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            try:
                os.write(write_end, first)
                process = subprocess.Popen([*COMMAND], stdin=read_end, stdout=out, stderr=err,
                                           start_new_session=True)
                end = time.monotonic() + DEADLINE
                while pipe_unread(write_end) > 0 and time.monotonic() < end:
                    time.sleep(0.01)
                self.assertEqual(pipe_unread(write_end), 0, "cramer did not read the first piece")
                os.write(write_end, rest)
                if not keep_open:
                    os.close(write_end)
                status = process.wait(timeout=DEADLINE)
                left = pipe_unread(read_end)
            finally:
                os.close(read_end)
                if keep_open:
                    os.close(write_end)
            out.seek(0)
            err.seek(0)
            return Result(status, fold(out.read()), fold(err.read())), left

    def test_pieces_give_the_quote_of_the_whole(self):
        cases = [
            ("a minus split inside", b"1\xe2", b"\x88\x922 5\n", "a_sign_alone", 1,
             followed_by("A", "\u22122", RUN_INTO_MINUS, "K")),
            ("a letter, then a digit", b"1x", b"2 5\n", "a_sign_alone", 1,
             followed_by("A", "x2", then="K")),
            ("a word split", b"a", b"bc 5\n", "empty_input", 1, not_a_number("A", "abc")),
            ("a cut quote", b"1 " + FORTY[:20].encode(), FORTY[20:].encode() + b"u 5\n",
             "a_sign_alone", 1, cannot_read("K", f'"{FORTY}"... is not a number')),
        ]
        for name, first, rest, golden_name, status, stderr in cases:
            with self.subTest(name):
                result, _ = self.run_in_pieces(first, rest)
                self.assertEqual(result.stdout, fold(golden(golden_name)))
                self.assertEqual(result.stderr.decode(), stderr)
                self.assertEqual(result.returncode, status)

    def test_no_more_read_than_the_quote_needs(self):
        # A full block ending in the first byte of a minus: the quote needs
        # 40 bytes more, one past the most it holds. The rest stays in the
        # pipe, which is left open: a read past them would wait for ever.
        first = b" " * 65534 + b"1\xe2"
        rest = b"\x88\x92" + b"2" * 100 + b" 5\n"
        result, left = self.run_in_pieces(first, rest, keep_open=True)
        self.assertEqual(result.stderr.decode(),
                         'cramer: A is followed by "\u2212' + "2" * 37 + '"..., which is not part'
                         ' of a number: ' + RUN_INTO_MINUS + took("K"))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(left, len(rest) - 40)

    def test_nothing_read_for_a_later_failure(self):
        # The message names the first run-in number; the sixth runs into an
        # "x" too, but its quote is not shown: nothing is read on for it, so
        # cramer ends with the pipe still open.
        result, _ = self.run_in_pieces(b"3.5.2 1 1 1 -1x", b"", keep_open=True)
        self.assertEqual((result.stdout, result.stderr.decode(), result.returncode),
                         (fold(golden("run_in_a")), followed_by("A", ".2", TWO_POINTS), 1))

    @unittest.skipIf(WINDOWS, "standard input is read in text mode on Windows")
    def test_a_regular_file_is_given_back_after_reading_on(self):
        # The block ends in the first byte of the minus; what was read on for
        # the quote goes back too, so the next run starts at the minus.
        with tempfile.TemporaryFile() as numbers:
            numbers.write(b" " * 65534 + "1\u22122 5\n".encode())
            numbers.seek(0)
            first = run("", stdin=numbers.fileno())
            self.assertEqual(os.lseek(numbers.fileno(), 0, os.SEEK_CUR), 65535)
            second = run("", stdin=numbers.fileno())
        self.assertEqual(first.stderr.decode(),
                         followed_by("A", "\u22122", RUN_INTO_MINUS, "K"))
        self.assertEqual(second.stderr.decode(),
                         not_a_number("A", "\u22122", TYPOGRAPHIC_MINUS.format("type -2")))


class TwoRunsOnOneInput(unittest.TestCase):
    """{ cramer; cramer; } < numbers: a regular file is given back just past
    the last number that a run took, so the next run starts there; a pipe
    cannot be given back, so the first run took all it read."""

    TEXTS = [
        ("one system a line", "2 3 8 1 -1 -1\n1 1 1 1 -2 0\n"),
        ("one number a line", "2\n3\n8\n1\n-1\n-1\n1\n1\n1\n1\n-2\n0\n"),
    ]

    @unittest.skipIf(WINDOWS, "standard input is read in text mode on Windows")
    def test_a_regular_file(self):
        for name, text in self.TEXTS:
            with self.subTest(name), tempfile.TemporaryFile() as numbers:
                numbers.write(text.encode())
                numbers.seek(0)
                first = run("", stdin=numbers.fileno())
                second = run("", stdin=numbers.fileno())
                self.assertEqual((first.stdout, first.returncode),
                                 (fold(golden("second_example")), 0))
                self.assertEqual((second.stdout, second.returncode),
                                 (fold(golden("worked_example")), 0))
                # Left just past the 0, before the last line feed.
                self.assertEqual(os.lseek(numbers.fileno(), 0, os.SEEK_CUR), len(text) - 1)

    def test_a_pipe(self):
        for name, text in self.TEXTS:
            with self.subTest(name):
                read_end, write_end = os.pipe()
                try:
                    os.write(write_end, text.encode())
                    os.close(write_end)
                    first = run("", stdin=read_end)
                    second = run("", stdin=read_end)
                finally:
                    os.close(read_end)
                self.assertEqual((first.stdout, first.returncode),
                                 (fold(golden("second_example")), 0))
                self.assertEqual((second.stdout, second.returncode, second.stderr.decode()),
                                 (fold(golden("empty_input")), 1,
                                  cannot_read("A", "no input left")))


class ByteOrderMark(unittest.TestCase):
    """The mark at the very start, when a pipe hands it over a byte at a time."""

    def test_mark_in_pieces(self):
        rest = b"2 3 8 1 -1 -1\n"
        cases = [
            ("whole mark, a byte at a time", [b"\xef", b"\xbb", b"\xbf", rest],
             "second_example", 0, ""),
            ("the mark alone, then the numbers", [b"\xef\xbb\xbf", rest], "second_example", 0, ""),
            ("a part of the mark", [b"\xef", b"\xbb", rest], "empty_input", 1,
             not_a_number("A", "\\xEF\\xBB2")),
            ("a UTF-16 mark, a byte at a time", [b"\xff", b"\xfe"],
             "empty_input", 1, UTF16),
        ]
        for name, pieces, golden_name, status, stderr in cases:
            with self.subTest(name), tempfile.TemporaryFile() as out, \
                    tempfile.TemporaryFile() as err:
                process = subprocess.Popen([*COMMAND], stdin=subprocess.PIPE, stdout=out,
                                           stderr=err, start_new_session=True)
                for piece in pieces:
                    time.sleep(0.05)
                    process.stdin.write(piece)
                    process.stdin.flush()
                process.stdin.close()
                self.assertEqual(process.wait(timeout=DEADLINE), status)
                out.seek(0)
                err.seek(0)
                self.assertEqual(fold(out.read()), fold(golden(golden_name)))
                self.assertEqual(fold(err.read()).decode(), stderr)


class NothingReadAfterTheSixth(unittest.TestCase):
    def test_input_left_open(self):
        # The line feed after Y2 is all that decides: cramer reads no further,
        # so it ends although more input could still come.
        with tempfile.TemporaryFile() as out:
            process = subprocess.Popen([*COMMAND], stdin=subprocess.PIPE, stdout=out,
                                       stderr=subprocess.DEVNULL, start_new_session=True)
            try:
                process.stdin.write(WORKED_INPUT)
                process.stdin.flush()
                self.assertEqual(process.wait(timeout=DEADLINE), 0)
            finally:
                process.kill()
                process.stdin.close()
                process.wait()
            out.seek(0)
            self.assertEqual(fold(out.read()), fold(golden("worked_example")))


class ReadErrors(unittest.TestCase):
    """A read of standard input that fails is named, not taken for the end of input."""

    def assert_read_error(self, result, reason):
        self.assertEqual(result.stdout, fold(golden("empty_input")))
        self.assertEqual(result.stderr.decode(),
                         cannot_read("A", reason))
        self.assertEqual(result.returncode, 1)

    @unittest.skipIf(WINDOWS, "a directory cannot be standard input on Windows")
    def test_standard_input_a_directory(self):
        directory = os.open("/", os.O_RDONLY)
        try:
            self.assert_read_error(run("", stdin=directory), "Is a directory")
        finally:
            os.close(directory)

    def test_standard_input_closed(self):
        # Each C library's own text: wine's C runtime calls it an invalid argument.
        reason = "Invalid argument" if WINDOWS else "Bad file descriptor"
        self.assert_read_error(run("", preexec_fn=lambda: os.close(0)), reason)


class WriteErrors(unittest.TestCase):
    @unittest.skipIf(WINDOWS, "a POSIX non-blocking pipe")
    def test_momentarily_full_non_blocking_pipe(self):
        # Standard output a non-blocking pipe (its open file shared with
        # another writer), full when cramer starts and read a moment later.
        read_end, write_end = os.pipe()
        os.set_blocking(write_end, False)
        filler = b""
        try:
            while True:
                filler += b"f" * os.write(write_end, b"f" * 4096)
        except BlockingIOError:
            pass
        with tempfile.TemporaryFile() as err:
            process = subprocess.Popen([*COMMAND], stdin=subprocess.PIPE, stdout=write_end,
                                       stderr=err, start_new_session=True)
            os.close(write_end)
            process.stdin.write(WORKED_INPUT)
            process.stdin.close()
            time.sleep(0.3)  # cramer finds the pipe full meanwhile
            with os.fdopen(read_end, "rb") as pipe:
                received = pipe.read()
            self.assertEqual(process.wait(timeout=DEADLINE), 0)
            err.seek(0)
            self.assertEqual(err.read(), b"")
        self.assertEqual(received[:len(filler)], filler)
        self.assertEqual(received[len(filler):], golden("worked_example"))

    def test_failed_writes_are_reported(self):
        cases = [
            ("full disk", lambda: open("/dev/full", "wb"), "No space left on device"),
            ("closed", None, "Bad file descriptor"),
        ]
        for name, opener, reason in cases:
            with self.subTest(name):
                if opener is None:
                    proc = run(WORKED_INPUT.decode(), preexec_fn=lambda: os.close(1))
                else:
                    with opener() as out:
                        proc = run(WORKED_INPUT.decode(), stdout=out)
                self.assertEqual(proc.stderr.decode(), f"cramer: write error: {reason}\n")
                self.assertEqual(proc.returncode, 1)

    def test_closed_pipe(self):
        # POSIX: ended by SIGPIPE, as any filter. Windows has no SIGPIPE:
        # the failed write is named, with status 1.
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            proc = run(WORKED_INPUT.decode(), stdout=write_end)
        finally:
            os.close(write_end)
        if WINDOWS:
            self.assertEqual(proc.stderr.decode(), "cramer: write error: Broken pipe\n")
            self.assertEqual(proc.returncode, 1)
        else:
            self.assertEqual(proc.returncode, -signal.SIGPIPE)


if __name__ == "__main__":
    run_tests()
