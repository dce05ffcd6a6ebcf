#!/usr/bin/env python3
"""The key wait when one of its system calls fails: the real binary in a
real pseudo-terminal under strace, which makes one call fail once, with
EINTR and then with EIO, or fail with EIO from then on, with every later
call of its kind.

    fault_injection_test.py CRAMER --emulator

The calls are found in a trace of a run without faults, from the open of
/dev/tty on: each is named by what it does and where (going raw, or going
back after the key), and made to fail by its position among the calls of
its kind (strace's when=N). In every run: no hang, status 0, the whole
report and nothing more on the screen (no echo), the terminal's settings
as they were, nothing left for the shell, and during the wait the signal
mask that cramer was started with. An interrupted call is made again, so
an EINTR run still waits and ends on one key. A lasting fault must still
let the wait end, without spinning; the settings and the mask come back
unless every call that could bring them back failed.

Exits 77 (skipped) where strace is missing or cannot trace, and fails there
under CI=true.
"""
import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from collections import Counter
from pathlib import Path

from harness import (DEADLINE, COMMAND, WORKED_INPUT, Terminal, blocked_reading, golden,
                     process_ended, run_tests)

SKIPPED = 77
STRACE = shutil.which("strace")
TRACED = "openat,open,ioctl,rt_sigprocmask,rt_sigaction,read,select,pselect6,getpgrp,fcntl"
KEY = b"\x1b"  # a lone Esc: the wait also goes through its quiet-time select
# How many times cramer makes a call that puts something back (the
# terminal's settings, the signal mask) when it fails: a terminal left raw
# leaves the shell without echo, so the call is tried again, but a fixed
# number of times, so that a lasting fault still lets the wait end.
RESTORE_TRIES = 3
# A paste as the key: cramer reads a key 64 bytes at a time.
PASTE = bytes(range(0x21, 0x7f)) * 200

# cramer is started with SIGWINCH blocked (it handles no such signal): the
# mask must be the same during the wait.
INHERITED = signal.SIGWINCH
BLOCK_THEN_EXEC = (
    "import os, signal, sys\n"
    f"signal.pthread_sigmask(signal.SIG_BLOCK, {{{int(INHERITED)}}})\n"
    "os.execvp(sys.argv[1], sys.argv[1:])\n")


# LeakSanitizer cannot run under ptrace (a sanitized build would end with
# status 1): the leak check is left to the other tests.
os.environ["ASAN_OPTIONS"] = ":".join(
    filter(None, [os.environ.get("ASAN_OPTIONS", ""), "detect_leaks=0"]))


def strace_command(trace, inject=None):
    command = [sys.executable, "-c", BLOCK_THEN_EXEC, STRACE, "-o", str(trace),
               "-e", f"trace={TRACED}"]
    if inject:
        command += ["-e", f"inject={inject}"]
    return command + COMMAND


def traced_pid(strace_pid):
    """cramer, the child of strace that runs it (strace forks a probe of
    its own first). It cannot end before it is given its numbers, so it is
    found while it waits for them."""
    path = Path(f"/proc/{strace_pid}/task/{strace_pid}/children")
    binary = os.path.realpath(COMMAND[-1])
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        for child in path.read_text().split() if path.exists() else []:
            with contextlib.suppress(OSError):
                if os.readlink(f"/proc/{child}/exe") == binary:
                    return int(child)
        time.sleep(0.01)
    raise AssertionError("strace started no program")


def kill_tracees(strace_pid):
    """Killing strace only detaches it: a cramer that hangs, or spins,
    would go on running. Its children are killed first."""
    with contextlib.suppress(OSError):
        for child in Path(f"/proc/{strace_pid}/task/{strace_pid}/children").read_text().split():
            with contextlib.suppress(ProcessLookupError):
                os.kill(int(child), signal.SIGKILL)


def blocked_signals(pid):
    status = Path(f"/proc/{pid}/status").read_text()
    mask = int(re.search(r"^SigBlk:\s*([0-9a-f]+)$", status, re.M).group(1), 16)
    return {n for n in range(1, 65) if mask & (1 << (n - 1))}


def role(name, arguments):
    """What a traced call does, in a few words."""
    if name == "ioctl":
        request = arguments.split(", ")[1]
        return request.split(" or ")[-1]  # "SNDCTL_TMR_CONTINUE or TCSETSF"
    if name in ("rt_sigprocmask", "fcntl"):
        return arguments.split(", ")[0 if name == "rt_sigprocmask" else 1]
    if name == "rt_sigaction":
        if ", NULL, {" in arguments:
            return "query"
        return "default" if "SIG_DFL" in arguments.split("}")[0] else "handler"
    return ""


def calls_of_the_wait(trace):
    """(label, syscall, N) for each call of the key wait: N is its position
    among all the calls of that syscall in the run, from 1. Of the many
    rt_sigaction calls (one or two a signal), the first of each kind."""
    counts = Counter()
    labels = Counter()
    rows = []
    waiting = False
    phase = "going raw"
    for line in trace.splitlines():
        match = re.match(r"(\w+)\((.*)\)\s+=", line)
        if not match:
            continue
        name, arguments = match.groups()
        counts[name] += 1
        waiting = waiting or (name == "openat" and '"/dev/tty"' in arguments)
        if not waiting:
            continue
        if name == "read" and arguments.startswith("3,"):
            phase = "the key"
        elif phase == "the key" and name not in ("read", "pselect6", "select", "fcntl"):
            phase = "going back"
        label = f"{phase}: " + " ".join(part for part in (name, role(name, arguments)) if part)
        labels[label] += 1
        if name == "rt_sigaction" and labels[label] > 1:
            continue
        rows.append((label + (f" #{labels[label]}" if labels[label] > 1 else ""),
                     name, counts[name]))
    return rows


def call_count(trace):
    return sum(1 for line in trace.splitlines() if re.match(r"\w+\(", line))


def run(inject=None, key=KEY):
    """One run in a new terminal, ended by typing key; what is needed to
    judge it."""
    with Terminal() as terminal, tempfile.TemporaryDirectory() as scratch:
        trace = Path(scratch) / "trace"
        before = terminal.settings()
        # The numbers come through a pipe, given only once cramer is known:
        # a handshake, so that a cramer that ends at once is not missed.
        process = terminal.start(strace_command(trace, inject), stdin=subprocess.PIPE,
                                 stdout=None)
        ended = False
        try:
            cramer = traced_pid(process.pid)
            process.stdin.write(WORKED_INPUT)
            process.stdin.close()
            result = {"waited": False, "mask": None}
            gone = lambda: process_ended(cramer)
            end = time.monotonic() + DEADLINE
            while time.monotonic() < end and not gone():
                terminal.pump()
                if terminal.is_raw():
                    # Raw: the wait has begun, once cramer sleeps in its read.
                    while time.monotonic() < end and not gone():
                        terminal.pump()
                        if blocked_reading(cramer):
                            result["waited"] = True
                            result["mask"] = blocked_signals(cramer)
                            terminal.type(key)
                            break
                        time.sleep(0.01)
                    break
                time.sleep(0.01)
            result["status"] = terminal.finish()
            ended = True
        finally:
            if not ended:
                kill_tracees(process.pid)
        result["settings_back"] = terminal.settings() == before
        result["unread"] = terminal.unread()
        result["shown"] = bytes(terminal.shown).replace(b"\r\n", b"\n")
        result["trace"] = trace.read_text() if trace.exists() else ""
        return result


class FaultInjection(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.clean = run()
        cls.calls = calls_of_the_wait(cls.clean["trace"])

    def test_a_run_without_faults(self):
        self.assertTrue(self.clean["waited"])
        self.assertEqual(self.clean["status"], 0)
        self.assertTrue(self.clean["settings_back"])
        self.assertEqual(self.clean["mask"], {int(INHERITED)})
        # Every kind of call that the table is meant to cover was found.
        labels = " | ".join(label for label, _, _ in self.calls)
        for expected in ("going raw: openat", "going raw: ioctl TCGETS",
                         "going raw: rt_sigprocmask SIG_BLOCK", "going raw: rt_sigaction query",
                         "going raw: rt_sigaction handler", "going raw: ioctl TIOCGPGRP",
                         "going raw: getpgrp", "going raw: ioctl TCSETSF",
                         "going raw: rt_sigprocmask SIG_SETMASK", "the key: read",
                         "the key: pselect6", "the key: fcntl F_GETFL", "the key: fcntl F_SETFL",
                         "the key: read #2", "going back: ioctl TIOCGPGRP",
                         "going back: ioctl TCSETSF", "going back: rt_sigaction default"):
            self.assertIn(expected, labels)

    def test_each_call_failing_once(self):
        table = []
        for label, name, position in self.calls:
            for errno_name in ("EINTR", "EIO"):
                inject = f"{name}:error={errno_name}:when={position}"
                with self.subTest(f"{label}, {errno_name}"):
                    result = run(inject)
                    table.append(f"{label:45} {errno_name:5} status {result['status']}"
                                 f" waited {'yes' if result['waited'] else 'no ':3}"
                                 f" settings {'back' if result['settings_back'] else 'LEFT'}")
                    self.assertIn(f"{name}(", result["trace"])
                    self.assertIn("(INJECTED)", result["trace"], "the fault was not injected")
                    self.assertEqual(result["status"], 0)
                    self.assertTrue(result["settings_back"], "the terminal was left changed")
                    self.assertEqual(result["unread"], 0, "something was left for the shell")
                    self.assertEqual(result["shown"], golden("worked_example"),
                                     "the screen is not the report alone")
                    if result["waited"]:
                        self.assertEqual(result["mask"], {int(INHERITED)},
                                         "the signal mask during the wait")
                    if errno_name == "EINTR":
                        self.assertTrue(result["waited"], "an interrupted call ended the wait")
        print("\n" + "\n".join(table), file=sys.stderr)

    def position(self, label):
        """The syscall position of the last call with this label."""
        return max(position for call, _, position in self.calls if call.startswith(label))

    def test_each_call_failing_from_then_on(self):
        restore = self.position("going back: ioctl TCSETSF")
        block = self.position("going raw: rt_sigprocmask SIG_BLOCK")
        unblock = self.position("going raw: rt_sigprocmask SIG_SETMASK")
        # A retry a few times over, but no loop: a spinning wait makes
        # calls without end.
        most_calls = call_count(self.clean["trace"]) + 10
        table = []
        for label, name, position in self.calls:
            with self.subTest(f"{label}, EIO from then on"):
                result = run(f"{name}:error=EIO:when={position}+")
                table.append(f"{label:45} EIO+  status {result['status']}"
                             f" waited {'yes' if result['waited'] else 'no ':3}"
                             f" settings {'back' if result['settings_back'] else 'LEFT'}"
                             f" calls {call_count(result['trace'])}")
                self.assertIn("(INJECTED)", result["trace"], "the fault was not injected")
                self.assertLessEqual(call_count(result["trace"]), most_calls, "it spins")
                self.assertEqual(result["status"], 0)
                self.assertEqual(result["unread"], 0, "something was left for the shell")
                self.assertEqual(result["shown"], golden("worked_example"),
                                 "the screen is not the report alone")
                # Raw, and every ioctl from before the restore on failing:
                # nothing can put the settings back.
                if not (name == "ioctl" and position <= restore and result["waited"]):
                    self.assertTrue(result["settings_back"], "the terminal was left changed")
                # Blocked, and every later change of the mask failing.
                if result["waited"] and not (name == "rt_sigprocmask" and
                                             block < position <= unblock):
                    self.assertEqual(result["mask"], {int(INHERITED)},
                                     "the signal mask during the wait")
        print("\n" + "\n".join(table), file=sys.stderr)

    def tries(self, label):
        """Where the calls are that try again what the call of this label
        does, when it fails from then on: its own position first, then one
        for each further try."""
        name = label.split(": ")[1].split()[0]
        result = run(f"{name}:error=EIO:when={self.position(label)}+")
        return name, [position for call, _, position in calls_of_the_wait(result["trace"])
                      if call == label or call.startswith(label + " #")]

    def test_a_restore_failing_as_often_as_it_is_tried(self):
        # What puts something back is tried RESTORE_TRIES times: failing
        # one time fewer, then working, it puts it back; failing every
        # time, it leaves it, and the wait ends all the same. Each try's
        # calls of its kind fail (the C library's tcsetattr reads the
        # settings before it sets them).
        for label, put_back in (
                ("going back: ioctl TCSETSF", lambda result: result["settings_back"]),
                ("going raw: rt_sigprocmask SIG_SETMASK",
                 lambda result: result["mask"] == {int(INHERITED)})):
            name, tries = self.tries(label)
            for failures in (RESTORE_TRIES - 1, RESTORE_TRIES):
                with self.subTest(f"{label}, EIO {failures} times"):
                    self.assertGreaterEqual(len(tries), failures, f"tried {len(tries)} times")
                    result = run(f"{name}:error=EIO:when={tries[0]}..{tries[failures - 1]}")
                    self.assertEqual(result["trace"].count("(INJECTED)"),
                                     tries[failures - 1] - tries[0] + 1, "the faults injected")
                    self.assertTrue(result["waited"])
                    self.assertEqual(result["status"], 0)
                    self.assertEqual(result["unread"], 0, "something was left for the shell")
                    self.assertEqual(result["shown"], golden("worked_example"),
                                     "the screen is not the report alone")
                    self.assertEqual(put_back(result), failures < RESTORE_TRIES,
                                     f"put back after {failures} failures"
                                     if put_back(result) else
                                     f"left after {failures} failures")

    def test_a_long_paste_as_the_key_while_every_restore_fails(self):
        # Pasted as the key, more than one read of the key takes: what
        # came with the key is read and dropped, so nothing of it is left
        # for the shell even when the settings, whose putting back would
        # flush it, cannot be put back.
        restore = self.position("going back: ioctl TCSETSF")
        for size in (64, 65, 1000, 10000):
            with self.subTest(f"{size} bytes"):
                result = run(f"ioctl:error=EIO:when={restore}+", key=PASTE[:size])
                self.assertIn("(INJECTED)", result["trace"], "the fault was not injected")
                self.assertTrue(result["waited"])
                self.assertEqual(result["status"], 0)
                self.assertFalse(result["settings_back"], "the settings were put back")
                self.assertEqual(result["unread"], 0, "some of the paste was left for the shell")
                self.assertEqual(result["shown"], golden("worked_example"),
                                 "the screen is not the report alone")


def skip(why):
    """Skipped, but under CI=true, as continuous integration runs, a check
    that cannot run is a failure."""
    if os.environ.get("CI") == "true":
        print(f"{why}: the fault-injection test cannot run, and under CI=true that is a failure",
              file=sys.stderr)
        sys.exit(1)
    print(f"{why}: the fault-injection test is skipped", file=sys.stderr)
    sys.exit(SKIPPED)


def main():
    if STRACE is None:
        skip("strace is not installed")
    probe = subprocess.run([STRACE, "-o", os.devnull, "true"], capture_output=True, check=False)
    if probe.returncode != 0:
        skip(f"strace cannot trace here ({probe.stderr.decode().strip()})")
    run_tests()


if __name__ == "__main__":
    main()
