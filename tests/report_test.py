#!/usr/bin/env python3
"""The real cramer binary: its report compared byte for byte with golden
files, with its exit status and standard error.

Every run is in a new session with no controlling terminal, so the key wait
returns at once and nothing here can block on a key.

    report_test.py [EMULATOR] CRAMER            run the suite
    CRAMER_REGENERATE=1 report_test.py CRAMER   rewrite the golden files

For a Windows cramer.exe (run under wine as EMULATOR), line ends are CR LF:
they are folded before comparing.
Output is captured through files, since wine's helper processes can keep a
pipe open after the program has ended.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GOLDEN = Path(__file__).resolve().parent / "golden"
COMMAND = sys.argv[1:] if __name__ == "__main__" else []
WINDOWS = bool(COMMAND) and COMMAND[-1].lower().endswith(".exe")

NO_ROOT = "cramer: no unique solution: the determinant is 0\n"
OUT_OF_RANGE = "cramer: the solution is out of the range of a double\n"

# name, standard input, golden file, exit status, standard error
CASES = [
    ("worked_example", "1 1 1 1 -2 0\n", "worked_example", 0, ""),
    ("second_example", "2 3 8 1 -1 -1\n", "second_example", 0, ""),
    ("one_value_a_line", "2\n3\n8\n1\n-1\n-1\n", "second_example", 0, ""),
    ("no_final_line_feed", "2 3 8 1 -1 -1", "second_example", 0, ""),
    ("values_left_over", "1 1 1 1 -2 0 7 8 junk\n", "worked_example", 0, ""),
    ("signs_and_exponents", "+2 3e0 0.8e1 1 -1 -.1E1\n", "second_example", 0, ""),
    # A byte-order mark at the very start, as some editors save one, is
    # passed over; after the first number it is not a number.
    ("byte_order_mark", "\ufeff2 3 8 1 -1 -1\n", "second_example", 0, ""),
    ("byte_order_mark_later", "2\ufeff 3 8 1 -1 -1\n", "byte_order_mark_later", 1,
     "cramer: cannot read K: not a number\n" + NO_ROOT),
    ("number_formats", "123456 1234567 0.0001 0.00001 -0 1e3\n", "number_formats", 0, ""),
    ("zero_determinant", "1 2 3 2 4 5\n", "zero_determinant", 2, NO_ROOT),
    ("all_zeros", "0 0 0 0 0 0\n", "all_zeros", 2, NO_ROOT),
    # A·Q and B·K round to the same double only when each product is
    # rounded on its own; fused, det would be 5.55112e-17.
    ("products_rounded_apart",
     "1.000000007450580596923828125 1 1 1.00000001490116119384765625"
     " 1.000000007450580596923828125 1\n", "products_rounded_apart", 2, NO_ROOT),
    # Kept in x87 extended precision, the first check's sum is 1.44538e-17.
    ("each_sum_rounded_to_double", "-0.4 1 -0 -3.4 -6.9 1.7\n", "each_sum_rounded_to_double", 0, ""),
    ("quotient_overflows", "1e-200 0 1e200 0 1 1\n", "quotient_overflows", 2, OUT_OF_RANGE),
    ("products_overflow", "1e200 1e200 1 1e200 1e200 1\n", "products_overflow", 2, OUT_OF_RANGE),
    ("not_a_number", "12abc\n", "not_a_number", 1,
     "cramer: cannot read K: not a number\n" + NO_ROOT),
    ("empty_input", "", "empty_input", 1, "cramer: cannot read A: no input left\n" + NO_ROOT),
    ("input_ends_part_way", "1 2 3 4\n", "input_ends_part_way", 1,
     "cramer: cannot read Q: no input left\n"),
    ("too_large", "1 1 1 1 1e400 1\n", "too_large", 1,
     "cramer: cannot read Q: too large for a double\n"),
    ("too_small", "1 1e-400 5 1 1 1\n", "too_small", 1,
     "cramer: cannot read K: too small for a double\n" + NO_ROOT),
    ("just_below_smallest_normal", "2.2250738585072013e-308 1 1 1 1 1\n",
     "just_below_smallest_normal", 1,
     "cramer: cannot read A: too small for a double\n" + NO_ROOT),
]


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
    """stdin_text is fed to the program, unless stdin (a file descriptor) is given."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        feed = {"input": stdin_text.encode()} if stdin is None else {"stdin": stdin}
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
        for name, stdin_text, golden, status, stderr in CASES:
            with self.subTest(name):
                result = run(stdin_text)
                path = GOLDEN / (golden + ".out")
                if regenerate and golden == name:
                    path.write_bytes(result.stdout)
                self.assertEqual(result.stdout, fold(path.read_bytes()))
                self.assertEqual(result.stdout.count(b"\n"), 65)
                self.assertEqual(result.stderr.decode(), stderr)
                self.assertEqual(result.returncode, status)

    def test_arguments_and_locale_change_nothing(self):
        expected = fold((GOLDEN / "worked_example.out").read_bytes())
        env = dict(os.environ, LC_ALL="de_DE.UTF-8", LANG="fr_FR.UTF-8",
                   LC_NUMERIC="de_DE.UTF-8")
        for args, environment in [(("--help", "-x", "1"), None), ((), env)]:
            with self.subTest(args=args, env=environment is not None):
                result = run("1 1 1 1 -2 0\n", args, environment)
                self.assertEqual(result.stdout, expected)
                self.assertEqual(result.returncode, 0)


class ByteOrderMark(unittest.TestCase):
    """The mark at the very start, when a pipe hands it over a byte at a time."""

    def test_mark_in_pieces(self):
        rest = b"2 3 8 1 -1 -1\n"
        cases = [
            ("whole mark, a byte at a time", [b"\xef", b"\xbb", b"\xbf", rest],
             "second_example", 0, ""),
            ("the mark alone, then the numbers", [b"\xef\xbb\xbf", rest], "second_example", 0, ""),
            ("a part of the mark", [b"\xef", b"\xbb", rest], "empty_input", 1,
             "cramer: cannot read A: not a number\n" + NO_ROOT),
        ]
        for name, pieces, golden, status, stderr in cases:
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
                self.assertEqual(fold(out.read()), fold((GOLDEN / f"{golden}.out").read_bytes()))
                self.assertEqual(fold(err.read()).decode(), stderr)


class ReadErrors(unittest.TestCase):
    """A read of standard input that fails is named, not taken for the end of input."""

    def assert_read_error(self, result, reason):
        self.assertEqual(result.stdout, fold((GOLDEN / "empty_input.out").read_bytes()))
        self.assertEqual(result.stderr.decode(),
                         f"cramer: cannot read A: {reason}\n" + NO_ROOT)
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
            process.stdin.write(b"1 1 1 1 -2 0\n")
            process.stdin.close()
            time.sleep(0.3)  # cramer finds the pipe full meanwhile
            with os.fdopen(read_end, "rb") as pipe:
                received = pipe.read()
            self.assertEqual(process.wait(timeout=60), 0)
            err.seek(0)
            self.assertEqual(err.read(), b"")
        self.assertEqual(received[:len(filler)], filler)
        self.assertEqual(received[len(filler):], (GOLDEN / "worked_example.out").read_bytes())

    def test_failed_writes_are_reported(self):
        cases = [
            ("full disk", lambda: open("/dev/full", "wb"), "No space left on device"),
            ("closed", None, "Bad file descriptor"),
        ]
        for name, opener, reason in cases:
            with self.subTest(name):
                if opener is None:
                    proc = run("1 1 1 1 -2 0\n", preexec_fn=lambda: os.close(1))
                else:
                    with opener() as out:
                        proc = run("1 1 1 1 -2 0\n", stdout=out)
                self.assertEqual(proc.stderr.decode(), f"cramer: write error: {reason}\n")
                self.assertEqual(proc.returncode, 1)

    def test_closed_pipe(self):
        # POSIX: ended by SIGPIPE, as any filter. Windows has no SIGPIPE:
        # the failed write is named, with status 1.
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            proc = run("1 1 1 1 -2 0\n", stdout=write_end)
        finally:
            os.close(write_end)
        if WINDOWS:
            self.assertEqual(proc.stderr.decode(), "cramer: write error: Broken pipe\n")
            self.assertEqual(proc.returncode, 1)
        else:
            self.assertEqual(proc.returncode, -signal.SIGPIPE)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
