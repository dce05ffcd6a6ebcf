#!/usr/bin/env python3
"""The key wait under a shell that does job control: an interactive shell
in a real pseudo-terminal runs cramer, which is stopped, continued, sent to
the background and killed as a user at a terminal would.

Each test runs under bash, which puts the terminal's settings back itself
when a job stops, and under dash, which does not: there only cramer's own
restore brings the shell's settings back.

    job_control_test.py CRAMER --emulator [EMULATOR...]
"""
import os
import re
import shlex
import shutil
import signal
import termios
import unittest

from harness import (COMMAND, WORKED_INPUT, Terminal, blocked_reading, process_ended,
                     process_stopped, run_tests, signals_pending)

ENVIRONMENT = ["env", "-i", "PATH=/usr/bin:/bin", "TERM=dumb", "HOME=/", "INPUTRC=/dev/null",
               "PS1=$ "]
SHELLS = {
    "bash": ["bash", "--norc", "--noprofile", "-i"],
    "dash": ["dash", "-i"],
}


# The report's last line, after which cramer shows nothing more.
REPORT_END = rb"Press Any Key To Continue\.+ \r\n"


class Shell:
    """An interactive shell whose controlling terminal is the pseudo-terminal."""

    def __init__(self, terminal, shell):
        self.terminal = terminal
        self.values = terminal.file("values", WORKED_INPUT)
        self.pid = terminal.start(ENVIRONMENT + SHELLS[shell], stdin=None, stdout=None,
                                  stderr=None).pid
        self.at_prompt()
        self.prompt_settings = terminal.settings()  # the shell's own, at its prompt

    def at_prompt(self, since=0):
        """The prompt drawn, and the shell blocked reading its terminal: only
        then has it set the terminal as it keeps it at the prompt (bash's
        readline changes the settings after it draws the prompt)."""
        self.expect(rb"\$ ", since)
        self.terminal.wait_for(lambda: blocked_reading(self.pid),
                               "the shell reading its terminal")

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
        # cramer's raw mode: readline at bash's prompt turns off line
        # editing and echo too, but keeps the signal keys; cramer does not.
        return not self.terminal.settings()[3] & termios.ISIG

    def start_cramer(self, background=False, stdin_closed=False, ignored=""):
        """cramer with its numbers from a file (or no standard input at
        all), the signal named by ignored ("TTOU", "TSTP") ignored, and
        its report on the terminal; its process id, which the process
        says before it becomes cramer."""
        cramer = " ".join(shlex.quote(part) for part in COMMAND)
        trap = f'trap "" {ignored}; ' if ignored else ""
        redirect = "0<&-" if stdin_closed else f"< {self.values}"
        mark = len(self.terminal.shown)
        self.type(f"sh -c '{trap}echo PID=$$; exec \"$@\"' sh {cramer} {redirect}"
                  + (" &" if background else ""))
        return int(self.expect(rb"PID=(\d+)", mark).group(1))

    def wait_until(self, condition, what):
        self.terminal.wait_for(condition, what)

    def fg(self):
        """fg, and the job's command line that the shell prints for it
        fully shown: what comes after the mark that this returns is what
        cramer and the terminal show from then on."""
        mark = len(self.terminal.shown)
        self.type("fg")
        return mark + self.expect(rb"fg\r\n[^\n]*\n", mark).end()

    def stopped(self, pid):
        """Waits until cramer has stopped (by a signal, or by SIGTTOU when
        it would take over the terminal from the background), every thread
        of it, and the shell has been sent its SIGCHLD: so the shell's next
        look at its jobs finds it stopped."""
        self.wait_until(lambda: process_stopped(pid), "cramer stopped")

    def kill_job_1(self, pid):
        """kill %1, and what the shell then says of the job once cramer has
        ended. dash leaves a stopped job stopped, the signal pending: it is
        continued too."""
        mark = len(self.terminal.shown)
        self.type("kill %1; kill -CONT %1 2>/dev/null")
        self.wait_until(lambda: process_ended(pid), "cramer ended")
        self.at_prompt(mark)
        self.type("jobs; echo lis\"\"ted")
        listed = self.expect(rb"listed\r?\n", mark)  # "listed" only when run
        self.at_prompt(mark + listed.end())
        return bytes(self.terminal.shown[mark:])


class JobControl:
    """The tests, for the shell that a subclass names."""

    SHELL = None

    def shell(self, terminal):
        return Shell(terminal, self.SHELL)

    def stop(self, shell, pid):
        """cramer, waiting for its key, stopped. Ctrl+Z is a key during the
        wait: the stop comes from elsewhere. Its settings put back before
        it stopped are the shell's at its prompt."""
        shell.wait_until(shell.raw, "the key wait")
        mark = len(shell.terminal.shown)
        os.kill(pid, signal.SIGTSTP)
        stopped = shell.expect(rb"Stopped", mark)
        shell.at_prompt(mark + stopped.end())
        self.assertEqual(shell.terminal.settings(), shell.prompt_settings,
                         "the terminal left raw at the shell's prompt")

    def assert_one_key_ends_the_wait(self, shell, mark, what, status=0):
        """mark: where the screen stood once everything before the wait
        (the shell's own lines among them) was shown. The key's echo would
        come right there, before the shell's next prompt; nothing does."""
        terminal = shell.terminal
        shell.wait_until(shell.raw, what)
        terminal.type(b"q")
        prompt = shell.expect(rb"\$ ", mark)
        shell.at_prompt(mark)  # cramer ended: the prompt is back
        self.assertEqual(bytes(terminal.shown[mark:mark + prompt.start()]), b"",
                         "the key was echoed")
        self.assertEqual(terminal.settings(), shell.prompt_settings)
        shell.type("echo status=$?")
        shell.expect(rf"status={status}".encode(), mark)

    def test_stopped_then_fg(self):
        with Terminal() as terminal:
            shell = self.shell(terminal)
            self.stop(shell, shell.start_cramer())
            self.assert_one_key_ends_the_wait(shell, shell.fg(), "raw mode again after fg")

    def test_stopped_twice_in_one_wait(self):
        with Terminal() as terminal:
            shell = self.shell(terminal)
            pid = shell.start_cramer()
            for _ in range(2):
                self.stop(shell, pid)
                mark = shell.fg()
            self.assert_one_key_ends_the_wait(shell, mark, "raw mode again after the second fg")

    def test_terminal_as_descriptor_0_stopped_then_fg(self):
        # No standard input: the number cannot be read (status 1), and the
        # terminal opened for the wait is descriptor 0.
        with Terminal() as terminal:
            shell = self.shell(terminal)
            self.stop(shell, shell.start_cramer(stdin_closed=True))
            self.assert_one_key_ends_the_wait(shell, shell.fg(), "raw mode again after fg", status=1)

    def test_ttou_ignored_stopped_then_bg(self):
        # With SIGTTOU ignored, a change of the settings from the
        # background would not stop cramer: it must not make one. In the
        # background it stops when it reads the terminal, until fg.
        with Terminal() as terminal:
            shell = self.shell(terminal)
            pid = shell.start_cramer(ignored="TTOU")
            self.stop(shell, pid)
            mark = len(terminal.shown)
            shell.type("bg")
            shell.at_prompt(mark)  # bg done: cramer was continued
            shell.stopped(pid)
            shell.type("jobs")
            stopped = shell.expect(rb"Stopped", mark)
            shell.at_prompt(mark + stopped.end())
            self.assertEqual(terminal.settings(), shell.prompt_settings,
                             "the settings changed from the background")
            self.assert_one_key_ends_the_wait(shell, shell.fg(), "raw mode again after fg")

    def test_tstp_ignored_continued_then_tstp(self):
        # Started with SIGTSTP ignored, cramer leaves it ignored for the
        # whole wait: a SIGCONT must not put a stop handler in its place,
        # so a SIGTSTP after it is lost, and the wait goes on, raw.
        with Terminal() as terminal:
            shell = self.shell(terminal)
            pid = shell.start_cramer(ignored="TSTP")
            shell.wait_until(shell.raw, "the key wait")
            mark = shell.expect(REPORT_END).end()
            for sig in (signal.SIGCONT, signal.SIGTSTP):
                os.kill(pid, sig)
                # Handled, or lost: cramer back in its read with nothing
                # pending; or stopped.
                shell.wait_until(lambda: process_stopped(pid) or
                                 (blocked_reading(pid) and not signals_pending(pid)),
                                 f"{sig.name} taken")
                self.assertFalse(process_stopped(pid), f"stopped by {sig.name}")
            self.assertTrue(shell.raw(), "the terminal no longer raw")
            self.assert_one_key_ends_the_wait(shell, mark, "the key wait")

    def test_stopped_then_killed(self):
        with Terminal() as terminal:
            shell = self.shell(terminal)
            pid = shell.start_cramer()
            self.stop(shell, pid)
            self.assertIn(b"Terminated", shell.kill_job_1(pid))
            self.assertEqual(terminal.settings(), shell.prompt_settings)

    def test_started_in_the_background_then_fg(self):
        with Terminal() as terminal:
            shell = self.shell(terminal)
            shell.stopped(shell.start_cramer(background=True))
            self.assert_one_key_ends_the_wait(shell, shell.fg(), "the key wait after fg")

    def test_started_in_the_background_then_killed(self):
        with Terminal() as terminal:
            shell = self.shell(terminal)
            pid = shell.start_cramer(background=True)
            shell.stopped(pid)  # by SIGTTOU, as it went raw
            mark = len(terminal.shown)
            shell.type("jobs")
            shell.expect(rb"Stopped", mark)
            self.assertIn(b"Terminated", shell.kill_job_1(pid))
            self.assertEqual(terminal.settings(), shell.prompt_settings)


class UnderBash(JobControl, unittest.TestCase):
    SHELL = "bash"


@unittest.skipIf(shutil.which("dash") is None, "dash is not installed")
class UnderDash(JobControl, unittest.TestCase):
    SHELL = "dash"


if __name__ == "__main__":
    run_tests()
