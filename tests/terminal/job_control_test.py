#!/usr/bin/env python3
"""The key wait under a shell that does job control: an interactive bash in
a real pseudo-terminal runs cramer, which is stopped, continued, sent to
the background and killed as a user at a terminal would.

    job_control_test.py CRAMER --emulator [EMULATOR...]
"""
import os
import re
import shlex
import signal
import termios
import unittest

from harness import COMMAND, WORKED_INPUT, Terminal, run_tests

BASH = ["env", "-i", "PATH=/usr/bin:/bin", "TERM=dumb", "HOME=/", "INPUTRC=/dev/null",
        "PS1=$ ", "bash", "--norc", "--noprofile", "-i"]


class Shell:
    """An interactive bash whose controlling terminal is the pseudo-terminal."""

    def __init__(self, terminal):
        self.terminal = terminal
        self.values = terminal.file("values", WORKED_INPUT)
        terminal.start(BASH, stdin=None, stdout=None, stderr=None)
        self.expect(rb"\$ ")

    def type(self, line):
        self.terminal.type(line.encode() + b"\r")

    def expect(self, pattern, since=0):
        found = []
        def seen():
            match = re.search(pattern, bytes(self.terminal.shown[since:]))
            found[:] = [match] if match else []
            return bool(match)
        self.terminal.wait_for(seen, f"{pattern!r} on the screen")
        return found[0]

    def raw(self):
        # cramer's raw mode: readline at the prompt turns off line editing
        # and echo too, but keeps the signal keys; cramer does not.
        return not self.terminal.settings()[3] & termios.ISIG

    def start_cramer(self, background=False):
        """cramer with its numbers from a file and its report on the
        terminal; its process id."""
        cramer = " ".join(shlex.quote(part) for part in COMMAND)
        mark = len(self.terminal.shown)
        if background:
            self.type(f"{cramer} < {self.values} &")
            return int(self.expect(rb"\[1\] (\d+)", mark).group(1))
        # The same process, once it has said its id.
        self.type(f"sh -c 'echo PID=$$; exec \"$@\"' sh {cramer} < {self.values}")
        return int(self.expect(rb"PID=(\d+)", mark).group(1))

    def wait_until(self, condition, what):
        self.terminal.wait_for(condition, what)

    def kill_job_1(self):
        """kill %1, and what the shell then says of the job."""
        mark = len(self.terminal.shown)
        self.type("kill %1; sleep 0.5; jobs; echo lis\"\"ted")  # "listed" only when run
        self.expect(rb"listed\r?\n", mark)
        return bytes(self.terminal.shown[mark:])


class JobControl(unittest.TestCase):
    def start_and_stop(self, shell):
        """cramer started in the foreground, waiting for its key, then
        stopped. Ctrl+Z is a key during the wait: the stop comes from
        elsewhere."""
        pid = shell.start_cramer()
        shell.wait_until(shell.raw, "the key wait")
        mark = len(shell.terminal.shown)
        os.kill(pid, signal.SIGTSTP)
        shell.expect(rb"Stopped", mark)
        shell.expect(rb"\$ ", mark)

    def assert_one_key_ends_the_wait(self, shell, what):
        terminal = shell.terminal
        shell.wait_until(shell.raw, what)
        mark = len(terminal.shown)
        terminal.type(b"q")
        shell.expect(rb"\$ ", mark)  # cramer ended: the prompt is back
        self.assertNotIn(b"q", bytes(terminal.shown[mark:]), "the key was echoed")
        shell.type("echo status=$?")
        shell.expect(rb"status=0", mark)

    def test_stopped_then_fg(self):
        with Terminal() as terminal:
            shell = Shell(terminal)
            self.start_and_stop(shell)
            shell.type("fg")
            self.assert_one_key_ends_the_wait(shell, "raw mode again after fg")

    def test_stopped_then_killed(self):
        with Terminal() as terminal:
            shell = Shell(terminal)
            self.start_and_stop(shell)
            self.assertIn(b"Terminated", shell.kill_job_1())

    def test_started_in_the_background_then_fg(self):
        with Terminal() as terminal:
            shell = Shell(terminal)
            shell.start_cramer(background=True)
            shell.type("sleep 0.5; fg")
            self.assert_one_key_ends_the_wait(shell, "the key wait after fg")

    def test_started_in_the_background_then_killed(self):
        with Terminal() as terminal:
            shell = Shell(terminal)
            shell.start_cramer(background=True)
            mark = len(terminal.shown)
            shell.type("sleep 0.5; jobs")
            shell.expect(rb"Stopped", mark)  # by SIGTTOU, as it went raw
            self.assertIn(b"Terminated", shell.kill_job_1())


if __name__ == "__main__":
    run_tests()
