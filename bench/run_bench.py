#!/usr/bin/env python3
"""Scanning one very long number: a whole cramer run on each shape of
coefficient beside cat reading the same file, cramer's scanner beside the
standard extraction, and the peak memory of a whole cramer run.

    bench/run_bench.py BUILD_DIR [MEGABYTES]

BUILD_DIR holds cramer and bench/scan_bench (build/default after the
default preset). Times are wall-clock and noisy: read the ratios, each the
best of three runs, measured side by side in one run.
"""
import os
import subprocess
import sys
import tempfile
import time

MIB = 1024 * 1024


# Each shape: what comes before, the character repeated to fill the size,
# and what comes after (the rest of the six numbers).
SHAPES = [
    ("1.333... (digits)", b"1.", b"3", b" 1 1 1 1 1\n"),
    ("white space, then 7", b"", b" \n\t ", b"7 1 1 1 1 1\n"),
    ("000...07 (leading zeros)", b"", b"0", b"7 1 1 1 1 1\n"),
    ("1e000...02 (exponent digits)", b"1e", b"0", b"2 1 1 1 1 1\n"),
]


def write_shape(path, head, fill, tail, size):
    block = fill * (MIB // len(fill))
    with open(path, "wb") as out:
        out.write(head)
        left = size
        while left > 0:
            piece = block[:min(left, len(block))]
            out.write(piece)
            left -= len(piece)
        out.write(tail)


def best_of_three(command, stdin_path):
    best = None
    for _ in range(3):
        with open(stdin_path, "rb") as stdin:
            start = time.monotonic()
            subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, start_new_session=True, check=False)
            elapsed = time.monotonic() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def shape_table(cramer, launcher, folder, megabytes):
    print(f"a whole cramer run against cat, one coefficient of {megabytes} MB:")
    print(f"  {'shape of the coefficient':30} {'cramer':>9} {'cat':>9} {'ratio':>6} {'peak':>9}")
    path = os.path.join(folder, "shape.txt")
    for name, head, fill, tail in SHAPES:
        write_shape(path, head, fill, tail, megabytes * 1000 * 1000)
        ours = best_of_three([cramer], path)
        cat = best_of_three(["cat"], path)
        kib, _ = peak_kib(launcher, [cramer], path)
        print(f"  {name:30} {ours:8.3f}s {cat:8.3f}s {ours / cat:6.2f} {kib:6d} KiB")
    os.unlink(path)


def write_number(path, digits):
    """'0.' and then the digits 1234567890 over and over: a valid number."""
    write_shape(path, b"0.", b"1234567890", b" 1 1 1 1 1\n", digits)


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
        shape_table(cramer, launcher, folder, megabytes)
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
