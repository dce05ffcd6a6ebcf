"""What the tests of the real cramer binary share: the golden files and the
worked example's input, the command line that CTest gives each script, and
a pseudo-terminal that becomes the controlling terminal of the program
under test.

Every script is started as

    SCRIPT CRAMER [EXTRA...] --emulator [EMULATOR...]

with the emulator (qemu for a cross build, wine for Windows) empty for a
native build.
"""
import fcntl
import os
import platform
import re
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest
from pathlib import Path

GOLDEN = Path(__file__).resolve().parents[1] / "report" / "golden"
# The worked example, 1 1 1 1 -2 0: its input beside its report.
WORKED_INPUT = (GOLDEN / "worked_example.in").read_bytes()


def golden(name):
    return (GOLDEN / f"{name}.out").read_bytes()


class CommandLine:
    """The binary, any further arguments, and the emulator to run it under."""

    def __init__(self, argv):
        if "--emulator" in argv:
            split = argv.index("--emulator")
            argv, self.emulator = argv[:split], argv[split + 1:]
        else:
            self.emulator = []
        self.binary, *self.extra = argv or [""]
        self.command = [*self.emulator, self.binary]
        # cramer.exe, under wine: CR LF line ends.
        self.windows = self.binary.lower().endswith(".exe")


ARGS = CommandLine(sys.argv[1:])
COMMAND = ARGS.command


def run_tests():
    unittest.main(argv=sys.argv[:1], verbosity=2)


# Seconds; only a guard against a hang, never a measurement: room enough
# for the slowest build (wine, qemu, the sanitizers) on a busy machine.
DEADLINE = 120.0

# Runs in the child: a new session whose controlling terminal is the
# pseudo-terminal, no core files, standard input closed if asked, then
# cramer itself under the same pid.
BECOME_SESSION = r"""
import fcntl, os, resource, sys, termios
os.setsid()
fd = os.open(sys.argv[1], os.O_RDWR | os.O_NOCTTY)
fcntl.ioctl(fd, termios.TIOCSCTTY, 0)
os.close(fd)
resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
if sys.argv[2] == "closed":
    os.close(0)
os.execvp(sys.argv[3], sys.argv[3:])
"""

# Standard input for Terminal.start: none at all, so that the first file
# the program opens (the terminal, for the key wait) is descriptor 0.
CLOSED = "closed"

# The message of a determinant that only the doubles make 0.
ROUNDED_TO_ZERO = ("cramer: the determinant is 0 only after rounding (the numbers typed give one"
                   " that is not 0): the solution shown is not reliable\n")

# CSI sequences, OSC strings (ended by BEL or ESC backslash), and two-byte escapes.
CONTROL_SEQUENCE = re.compile(rb"\x1b\[[0-?]*[ -/]*[@-~]|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)|\x1b.")

# System calls in which a process waits for its terminal to be readable,
# by number for the build machine's processor (/proc/PID/syscall gives
# the number): read, select, pselect6, poll, ppoll.
WAITING_CALLS = {
    "x86_64": {0, 7, 23, 270, 271},
    "aarch64": {63, 72, 73},
}.get(platform.machine(), set())


def state_in(stat):
    """The state letter of a stat file (S sleeping, T stopped, Z ended but
    not yet reaped), or None once it is gone."""
    try:
        return Path(stat).read_text().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return None


def process_state(pid):
    return state_in(f"/proc/{pid}/stat")


def threads(pid):
    """The thread ids of a process; empty once it is gone."""
    try:
        return os.listdir(f"/proc/{pid}/task")
    except OSError:
        return []


def process_ended(pid):
    """Whether the process has ended so that its parent can reap it (it
    may already be reaped). Under qemu-user a program has threads of the
    emulator's: the first thread can be Z while others still run, and the
    parent is told only once the others are gone."""
    others = [thread for thread in threads(pid) if thread != str(pid)]
    return not others and state_in(f"/proc/{pid}/task/{pid}/stat") in ("Z", "X", None)


def off_cpu(pid, thread):
    """Whether the thread is off its processor, in the state it is in: the
    kernel answers /proc/PID/syscall only once the thread has left the
    processor, and says "running" if it does not stay asleep or stopped."""
    try:
        call = Path(f"/proc/{pid}/task/{thread}/syscall").read_text()
    except OSError:
        return False
    return not call.startswith("running")


def process_stopped(pid):
    """Whether the whole process has stopped, every thread of it, and its
    parent has been told: a thread shows T before it tells the parent,
    and the parent is told by the last thread to stop. Under qemu-user the
    first thread can show T while the emulator's others still run; a shell
    that polls for a stopped job (dash's jobs, or its check before a
    prompt) would still find it running."""
    ids = threads(pid)
    return bool(ids) and all(state_in(f"/proc/{pid}/task/{thread}/stat") == "T" and
                             off_cpu(pid, thread) for thread in ids)


def signals_pending(pid):
    """Whether a signal waits to be delivered to the process or to one of
    its threads (a signal that the process ignores never waits)."""
    pending = 0
    try:
        for thread in os.listdir(f"/proc/{pid}/task"):
            for line in Path(f"/proc/{pid}/task/{thread}/status").read_text().splitlines():
                if line.startswith(("SigPnd:", "ShdPnd:")):
                    pending |= int(line.split()[1], 16)
    except OSError:
        return False
    return pending != 0


def blocked_reading(pid):
    """Whether the process sleeps in a call that waits for input: a shell
    at its prompt, or cramer in its key wait. False once it has ended."""
    try:
        call = Path(f"/proc/{pid}/syscall").read_text().split()[0]
    except (OSError, IndexError):
        return False
    return process_state(pid) == "S" and call.isdigit() and int(call) in WAITING_CALLS


def read_calls(pid):
    """How many reads the process has made (read and its kin, each call
    counted when it returns); None once it is gone."""
    try:
        for line in Path(f"/proc/{pid}/io").read_text().splitlines():
            if line.startswith("syscr:"):
                return int(line.split()[1])
    except OSError:
        pass
    return None


def descendant(pid, depth):
    """The process that many generations below pid, following the first
    child at each step; None while there is none yet."""
    for _ in range(depth):
        try:
            children = Path(f"/proc/{pid}/task/{pid}/children").read_text().split()
        except OSError:
            return None
        if not children:
            return None
        pid = int(children[0])
    return pid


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

    def start(self, command, stdin, stdout, stderr=b""):
        """stdin, stdout and stderr: bytes for a file, None for the
        terminal, or subprocess.PIPE for a pipe; stdin may also be CLOSED."""
        tty = os.ttyname(self.slave)
        opened = []
        def stream(value, name, mode):
            if value == CLOSED:
                return subprocess.DEVNULL  # closed in the child
            if value is None:
                return self.slave
            if value == subprocess.PIPE:
                return value
            handle = open(self.file(name, value), mode)
            opened.append(handle)
            return handle
        try:
            self.process = subprocess.Popen(
                [sys.executable, "-c", BECOME_SESSION, tty,
                 CLOSED if stdin == CLOSED else "open", *command],
                stdin=stream(stdin, "stdin", "rb"), stdout=stream(stdout, "stdout", "wb"),
                stderr=stream(stderr, "stderr", "wb"))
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
        """Returns once condition holds. The program may end at any moment,
        also just after condition was looked at: only a condition that does
        not hold once it has ended fails the wait at once."""
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            self.pump()
            if condition():
                return
            if self.process.poll() is not None:
                self.pump()
                if condition():
                    return
                raise AssertionError(f"cramer ended ({self.process.returncode}) before {what}")
            time.sleep(0.01)
        raise AssertionError(f"timed out waiting for {what}; the terminal was last sent "
                             f"{bytes(self.shown[-400:])!r}")

    def is_raw(self):
        """Whether the terminal takes each byte at once: the key wait."""
        return not self.settings()[3] & termios.ICANON

    def wait_until_raw(self):
        self.wait_for(self.is_raw, "the key wait")

    def finish(self):
        end = time.monotonic() + DEADLINE
        while self.process.poll() is None and time.monotonic() < end:
            self.pump()
            time.sleep(0.01)
        status = self.process.wait(timeout=1)
        self.pump()  # what it wrote last
        return status

    def type(self, data):
        """Types data, and returns once the terminal has taken it in: what
        the master side is given is handed to the line discipline later,
        by a kernel worker, but a select on the slave side waits for that
        hand-over. So what was typed is there for the next read, and is
        not still on its way when the next step looks. All of it: a write
        the terminal does not take whole fails the test."""
        written = os.write(self.master, data)
        if written != len(data):
            raise AssertionError(f"the terminal took {written} of {len(data)} bytes typed")
        select.select([self.slave], [], [], 0)

    def settings(self):
        return termios.tcgetattr(self.slave)

    def unread(self):
        """Bytes typed but not read by anyone: what a shell would get next."""
        saved = self.settings()
        raw = list(saved)
        raw[3] &= ~termios.ICANON  # count a partial line too
        termios.tcsetattr(self.slave, termios.TCSANOW, raw)
        select.select([self.slave], [], [], 0)  # anything typed handed over (see type)
        count = struct.unpack("i", fcntl.ioctl(self.slave, termios.FIONREAD, b"\0" * 4))[0]
        termios.tcsetattr(self.slave, termios.TCSANOW, saved)
        return count

    def screen_text(self):
        """What the terminal was sent, without control sequences, spaces or
        line ends: how a screen drawn with cursor movements is matched."""
        text = CONTROL_SEQUENCE.sub(b"", bytes(self.shown))
        return re.sub(rb"[\s\x00-\x1f]", b"", text).decode("utf-8", "replace")
