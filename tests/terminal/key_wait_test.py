#!/usr/bin/env python3
"""The key wait of the real cramer binary, driven through a real
pseudo-terminal that is the program's controlling terminal.

    key_wait_test.py CRAMER --emulator [EMULATOR...]
"""
import fcntl
import os
import signal
import subprocess
import sys
import time
import unittest

from harness import CLOSED, COMMAND, WORKED_INPUT, Terminal, golden, run_tests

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


# A keystroke whose bytes arrive in several writes, 50 ms apart (within the
# 100 ms that an Esc waits for the rest of a sequence), then "zz" 50 ms
# after the last: the wait ends on the keystroke, so "zz" is left for the
# shell and nothing of the keystroke is.
KEYS_IN_PIECES = [
    ("Esc, [, A: the Up arrow", [b"\x1b", b"[", b"A"]),
    ("a 4-byte UTF-8 lead, then the rest", [b"\xf0", b"\x9f\x98", b"\x80"]),
    # Not a continuation byte: the lead is the key at once, "A" ends it.
    ("an invalid second byte", [b"\xf0", b"A"]),
]
AFTER_THE_KEY = b"zz"
GAP = 0.05

# The program, started with SIGHUP ignored, as nohup leaves it.
IGNORING_HANGUP = [sys.executable, "-c",
                   "import os, signal, sys\n"
                   "signal.signal(signal.SIGHUP, signal.SIG_IGN)\n"
                   "os.execvp(sys.argv[1], sys.argv[1:])\n"]
TIOCVHANGUP = 0x5437  # Linux: hang up the terminal, as vhangup() does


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
                # The whole report on the screen first: an echo would come
                # after it.
                shown_before_key = len(report.replace(b"\n", b"\r\n"))
                terminal.wait_for(lambda: len(terminal.shown) >= shown_before_key,
                                  "the whole report shown")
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
                             'cramer: A is followed by "abc", which is not part of a number:'
                             ' type the number alone: 12; the report took 0 for K, Y1, B, Q and Y2\n')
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

    def test_the_terminal_as_descriptor_0(self):
        # Standard input closed: the number cannot be read, and the open of
        # /dev/tty for the wait gets descriptor 0.
        for ending in ("a key", "a signal"):
            with self.subTest(ending), Terminal() as terminal:
                before = terminal.settings()
                terminal.start(COMMAND, stdin=CLOSED, stdout=None)
                terminal.wait_until_raw()
                self.assert_still_waiting(terminal)
                if ending == "a key":
                    terminal.type(b"q")
                    self.assertEqual(terminal.finish(), 1)
                    self.assertEqual(terminal.unread(), 0)
                else:
                    terminal.process.send_signal(signal.SIGTERM)
                    self.assertEqual(terminal.finish(), -signal.SIGTERM)
                self.assertEqual(terminal.settings(), before)
                self.assertEqual(bytes(terminal.shown).replace(b"\r\n", b"\n"),
                                 golden("empty_input"))
                self.assertEqual(terminal.output("stderr").decode(),
                                 "cramer: cannot read A: Bad file descriptor;"
                                 " the report took 0 for every number\n")

    def test_keys_in_pieces(self):
        for name, pieces in KEYS_IN_PIECES:
            with self.subTest(name), Terminal() as terminal:
                terminal.start(COMMAND, stdin=WORKED_INPUT, stdout=None)
                terminal.wait_until_raw()
                for piece in pieces:
                    terminal.type(piece)
                    time.sleep(GAP)
                terminal.type(AFTER_THE_KEY)
                self.assertEqual(terminal.finish(), 0)
                self.assertEqual(terminal.unread(), len(AFTER_THE_KEY))

    def test_hang_up_ends_the_wait(self):
        # With SIGHUP ignored, the read of the terminal gives 0 once it is
        # hung up, and an error once its other side is closed: either ends
        # the wait at once.
        for how in ("hung up", "other side closed"):
            with self.subTest(how), Terminal() as terminal:
                terminal.start(IGNORING_HANGUP + COMMAND, stdin=WORKED_INPUT, stdout=None)
                terminal.wait_until_raw()
                if how == "hung up":
                    try:
                        fcntl.ioctl(terminal.slave, TIOCVHANGUP)
                    except PermissionError:
                        self.skipTest("hanging up a terminal needs CAP_SYS_ADMIN")
                else:
                    os.close(terminal.master)
                    terminal.master = os.open(os.devnull, os.O_RDONLY)  # closed on exit
                self.assertEqual(terminal.process.wait(timeout=5), 0)

    def test_unread_sees_what_is_left(self):
        # The check above is only worth something if it sees leftovers.
        with Terminal() as terminal:
            terminal.type(b"[A")
            self.assertEqual(terminal.unread(), 2)


if __name__ == "__main__":
    run_tests()
