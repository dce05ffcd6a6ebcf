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
import os
import signal
import subprocess
import tempfile
import time
import unittest

from harness import ARGS, COMMAND, GOLDEN, ROUNDED_TO_ZERO, WORKED_INPUT, golden, run_tests

WINDOWS = ARGS.windows

NO_ROOT = "cramer: no unique solution: the determinant is 0\n"
NO_ROOT_TYPED = "cramer: no unique solution: the determinant of the numbers typed is 0\n"
WITHIN_ROUNDING = ("cramer: the determinant is 0 within rounding: the solution shown is not"
                   " reliable\n")
OUT_OF_RANGE = "cramer: the solution is out of the range of a double\n"
UTF16 = "cramer: cannot read A: the input is UTF-16 text; save it as UTF-8\n"
FORTY = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN"  # 40 bytes, the most a quote holds


def exactly(x, y):
    """How a status-2 message ends when the exact solution is known."""
    return f": for the numbers typed, x = {x} and y = {y}\n"


def not_reliable(operation, what, x, y):
    return f"cramer: {operation} {what} a double: the solution shown is not reliable" + exactly(x, y)


def out_of_range(x, y):
    return OUT_OF_RANGE.rstrip("\n") + exactly(x, y)


def wrong(unknowns, x, y):
    return f"cramer: the digits of {unknowns} shown are wrong" + exactly(x, y)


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


def followed_by(name, quoted, hint=""):
    return (f'cramer: {name} is followed by "{quoted}", which is not part of a number'
            + (f": {hint}" if hint else "") + "\n")


def not_a_number(name, quoted, hint=""):
    return f'cramer: cannot read {name}: "{quoted}" is not a number' + (f": {hint}" if hint else "") + "\n"


COMMA = 'the decimal point is "." ({})'
FRACTION = "type a fraction as a decimal ({})"
ALONE = "type the number alone ({})"
MINUS = '"{}" is not the minus sign "-"'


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
     followed_by("A", "\\xEF\\xBB\\xBF")),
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
    # Decimals too long to hold exactly, whose determinant is 0: rounding
    # cannot tell.
    ("determinant_within_rounding",
     "1.0000000000000003234131 1.000000000000000647214050000000104721469022445 1 2"
     " 2.0000000000000006476019 1\n", "determinant_within_rounding", 2,
     parallel("about 2", " (rounding made the determinant shown -4.44089e-16, not 0)")),
    # Kept in x87 extended precision, the first check's sum is 1.44538e-17.
    ("each_sum_rounded_to_double", "-0.4 1 -0 -3.4 -6.9 1.7\n", "each_sum_rounded_to_double", 0, ""),
    # The products are in range; the quotient is not.
    ("quotient_overflows", "1e-200 0 1e200 0 1 1\n", "quotient_overflows", 2,
     out_of_range("1e+400", 1)),
    ("quotient_overflows_too", "1e-150 0 1e200 0 1e-150 1\n", "quotient_overflows_too", 2,
     out_of_range("1e+350", "1e+150")),
    ("quotient_underflows", "1e200 0 1e-200 0 1 1\n", "quotient_underflows", 2,
     out_of_range("1e-400", 1)),
    # A subnormal determinant from normal products is exact, and so are
    # x = 1 and y = -0: the numbers as typed, worked exactly, say so,
    # though their rounding to doubles is of the size of the determinant.
    ("subnormal_determinant", SUBNORMAL_DET, "subnormal_determinant", 0, ""),
    # Something on the way to the solution left the range of a double: the
    # solution shown is not to be trusted, whatever it looks like.
    ("products_overflow", "1e200 1e200 1 1e200 1e200 1\n", "products_overflow", 2,
     same_line("x and y with 1e+200x + 1e+200y = 1",
              " (A*Q overflows a double, and the determinant shown is -nan)")),
    ("product_overflows_answer_zero", "1e300 1 1 -1e300 1e300 1\n",
     "product_overflows_answer_zero", 2,
     not_reliable("A*Q", "overflows", "1e-300", "2e-300")),
    ("negative_product_overflows", "1e200 1e200 1 1e200 -1e200 1\n",
     "negative_product_overflows", 2,
     not_reliable("A*Q", "overflows", "1e-200", 0)),
    ("in_range_solution_product_overflows", "2 3 8 1 -1 1e308\n",
     "in_range_solution_product_overflows", 2,
     not_reliable("Y2*K", "overflows", "6e+307", "-4e+307")),
    ("determinant_overflows", "1e308 1 1 -1e308 1 1\n", "determinant_overflows", 2,
     not_reliable("A*Q - B*K", "overflows", 0, 1)),
    ("product_underflows", "1e-160 0 1 0 1e-160 1\n", "product_underflows", 2,
     not_reliable("A*Q", "underflows", "1e+160", "1e+160")),
    ("product_underflows_to_zero", "1e-300 0 1e-300 0 1e-300 1e-300\n",
     "product_underflows_to_zero", 2,
     not_reliable("A*Q", "underflows", 1, 1)),
    # A number runs into something that is neither white space nor the end
    # of the input: a typo, status 1, wherever it stands. The report shows
    # what the stream read (3.5.2 is A = 3.5 and K = .2); where a later read
    # then fails, the message is still the typo's.
    ("run_in_a", "3.5.2 1 1 1 -1 0\n", "run_in_a", 1, followed_by("A", ".2")),
    ("run_in_a_sign", "1-2 3 8 1 -1\n", "run_in_a_sign", 1, followed_by("A", "-2")),
    ("run_in_k", "1 3,5 2 4 5 6\n", "run_in_k", 1, followed_by("K", ",5", COMMA.format(3.5))),
    ("run_in_y1", "2 3 8x 1 -1 -1\n", "run_in_y1", 1, followed_by("Y1", "x", ALONE.format(8))),
    ("run_in_b", "2 3 8 1;-1 -1\n", "run_in_b", 1, followed_by("B", ";-1")),
    ("run_in_q", "2 3 8 1 -1e2e3 -1\n", "run_in_q", 1, followed_by("Q", "e3")),
    ("sixth_decimal_comma", "2 3 8 1 -1 2,5\n", "sixth_decimal_comma", 1, followed_by("Y2", ",5", COMMA.format(2.5))),
    ("sixth_fraction", "2 3 8 1 -1 1/2\n", "sixth_fraction", 1, followed_by("Y2", "/2", FRACTION.format(0.5))),
    ("sixth_hexadecimal", "2 3 8 1 -1 0x10\n", "sixth_hexadecimal", 1, followed_by("Y2", "x10")),
    ("sixth_letters", "2 3 8 1 -1 -1abc", "sixth_letters", 1, followed_by("Y2", "abc", ALONE.format(-1))),
    ("decimal_comma", "2,5 3 8 1 -1 -1\n", "decimal_comma", 1,
     followed_by("A", ",5", COMMA.format(2.5))),
    ("not_a_number", "12abc\n", "not_a_number", 1, followed_by("A", "abc", ALONE.format(12))),
    # What was typed is quoted, from where the read stopped.
    ("a_sign_alone", "1 - 3 4 5 6\n", "a_sign_alone", 1,
     'cramer: cannot read K: "-" is not a number\n'),
    ("forty_bytes_whole", f"1 {FORTY} 3\n", "a_sign_alone", 1,
     f'cramer: cannot read K: "{FORTY}" is not a number\n'),
    ("forty_one_bytes_cut", f"1 {FORTY}u 3\n", "a_sign_alone", 1,
     f'cramer: cannot read K: "{FORTY}"... is not a number\n'),
    # From where the number started, over what it took and what follows.
    ("quote_from_the_start", f"1 -{FORTY} 3\n", "a_sign_alone", 1,
     f'cramer: cannot read K: "-{FORTY[:39]}"... is not a number\n'),
    ("quote_past_the_number", "1ex" + "x" * 40 + " 2 3 4 5 6\n", "empty_input", 1,
     'cramer: cannot read A: "1e' + "x" * 38 + '"... is not a number\n'),
    ("ends_in_an_exponent_marker", "2 3 8 1 -1 1e", "ends_in_an_exponent_marker", 1,
     'cramer: cannot read Y2: "1e" is not a number\n'),
    ("exponent_shown_whole", "2.225073858507201e-308 1 1 1 1 1\n", "empty_input", 1,
     'cramer: cannot read A: "2.225073858507201e-308" is too small for a double\n'),
    # UTF-16, as older Notepad saves "Unicode": named, in either byte order.
    ("utf16_little_endian", "\ufeff2 3 8 1 -1 -1\n".encode("utf-16-le"),
     "empty_input", 1, UTF16),
    ("utf16_big_endian", "\ufeff2 3 8 1 -1 -1\n".encode("utf-16-be"),
     "empty_input", 1, UTF16),
    # The edges of printable ASCII: 0x1F and 0x7F are not, ! and ~ are.
    ("printable_edges", "1 \x1f!~\x7f\n", "a_sign_alone", 1,
     'cramer: cannot read K: "\\x1F!~\\x7F" is not a number\n'),
    ("quotes_and_control_bytes", '1 "a\\\x01\n', "a_sign_alone", 1,
     'cramer: cannot read K: "\\x22a\\x5C\\x01" is not a number\n'),
    ("empty_input", "", "empty_input", 1, "cramer: cannot read A: no input left\n"),
    ("input_ends_part_way", "1 2 3 4\n", "input_ends_part_way", 1,
     "cramer: cannot read Q: no input left\n"),
    ("too_large", "1 1 1 1 1e400 1\n", "too_large", 1,
     'cramer: cannot read Q: "1e400" is too large for a double\n'),
    ("too_small", "1 1e-400 5 1 1 1\n", "too_small", 1,
     'cramer: cannot read K: "1e-400" is too small for a double\n'),
    ("just_below_smallest_normal", "2.2250738585072013e-308 1 1 1 1 1\n",
     "just_below_smallest_normal", 1,
     'cramer: cannot read A: "2.2250738585072013e-308" is too small for a double\n'),
    # The numbers typed decide what is exactly 0, in products past 64 bits
    # and beside a number not held exactly: the same left side twice, one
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
    # Past what is held exactly, which of no solution or many is not known:
    # the determinant of the numbers typed is 0 all the same. Then a
    # determinant near 1e-10 beside a long number, whose rounding bound
    # cannot vouch for six digits (x is exactly -9999999998.99).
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
     not_a_number("K", "\u22123", MINUS.format("\u2212"))),
    *[(f"dash_{ord(dash):04X}", f"1 {dash}3 5\n", "a_sign_alone", 1,
       not_a_number("K", f"{dash}3", MINUS.format(dash)))
      for dash in "\u2012\u2013\u2014\ufe63\uff0d"],
    ("minus_after_a_number", "1\u22122 5\n", "a_sign_alone", 1,
     followed_by("A", "\u22122", MINUS.format("\u2212"))),
    ("fraction", "1/3 5\n", "a_sign_alone", 1, followed_by("A", "/3", FRACTION.format(0.333333))),
    ("fraction_slash", "1\u20443 5\n", "a_sign_alone", 1,
     followed_by("A", "\u20443", FRACTION.format(0.333333))),
    ("division_slash", "1\u22154 5\n", "a_sign_alone", 1,
     followed_by("A", "\u22154", FRACTION.format(0.25))),
    ("vulgar_fraction", "\u00bd 5\n", "empty_input", 1,
     not_a_number("A", "\u00bd", FRACTION.format(0.5))),
    ("vulgar_fraction_after_a_number", "1\u2153 5\n", "a_sign_alone", 1,
     followed_by("A", "\u2153", FRACTION.format(1.33333))),
    ("negative_decimal_comma", "-2,25 5\n", "negative_decimal_comma", 1,
     followed_by("A", ",25", COMMA.format(-2.25))),
    ("no_break_space", "1\u00a02 5\n", "a_sign_alone", 1,
     followed_by("A", "\\xC2\\xA02",
                 "U+00A0 (a no-break space) is not white space here: type an ordinary space")),
    ("thin_space", "1 \u20092 5\n", "a_sign_alone", 1,
     not_a_number("K", "\\xE2\\x80\\x892",
                  "U+2009 (a Unicode space) is not white space here: type an ordinary space")),
    ("full_width_digits", "\uff11\uff12 5\n", "empty_input", 1,
     not_a_number("A", "\uff11\uff12", '"\uff11" is a full-width digit: type the digits 0 to 9')),
    # Printable characters beyond ASCII, as themselves, with no hint.
    ("printable_beyond_ascii", "1 \u00e9\u20ac\u00b1\U0001F600 5\n", "a_sign_alone", 1,
     not_a_number("K", "\u00e9\u20ac\u00b1\U0001F600")),
    # A 40-byte quote is never cut inside a character: 38 bytes and a
    # character of 3 are cut before the character.
    ("cut_before_a_character", "1 " + "a" * 38 + "\u2212 5\n", "a_sign_alone", 1,
     'cramer: cannot read K: "' + "a" * 38 + '"... is not a number\n'),
]

# What stays \xHH, one row for each class: C1 controls, an invalid byte, an
# overlong form, a surrogate, a non-character, a private-use character, a
# zero-width space, a bidirectional override and isolate, a right-to-left
# letter, a line separator and the byte-order mark.
CASES += [(f"escaped_{name}", b"1 " + raw + b"3 5\n", "a_sign_alone", 1,
           not_a_number("K", "".join(f"\\x{b:02X}" for b in raw) + "3"))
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
           "cramer: cannot read K: no input left\n" if WINDOWS and byte == 0x1A else
           followed_by("A", f"\\x{byte:02X}3"))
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
                              env=env, start_new_session=True, timeout=60, check=False,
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
                self.assertEqual(result.stdout, fold(path.read_bytes()))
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


class BlockBoundary(unittest.TestCase):
    """A number that starts just before the end of the first 64 KiB block
    read from a file, and ends in the next."""

    BLOCK = 65536

    def test_numbers_across_the_boundary(self):
        cases = [
            ("a value", "2.000 3 8 1 -1 -1\n", 2, "second_example", 0, ""),
            ("a typo", "2,5 3 8 1 -1 -1\n", 1, "decimal_comma", 1,
             followed_by("A", ",5", COMMA.format(2.5))),
            ("a run-in number", "3.5.2 1 1 1 -1 0\n", 3, "run_in_a", 1, followed_by("A", ".2")),
            # A quote from where the number started, in the block before.
            ("a number cut after its e", "1ex 2 3 4 5 6\n", 2, "empty_input", 1,
             'cramer: cannot read A: "1ex" is not a number\n'),
            ("a long number across the end", "1" * 45 + "ex 2 3 4 5 6\n", 20, "empty_input", 1,
             'cramer: cannot read A: "' + "1" * 40 + '"... is not a number\n'),
        ]
        for name, text, before, golden_name, status, stderr in cases:
            with self.subTest(name), tempfile.TemporaryFile() as numbers:
                numbers.write(b" " * (self.BLOCK - before) + text.encode())
                numbers.seek(0)
                result = run("", stdin=numbers.fileno())
                self.assertEqual(result.stdout, fold(golden(golden_name)))
                self.assertEqual(result.stderr.decode(), stderr)
                self.assertEqual(result.returncode, status)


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
                                  "cramer: cannot read A: no input left\n"))


class ByteOrderMark(unittest.TestCase):
    """The mark at the very start, when a pipe hands it over a byte at a time."""

    def test_mark_in_pieces(self):
        rest = b"2 3 8 1 -1 -1\n"
        cases = [
            ("whole mark, a byte at a time", [b"\xef", b"\xbb", b"\xbf", rest],
             "second_example", 0, ""),
            ("the mark alone, then the numbers", [b"\xef\xbb\xbf", rest], "second_example", 0, ""),
            ("a part of the mark", [b"\xef", b"\xbb", rest], "empty_input", 1,
             'cramer: cannot read A: "\\xEF\\xBB2" is not a number\n'),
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
                self.assertEqual(process.wait(timeout=60), status)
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
                self.assertEqual(process.wait(timeout=30), 0)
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
                         f"cramer: cannot read A: {reason}\n")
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
            self.assertEqual(process.wait(timeout=60), 0)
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
