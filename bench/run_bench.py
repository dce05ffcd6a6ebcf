#!/usr/bin/env python3
"""Scanning one very long number: cramer's scanner beside the standard
extraction in one run, and the peak memory of a whole cramer run.

    bench/run_bench.py BUILD_DIR [MEGABYTES]

BUILD_DIR holds cramer and bench/scan_bench (build/default after the
default preset). Times are wall-clock and noisy: read the ratio.
"""
import os
import subprocess
import sys
import tempfile
import time

MIB = 1024 * 1024


def write_number(path, digits):
    """'0.' and then the digits 1234567890 over and over: a valid number."""
    block = b"1234567890" * (MIB // 10 + 1)
    with open(path, "wb") as out:
        out.write(b"0.")
        left = digits
        while left > 0:
            out.write(block[:min(left, len(block))])
            left -= min(left, len(block))
        out.write(b" 1 1 1 1 1\n")


def peak_kib(launcher, command, stdin_path):
    """The command's peak resident memory, measured by bench/peak_memory."""
    line = subprocess.run([launcher, stdin_path, *command], capture_output=True, text=True,
                          check=True).stdout.split()
    return int(line[0]), int(line[1])


def main():
    build = sys.argv[1]
    megabytes = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    bench = os.path.join(build, "bench", "scan_bench")
    cramer = os.path.join(build, "cramer")
    launcher = os.path.join(build, "bench", "peak_memory")
    with tempfile.TemporaryDirectory() as folder:
        number = os.path.join(folder, "number.txt")
        write_number(number, megabytes * 1000 * 1000)
        print(f"one number of {megabytes} MB:")
        times = {}
        for mode in ("cramer", "standard"):
            with open(number, "rb") as stdin:
                start = time.monotonic()
                line = subprocess.run([bench, mode], stdin=stdin, capture_output=True,
                                      text=True, check=True).stdout
                times[mode] = time.monotonic() - start
            kib, _ = peak_kib(launcher, [bench, mode], number)
            print(f"  {line.rstrip()}  peak {kib} KiB")
        print(f"  cramer's scanner is {times['standard'] / times['cramer']:.1f} times as fast")

        huge = os.path.join(folder, "huge.txt")
        write_number(huge, 1024 * MIB)
        kib, status = peak_kib(launcher, [cramer], huge)
        print(f"whole cramer run on a 1 GiB number: peak {kib} KiB ({kib / 1024:.1f} MiB), "
              f"exit status {status}")
        small = os.path.join(folder, "small.txt")
        write_number(small, 1)
        kib, status = peak_kib(launcher, [cramer], small)
        print(f"whole cramer run on a short number:  peak {kib} KiB ({kib / 1024:.1f} MiB)")
        kib, status = peak_kib(launcher, ["/bin/true"], small)
        print(f"/bin/true, for comparison:           peak {kib} KiB ({kib / 1024:.1f} MiB)")


if __name__ == "__main__":
    main()
