#!/usr/bin/env python3
"""The key wait of cramer.exe under wine, in a real pseudo-terminal.

    key_wait_wine_test.py CRAMER.EXE CONSOLE_MODE_PROBE.EXE --emulator WINE

Wine turns the terminal's keys into console key events only while standard
input is that terminal, so the six values are typed too; it draws the
console on the terminal with cursor movements, so the screen is matched
without control sequences and spaces.
"""
import sys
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
    """Types the six values once wine's console takes keys: it takes the
    terminal over (turns off its line editing) only after cramer has
    started, and what is typed before may be thrown away."""
    terminal.wait_until_raw()
    terminal.type(TYPED_INPUT)


class KeyWaitUnderWine(unittest.TestCase):
    def test_no_wait_when_the_report_goes_to_a_file(self):
        with Terminal() as terminal:
            terminal.start(COMMAND, stdin=None, stdout=b"")
            type_values(terminal)
            self.assertEqual(terminal.finish(), 0)
            report = terminal.output("stdout").replace(b"\r\n", b"\n")
            self.assertEqual(report, golden("worked_example"))

    def start_probe(self, terminal, values=None):
        """cramer under the probe, on the terminal: its values from a file,
        or typed at the console when there is none."""
        command = [*ARGS.emulator, PROBE, "Z:" + CRAMER]
        if values is not None:
            # Paths as the Windows side sees them: Z: is the Unix root.
            command.append("Z:" + str(terminal.file("values", values)))
        terminal.start(command, stdin=None, stdout=None)

    def wait_for_the_key_wait(self, terminal):
        terminal.wait_for(lambda: "PressAnyKeyToContinue" in terminal.screen_text(),
                          "the closing lines")
        terminal.wait_for(lambda: "thekeywaitison" in terminal.screen_text(),
                          "the probe to see the key wait")
        self.assertIsNone(terminal.process.poll(), "the wait ended without a key")

    def test_console_mode_is_0_during_the_wait(self):
        with Terminal() as terminal:
            self.start_probe(terminal, WORKED_INPUT)
            self.wait_for_the_key_wait(terminal)
            terminal.type(b"q")
            status = terminal.finish()
            print(terminal.screen_text()[-160:], file=sys.stderr)
            self.assertEqual(status, 0, "the probe saw no mode 0, or the mode not put back")

    def type_then_wait(self, terminal, typed):
        """cramer under the probe, given what is typed at its first prompt
        in one burst; what follows the values is thrown away, so the wait
        goes on until a key is typed after it has begun."""
        self.start_probe(terminal)
        terminal.wait_until_raw()
        terminal.type(typed)
        self.wait_for_the_key_wait(terminal)
        self.assertIn("TheValueOfX==>0.666667", terminal.screen_text())

    def test_typeahead_does_not_end_the_wait(self):
        for name, burst in (("xyz after the values", TYPED_INPUT + b"xyz"),
                            ("two Enters", TYPED_INPUT + b"\r")):
            with self.subTest(name), Terminal() as terminal:
                self.type_then_wait(terminal, burst)
                terminal.type(b"k")
                self.assertEqual(terminal.finish(), 0)

    def test_one_key_ends_the_wait(self):
        for name, key in KEYS:
            with self.subTest(name), Terminal() as terminal:
                self.type_then_wait(terminal, TYPED_INPUT)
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
