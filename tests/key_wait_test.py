#!/usr/bin/env python3
"""The key wait of the real cramer binary, driven through a real
pseudo-terminal that is the program's controlling terminal.

    key_wait_test.py CRAMER
"""
import fcntl
import os
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest
from pathlib import Path

GOLDEN = Path(__file__).resolve().parent / "golden"
CRAMER = ""
DEADLINE = 20.0  # seconds; only a guard against a hang, never a measurement

# Runs in the child: a new session whose controlling terminal is the
# pseudo-terminal, no core files, then cramer itself under the same pid.
BECOME_SESSION = r"""
import fcntl, os, resource, sys, termios
os.setsid()
fd = os.open(sys.argv[1], os.O_RDWR | os.O_NOCTTY)
fcntl.ioctl(fd, termios.TIOCSCTTY, 0)
os.close(fd)
resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
os.execv(sys.argv[2], sys.argv[2:])
"""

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


class Terminal:
    """A pseudo-terminal: the test holds the master side and the slave."""

    def __init__(self):
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
        os.set_blocking(self.master, False)
        self.shown = bytearray()  # everything the terminal was sent
        self.files = tempfile.TemporaryDirectory()
        self.process = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        os.close(self.master)
        os.close(self.slave)
        self.files.cleanup()

    def file(self, name, content=b""):
        path = Path(self.files.name) / name
        path.write_bytes(content)
        return path

    def start(self, stdin, stdout):
        """stdin and stdout: bytes for a file, or None for the terminal."""
        tty = os.ttyname(self.slave)
        opened = []
        def stream(value, name, mode):
            if value is None:
                return self.slave
            handle = open(self.file(name, value), mode)
            opened.append(handle)
            return handle
        try:
            self.process = subprocess.Popen(
                [sys.executable, "-c", BECOME_SESSION, tty, CRAMER],
                stdin=stream(stdin, "stdin", "rb"), stdout=stream(stdout, "stdout", "wb"),
                stderr=stream(b"", "stderr", "wb"))
        finally:
            for handle in opened:
                handle.close()
        return self.process

    def output(self, name):
        return (Path(self.files.name) / name).read_bytes()

    def pump(self):
        while select.select([self.master], [], [], 0)[0]:
            try:
                chunk = os.read(self.master, 4096)
            except OSError:
                return
            if not chunk:
                return
            self.shown += chunk

    def wait_for(self, condition, what):
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            self.pump()
            if condition():
                return
            if self.process.poll() is not None:
                raise AssertionError(f"cramer ended ({self.process.returncode}) before {what}")
            time.sleep(0.01)
        raise AssertionError(f"timed out waiting for {what}")

    def wait_until_raw(self):
        self.wait_for(lambda: not self.settings()[3] & termios.ICANON, "the key wait")

    def finish(self):
        end = time.monotonic() + DEADLINE
        while self.process.poll() is None and time.monotonic() < end:
            self.pump()
            time.sleep(0.01)
        return self.process.wait(timeout=1)

    def type(self, data):
        os.write(self.master, data)

    def settings(self):
        return termios.tcgetattr(self.slave)

    def unread(self):
        """Bytes typed but not read by anyone: what a shell would get next."""
        saved = self.settings()
        raw = list(saved)
        raw[3] &= ~termios.ICANON  # count a partial line too
        termios.tcsetattr(self.slave, termios.TCSANOW, raw)
        # The line discipline takes input over asynchronously: give it a
        # moment to show anything that is there.
        select.select([self.slave], [], [], 0.3)
        count = struct.unpack("i", fcntl.ioctl(self.slave, termios.FIONREAD, b"\0" * 4))[0]
        termios.tcsetattr(self.slave, termios.TCSANOW, saved)
        return count


WORKED_INPUT = b"1 1 1 1 -2 0\n"


class KeyWait(unittest.TestCase):
    def assert_still_waiting(self, terminal):
        time.sleep(0.3)
        terminal.pump()
        self.assertIsNone(terminal.process.poll(), "the wait ended without a key")

    def test_one_keystroke_ends_the_wait(self):
        golden = (GOLDEN / "worked_example.out").read_bytes()
        for name, key in KEYS:
            with self.subTest(name), Terminal() as terminal:
                before = terminal.settings()
                terminal.start(stdin=WORKED_INPUT, stdout=b"")
                terminal.wait_until_raw()
                self.assert_still_waiting(terminal)  # stdin is a file, yet it waits
                terminal.type(key)
                self.assertEqual(terminal.finish(), 0)
                self.assertEqual(terminal.settings(), before)
                self.assertEqual(terminal.unread(), 0, "keystroke left for the shell")
                self.assertEqual(terminal.output("stdout"), golden)
                self.assertNotIn(key, terminal.shown, "the key was echoed")

    def test_typeahead_does_not_end_the_wait(self):
        with Terminal() as terminal:
            terminal.type(b"zz")  # typed before the program even started
            terminal.start(stdin=WORKED_INPUT, stdout=b"")
            terminal.wait_until_raw()
            self.assert_still_waiting(terminal)
            terminal.type(b"k")
            self.assertEqual(terminal.finish(), 0)
            self.assertEqual(terminal.unread(), 0)

    def test_values_typed_at_the_terminal(self):
        golden = (GOLDEN / "worked_example.out").read_bytes()
        with Terminal() as terminal:
            before = terminal.settings()
            terminal.start(stdin=None, stdout=None)
            terminal.wait_for(lambda: b"Enter The Value For A ; = " in terminal.shown,
                              "the first prompt")
            terminal.type(b"1 1 1 1 -2 0\r")  # Enter
            terminal.wait_until_raw()
            self.assert_still_waiting(terminal)
            terminal.type(b"\x1b[B")
            self.assertEqual(terminal.finish(), 0)
            self.assertEqual(terminal.settings(), before)
            self.assertEqual(terminal.unread(), 0)
            # The screen: the report, with the typed line echoed under the
            # first prompt, and the terminal's CR LF line ends.
            prompt = b" Enter The Value For A ; = \n"
            expected = golden.replace(prompt, prompt + WORKED_INPUT)
            self.assertEqual(bytes(terminal.shown).replace(b"\r\n", b"\n"), expected)

    def test_diagnostics_come_before_the_wait(self):
        with Terminal() as terminal:
            terminal.start(stdin=b"12abc\n", stdout=b"")
            terminal.wait_until_raw()
            self.assertEqual(terminal.output("stderr").decode().splitlines()[0],
                             "cramer: cannot read K: not a number")
            terminal.type(b"x")
            self.assertEqual(terminal.finish(), 1)

    def test_signal_during_the_wait_restores_the_terminal(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT):
            with self.subTest(sig.name), Terminal() as terminal:
                before = terminal.settings()
                terminal.start(stdin=WORKED_INPUT, stdout=b"")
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
    CRAMER = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
