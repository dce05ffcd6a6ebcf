#!/usr/bin/env python3
"""The key wait of the real cramer binary, driven through a real
pseudo-terminal that is the program's controlling terminal.

    key_wait_test.py CRAMER --emulator [EMULATOR...]
"""
import fcntl
import os
import resource
import signal
import subprocess
import sys
import termios
import time
import unittest
from pathlib import Path

from harness import (CLOSED, COMMAND, DEADLINE, WORKED_INPUT, Terminal, blocked_reading,
                     descendant, golden, process_stopped, read_calls, run_tests,
                     signals_pending)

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
    # Its first keystroke ends the wait; nothing of the rest is left.
    ("a paste longer than a read", bytes(range(0x21, 0x7f)) * 3),
]


# A keystroke whose bytes arrive in several writes, each once cramer has
# read the one before and so waits for the rest (an Esc, or a UTF-8 lead,
# for up to QUIET), and at least GAP after it; then "zz" once the wait has
# ended: the wait ends on the keystroke, so "zz" is left for the shell and
# nothing of the keystroke is.
KEYS_IN_PIECES = [
    ("Esc, [, A: the Up arrow", [b"\x1b", b"[", b"A"]),
    ("a 4-byte UTF-8 lead, then the rest", [b"\xf0", b"\x9f\x98", b"\x80"]),
    # Not a continuation byte: the lead is the key at once, "A" ends it.
    ("an invalid second byte", [b"\xf0", b"A"]),
]
AFTER_THE_KEY = b"zz"
# A paste as the key that comes in pieces, as over a network: each piece
# once cramer has read the one before, within QUIET of its start. Nothing
# of it is left for the shell; "zz", typed once the wait has ended, is.
PASTES_IN_PIECES = [
    ("the rest of a short paste", [b"echo pasted", b"; echo too\r"]),
    ("the rest of a paste longer than a read",
     [bytes(range(0x21, 0x7f)) * 3, b"; echo too\r"]),
]
# How long cramer waits, after a byte that may begin a longer key, for the
# next one before it takes what it has as the key.
QUIET = 0.1
GAP = QUIET / 2  # so that a wait much shorter than QUIET splits the key

# The program, started with SIGHUP ignored, as nohup leaves it.
IGNORING_HANGUP = [sys.executable, "-c",
                   "import os, signal, sys\n"
                   "signal.signal(signal.SIGHUP, signal.SIG_IGN)\n"
                   "os.execvp(sys.argv[1], sys.argv[1:])\n"]
TIOCVHANGUP = 0x5437  # Linux: hang up the terminal, as vhangup() does

# select() waits only on descriptors below FD_SETSIZE, 1024 on Linux: with
# 3 to 1023 taken, the terminal that cramer opens for the wait gets 1024
# (or the first one above that its emulator left free).
FD_SETSIZE = 1024
TAKING_DESCRIPTORS = [sys.executable, "-c",
                      "import os, resource, sys\n"
                      "_, hard = resource.getrlimit(resource.RLIMIT_NOFILE)\n"
                      "soft = 4096 if hard == resource.RLIM_INFINITY else min(hard, 4096)\n"
                      "resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))\n"
                      "null = os.open(os.devnull, os.O_RDONLY)\n"
                      f"for fd in range(3, {FD_SETSIZE}):\n"
                      "    if fd != null:\n"
                      "        os.dup2(null, fd)\n"
                      "os.set_inheritable(null, True)\n"
                      "os.execvp(sys.argv[1], sys.argv[1:])\n"]

# The program as the foreground job of its terminal, in a new PID
# namespace: its process group (made here, outside the namespace) and the
# terminal's are both the group of a process that the namespace does not
# see, so both read 0 there. The group is not orphaned (this launcher, its
# parent, is in another group of the session), so SIGTSTP stops it. In the
# namespace a shell is the first process and cramer the second: the first
# does not take signals that it leaves at their default, as a stop.
PID_NAMESPACE = (
    "import os, signal, sys\n"
    "signal.signal(signal.SIGTTOU, signal.SIG_IGN)\n"
    "tty = os.open('/dev/tty', os.O_RDWR)\n"
    "ready, go = os.pipe()\n"
    "child = os.fork()\n"
    "if child == 0:\n"
    "    os.close(go)\n"
    "    os.setpgid(0, 0)\n"
    "    os.read(ready, 1)\n"
    "    signal.signal(signal.SIGTTOU, signal.SIG_DFL)\n"
    "    os.execvp(sys.argv[1], sys.argv[1:])\n"
    "os.setpgid(child, child)\n"
    "os.tcsetpgrp(tty, child)\n"
    "os.write(go, b'.')\n"
    "status = os.waitpid(child, 0)[1]\n"
    "sys.exit(os.waitstatus_to_exitcode(status) % 256)\n")
NAMESPACE_DEPTH = 3  # below the launcher: unshare, the shell, cramer


def unshare_command():
    """unshare with a new PID namespace, as this user can have it (a user
    namespace too when not root); None where neither works."""
    for options in (["--pid", "--fork"], ["--user", "--map-root-user", "--pid", "--fork"]):
        command = ["unshare", *options]
        try:
            probe = subprocess.run([*command, "true"], capture_output=True, check=False)
        except OSError:
            return None
        if probe.returncode == 0:
            return command
    return None


def namespace_pid(pid):
    """The process id in its own (innermost) PID namespace."""
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("NSpid:"):
            return int(line.split()[-1])
    return None


def terminal_descriptor(pid):
    """The descriptor on which the process has /dev/tty open."""
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            if os.readlink(f"/proc/{pid}/fd/{fd}") == "/dev/tty":
                return int(fd)
        except OSError:
            pass
    return None


def timed_type(terminal, data):
    """Types data; when it began and when the terminal had it (see Terminal.type)."""
    began = time.monotonic()
    terminal.type(data)
    return began, time.monotonic()


class KeyWait(unittest.TestCase):
    def assert_still_waiting(self, terminal, pid=None):
        """In its wait: asleep in the read of the terminal, with nothing
        more to do until a key comes, and raw."""
        pid = pid or terminal.process.pid
        terminal.wait_for(lambda: blocked_reading(pid), "the read of the key")
        self.assertIsNone(terminal.process.poll(), "the wait ended without a key")
        self.assertTrue(terminal.is_raw())

    def assert_the_wait_ended_on_the_key(self, terminal, pid, reads):
        """cramer has made reads reads: by then it has the whole key, and
        it must put the terminal back without waiting for more (a read or
        a select with no more reads made)."""
        def ended_or_waiting():
            return not terminal.is_raw() or (blocked_reading(pid) and read_calls(pid) == reads)
        terminal.wait_for(ended_or_waiting, "the end of the wait")
        self.assertFalse(terminal.is_raw(), "the wait went on after the whole key")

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
                             'cramer: A is followed by "abc", which is not part of a number;'
                             ' the report took 0 for K, Y1, B, Q and Y2\n')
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

    def type_in_pieces(self, pieces):
        """One try of a keystroke typed in pieces: cramer's status and what
        it left unread, or None when a gap left between two writes could
        have been QUIET or more (measured from the start of the one write
        to the end of the next, which holds the gap that cramer saw), as
        on a busy machine: the claim holds only within QUIET."""
        with Terminal() as terminal:
            terminal.start(COMMAND, stdin=WORKED_INPUT, stdout=None)
            pid = terminal.process.pid
            terminal.wait_until_raw()
            self.assert_still_waiting(terminal)
            first = read_calls(pid)
            writes = []
            def too_long():
                return any(end - began >= QUIET
                           for (began, _), (_, end) in zip(writes, writes[1:]))
            for count, piece in enumerate(pieces, 1):
                if writes:
                    time.sleep(max(0.0, writes[-1][0] + GAP - time.monotonic()))
                writes.append(timed_type(terminal, piece))
                terminal.wait_for(lambda: not terminal.is_raw() or
                                  read_calls(pid) == first + count, f"piece {count} read")
                if count < len(pieces) and not terminal.is_raw():
                    if too_long():
                        return None
                    self.fail(f"the wait ended by piece {count} of {len(pieces)}")
            if too_long():
                return None
            if terminal.is_raw():
                self.assert_the_wait_ended_on_the_key(terminal, pid, first + len(pieces))
            terminal.type(AFTER_THE_KEY)
            return terminal.finish(), terminal.unread()

    def within_quiet(self, name, one_try):
        """The result of the first try of one_try that kept its gaps within
        QUIET (one that did not gives None), tried again until DEADLINE."""
        end = time.monotonic() + DEADLINE
        while (result := one_try()) is None:
            self.assertLess(time.monotonic(), end, "no try kept its gaps within QUIET")
            print(f"{name}: a gap of QUIET or more: tried again", file=sys.stderr)
        return result

    def test_keys_in_pieces(self):
        for name, pieces in KEYS_IN_PIECES:
            with self.subTest(name):
                self.assertEqual(self.within_quiet(name, lambda: self.type_in_pieces(pieces)),
                                 (0, len(AFTER_THE_KEY)))

    def paste_in_pieces(self, pieces):
        """One try of a paste in pieces: cramer's status and what it left
        unread, or None when a piece came QUIET or more after the one
        before began, or the wait was seen to end only by then (as on a
        busy machine: the claim holds only within QUIET)."""
        with Terminal() as terminal:
            terminal.start(COMMAND, stdin=WORKED_INPUT, stdout=None)
            pid = terminal.process.pid
            terminal.wait_until_raw()
            self.assert_still_waiting(terminal)
            writes = []
            for count, piece in enumerate(pieces, 1):
                if writes:
                    terminal.wait_for(lambda: not terminal.is_raw() or
                                      (read_calls(pid) > reads and blocked_reading(pid)),
                                      f"piece {count - 1} read")
                    if not terminal.is_raw():
                        if time.monotonic() - writes[-1][0] >= QUIET:
                            return None
                        self.fail(f"the wait ended within QUIET of piece {count - 1}")
                reads = read_calls(pid)
                writes.append(timed_type(terminal, piece))
                if len(writes) > 1 and writes[-1][1] - writes[-2][0] >= QUIET:
                    return None
            terminal.wait_for(lambda: not terminal.is_raw(), "the end of the wait")
            terminal.type(AFTER_THE_KEY)
            return terminal.finish(), terminal.unread()

    def test_a_paste_in_pieces_as_the_key(self):
        for name, pieces in PASTES_IN_PIECES:
            with self.subTest(name):
                self.assertEqual(self.within_quiet(name, lambda: self.paste_in_pieces(pieces)),
                                 (0, len(AFTER_THE_KEY)))

    def test_a_lone_esc_on_a_descriptor_past_select(self):
        # Past FD_SETSIZE select() cannot wait: the Esc is the key at once.
        _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        if hard != resource.RLIM_INFINITY and hard < 2 * FD_SETSIZE:
            self.skipTest(f"at most {hard} descriptors")
        with Terminal() as terminal:
            before = terminal.settings()
            terminal.start(TAKING_DESCRIPTORS + COMMAND, stdin=WORKED_INPUT, stdout=None)
            pid = terminal.process.pid
            terminal.wait_until_raw()
            self.assert_still_waiting(terminal)
            self.assertGreaterEqual(terminal_descriptor(pid), FD_SETSIZE)
            reads = read_calls(pid)
            terminal.type(b"\x1b")
            self.assert_the_wait_ended_on_the_key(terminal, pid, reads + 1)
            self.assertEqual(terminal.finish(), 0)
            self.assertEqual(terminal.settings(), before)
            self.assertEqual(terminal.unread(), 0)

    def test_stopped_and_continued_in_a_new_pid_namespace(self):
        # getpgrp() and tcgetpgrp() both give 0: a group that is not seen,
        # the same for both, so cramer is in the foreground. Stopped, it
        # puts the terminal back; continued, it goes raw again.
        unshare = unshare_command()
        if unshare is None:
            self.skipTest("no new PID namespace here")
        launch = [sys.executable, "-c", PID_NAMESPACE, *unshare, "sh", "-c", '"$@"; exit $?', "sh"]
        with Terminal() as terminal:
            before = terminal.settings()
            terminal.start(launch + COMMAND, stdin=WORKED_INPUT, stdout=None)
            terminal.wait_until_raw()
            pid = descendant(terminal.process.pid, NAMESPACE_DEPTH)
            self.assertIsNotNone(pid)
            self.assert_still_waiting(terminal, pid)
            self.assertEqual(namespace_pid(pid), 2, "not the second process of a new namespace")
            os.kill(pid, signal.SIGTSTP)
            terminal.wait_for(lambda: process_stopped(pid), "cramer stopped")
            self.assertEqual(terminal.settings(), before, "the terminal left raw while stopped")
            os.kill(pid, signal.SIGCONT)
            terminal.wait_for(lambda: blocked_reading(pid) and not signals_pending(pid),
                              "SIGCONT taken")
            self.assertTrue(terminal.is_raw(), "not raw again once continued: the key would echo")
            shown = len(terminal.shown)
            terminal.type(b"q")
            self.assertEqual(terminal.finish(), 0)
            self.assertEqual(terminal.shown[shown:], b"", "the key was echoed")
            self.assertEqual(terminal.settings(), before)
            self.assertEqual(terminal.unread(), 0)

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
                self.assertEqual(terminal.process.wait(timeout=DEADLINE), 0)

    def test_unread_sees_what_is_left(self):
        # The check above is only worth something if it sees leftovers.
        with Terminal() as terminal:
            terminal.type(b"[A")
            self.assertEqual(terminal.unread(), 2)


IUTF8 = getattr(termios, "IUTF8", 0o40000)  # Linux's value; Python's termios lacks it


class MessageOnTheTerminal(unittest.TestCase):
    """Standard error on the terminal: characters beyond ASCII as themselves
    only when the terminal's input flags say that it takes UTF-8."""

    def test_characters_as_themselves_only_on_a_utf8_terminal(self):
        typed = "1 \u22123\u00db 5\n".encode()  # 0x9B, in the Û, is CSI in Latin-1
        quoted = {True: "\u22123\u00db", False: "\\xE2\\x88\\x923\\xC3\\x9B"}
        named = {True: '"\u2212"', False: "U+2212"}
        other = {True: '"\u00db"', False: "U+00DB"}
        for utf8 in (True, False):
            with self.subTest(IUTF8=utf8), Terminal() as terminal:
                settings = terminal.settings()
                settings[0] = settings[0] | IUTF8 if utf8 else settings[0] & ~IUTF8
                termios.tcsetattr(terminal.slave, termios.TCSANOW, settings)
                terminal.start(COMMAND, stdin=typed, stdout=b"", stderr=None)
                self.assertEqual(terminal.finish(), 1)
                self.assertEqual(terminal.shown.decode(),
                                 f'cramer: cannot read K: "{quoted[utf8]}" is not a number:'
                                 f' {named[utf8]}, a typographic minus sign, is not the minus'
                                 f' sign "-", and {other[utf8]} is not part of a number; the'
                                 ' report took 0 for K, Y1, B, Q and Y2\r\n')

    def test_a_quote_read_on_at_the_end_of_the_input(self):
        # Ctrl+D hands over "1-" without a line end; the quote reads on and
        # meets the end of the input (the second Ctrl+D). Nothing is read
        # after that: K then ends at the end of the input too.
        with Terminal() as terminal:
            terminal.start(COMMAND, stdin=None, stdout=b"")
            terminal.type(b"1-\x04\x04")
            self.assertEqual(terminal.finish(), 1)
            self.assertEqual(terminal.output("stderr").decode(),
                             'cramer: A is followed by "-", which is not part of a number;'
                             ' the report took 0 for K, Y1, B, Q and Y2\n')


if __name__ == "__main__":
    run_tests()
