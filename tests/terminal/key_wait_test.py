#!/usr/bin/env python3
"""The key wait of the real cramer binary, driven through a real
pseudo-terminal that is the program's controlling terminal.

    key_wait_test.py CRAMER --emulator [EMULATOR...]
"""
import signal
import subprocess
import time
import unittest

from harness import COMMAND, WORKED_INPUT, Terminal, golden, run_tests

KEYS = [
    ("letter", b"q"),
    ("Up arrow", b"\x1b[A"),
    ("Delete", b"\x1b[3~"),
    ("F1", b"\x1bOP"),
    ("Ctrl+C", b"\x03"),
    ("Ctrl+Z", b"\x1a"),
    ("Ctrl+backslash", b"\x1c"),
    ("Ctrl+S", b"\x13"),
    ("UTF-8 letter", "é".encode()),
    ("lone Esc", b"\x1b"),
]


class KeyWait(unittest.TestCase):
    def assert_still_waiting(self, terminal):
        time.sleep(0.3)
        terminal.pump()
        self.assertIsNone(terminal.process.poll(), "the wait ended without a key")

    def test_one_keystroke_ends_the_wait(self):
        # Standard input is a file, yet it waits: the report is on the screen.
        report = golden("worked_example")
        for name, key in KEYS:
            with self.subTest(name), Terminal() as terminal:
                before = terminal.settings()
                terminal.start(COMMAND, stdin=WORKED_INPUT, stdout=None)
                terminal.wait_until_raw()
                self.assert_still_waiting(terminal)
                shown_before_key = len(terminal.shown)
                terminal.type(key)
                self.assertEqual(terminal.finish(), 0)
                self.assertEqual(terminal.settings(), before)
                self.assertEqual(terminal.unread(), 0, "keystroke left for the shell")
                self.assertEqual(bytes(terminal.shown).replace(b"\r\n", b"\n"), report)
                self.assertEqual(terminal.shown[shown_before_key:], b"", "the key was echoed")

    def test_no_wait_when_the_report_is_not_on_the_screen(self):
        # A controlling terminal exists, but the report went to a file or a
        # pipe: nothing on the screen to keep, so no key is waited for.
        report = golden("worked_example")
        for name, stdout in (("file", b""), ("pipe", subprocess.PIPE)):
            with self.subTest(name), Terminal() as terminal:
                before = terminal.settings()
                process = terminal.start(COMMAND, stdin=WORKED_INPUT, stdout=stdout)
                # The report fits in the pipe: it is read once the program ended.
                self.assertEqual(terminal.finish(), 0)
                if stdout == subprocess.PIPE:
                    with process.stdout:
                        self.assertEqual(process.stdout.read(), report)
                else:
                    self.assertEqual(terminal.output("stdout"), report)
                self.assertEqual(terminal.settings(), before)
                self.assertEqual(terminal.shown, b"")

    def test_typeahead_does_not_end_the_wait(self):
        with Terminal() as terminal:
            terminal.type(b"zz")  # typed before the program even started
            terminal.start(COMMAND, stdin=WORKED_INPUT, stdout=None)
            terminal.wait_until_raw()
            self.assert_still_waiting(terminal)
            terminal.type(b"k")
            self.assertEqual(terminal.finish(), 0)
            self.assertEqual(terminal.unread(), 0)

    def test_values_typed_at_the_terminal(self):
        # Ended by Enter, or with no Enter by Ctrl+D twice: the first hands
        # over the line, the second ends the input, after which the last
        # number is known to have ended.
        report = golden("worked_example")
        line = WORKED_INPUT.rstrip(b"\n")
        for name, ending, echoed in (("Enter", b"\r", b"\n"), ("Ctrl+D twice", b"\x04\x04", b"")):
            with self.subTest(name), Terminal() as terminal:
                before = terminal.settings()
                terminal.start(COMMAND, stdin=None, stdout=None)
                terminal.wait_for(lambda: b"Enter The Value For A ; = " in terminal.shown,
                                  "the first prompt")
                terminal.type(line + ending)
                terminal.wait_until_raw()
                self.assert_still_waiting(terminal)
                terminal.type(b"\x1b[B")
                self.assertEqual(terminal.finish(), 0)
                self.assertEqual(terminal.settings(), before)
                self.assertEqual(terminal.unread(), 0)
                # The screen: the report, with the typed line echoed under
                # the first prompt, and the terminal's CR LF line ends.
                prompt = b" Enter The Value For A ; = \n"
                expected = report.replace(prompt, prompt + line + echoed)
                self.assertEqual(bytes(terminal.shown).replace(b"\r\n", b"\n"), expected)

    def test_diagnostics_come_before_the_wait(self):
        with Terminal() as terminal:
            terminal.start(COMMAND, stdin=b"12abc\n", stdout=None)
            terminal.wait_until_raw()
            self.assertEqual(terminal.output("stderr").decode(),
                             'cramer: A is followed by "abc", which is not part of a number\n')
            terminal.type(b"x")
            self.assertEqual(terminal.finish(), 1)

    def test_signal_during_the_wait_restores_the_terminal(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT,
                    signal.SIGUSR1, signal.SIGALRM, signal.SIGUSR2, signal.SIGVTALRM):
            with self.subTest(sig.name), Terminal() as terminal:
                before = terminal.settings()
                terminal.start(COMMAND, stdin=WORKED_INPUT, stdout=None)
                terminal.wait_until_raw()
                terminal.process.send_signal(sig)
                self.assertEqual(terminal.finish(), -sig)
                self.assertEqual(terminal.settings(), before)

    def test_unread_sees_what_is_left(self):
        # The check above is only worth something if it sees leftovers.
        with Terminal() as terminal:
            terminal.type(b"[A")
            self.assertEqual(terminal.unread(), 2)


if __name__ == "__main__":
    run_tests()
