#!/usr/bin/env python3
"""The key wait of cramer.exe under wine, in a real pseudo-terminal.

    key_wait_wine_test.py CRAMER.EXE CONSOLE_MODE_PROBE.EXE --emulator WINE

Wine turns the terminal's keys into console key events only while standard
input is that terminal, so the six values are typed too; it draws the
console on the terminal with cursor movements, so the screen is matched
without control sequences and spaces.
"""
import sys
import time
import unittest

from harness import ARGS, COMMAND, WORKED_INPUT, Terminal, golden, run_tests

CRAMER = ARGS.binary
PROBE = ARGS.extra[0] if ARGS.extra else ""
# Typed at the console: Enter gives CR.
TYPED_INPUT = WORKED_INPUT.replace(b"\n", b"\r")

KEYS = [
    ("letter", b"q"),
    ("Up arrow", b"\x1b[A"),
    ("Ctrl+C", b"\x03"),
]


def type_values(terminal):
    # Wine's console takes the terminal's keys a moment after it has
    # started; typed sooner, they can be lost.
    time.sleep(1.0)
    terminal.type(TYPED_INPUT)


class KeyWaitUnderWine(unittest.TestCase):
    def test_no_wait_when_the_report_goes_to_a_file(self):
        with Terminal() as terminal:
            terminal.start(COMMAND, stdin=None, stdout=b"")
            type_values(terminal)
            self.assertEqual(terminal.finish(), 0)
            report = terminal.output("stdout").replace(b"\r\n", b"\n")
            self.assertEqual(report, golden("worked_example"))

    def test_console_mode_is_0_during_the_wait(self):
        with Terminal() as terminal:
            values = terminal.file("values", WORKED_INPUT)
            # Paths as the Windows side sees them: Z: is the Unix root.
            terminal.start([*ARGS.emulator, PROBE, "Z:" + CRAMER, "Z:" + str(values)],
                           stdin=None, stdout=None)
            status = terminal.finish()
            print(terminal.screen_text()[-160:], file=sys.stderr)
            self.assertIn("PressAnyKeyToContinue", terminal.screen_text())
            self.assertEqual(status, 0, "the probe saw no mode 0, or the mode not put back")

    def type_then_assert_waiting(self, terminal, typed):
        """cramer on the terminal, given what is typed at its first prompt
        in one burst; once the closing lines are shown it must wait."""
        terminal.start(COMMAND, stdin=None, stdout=None)
        terminal.wait_for(lambda: "EnterTheValueForA;=" in terminal.screen_text(),
                          "the first prompt")
        time.sleep(1.0)  # see type_values
        terminal.type(typed)
        terminal.wait_for(lambda: "PressAnyKeyToContinue" in terminal.screen_text(),
                          "the closing lines")
        self.assertIn("TheValueOfX==>0.666667", terminal.screen_text())
        # The mode is set right after the closing lines; give it a moment,
        # then the program must still be waiting.
        time.sleep(1.0)
        terminal.pump()
        self.assertIsNone(terminal.process.poll(), "the wait ended without a key")

    def test_typeahead_does_not_end_the_wait(self):
        for name, burst in (("xyz after the values", TYPED_INPUT + b"xyz"),
                            ("two Enters", TYPED_INPUT + b"\r")):
            with self.subTest(name), Terminal() as terminal:
                self.type_then_assert_waiting(terminal, burst)
                terminal.type(b"k")
                self.assertEqual(terminal.finish(), 0)

    def test_one_key_ends_the_wait(self):
        for name, key in KEYS:
            with self.subTest(name), Terminal() as terminal:
                self.type_then_assert_waiting(terminal, TYPED_INPUT)
                terminal.type(key)
                self.assertEqual(terminal.finish(), 0)


class MessageOnTheConsole(unittest.TestCase):
    """Standard error on the console: at code page 65001 the characters
    typed show as themselves; at another, every byte past ASCII is \\xHH."""

    def test_code_pages(self):
        quoted = {65001: "\u22123", 437: "\\xE2\\x88\\x923"}
        named = {65001: '"\u2212"', 437: "U+2212"}
        for page in (65001, 437):
            with self.subTest(page=page), Terminal() as terminal:
                values = terminal.file("values", "1 \u22123 5\n".encode())
                report = terminal.file("report")
                terminal.start([*ARGS.emulator, "cmd.exe", "/c",
                                f"chcp {page} & Z:{CRAMER} < Z:{values} > Z:{report}"],
                               stdin=None, stdout=None, stderr=None)
                self.assertEqual(terminal.finish(), 1)
                self.assertTrue(terminal.screen_text().endswith(
                    f'cramer:cannotreadK:"{quoted[page]}"isnotanumber:'
                    f'{named[page]},atypographicminussign,isnottheminussign"-":type-3;'
                    'thereporttook0forK,Y1,B,QandY2'),
                    terminal.screen_text()[-200:])


if __name__ == "__main__":
    run_tests()
