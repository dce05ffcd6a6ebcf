#!/usr/bin/env python3
"""What one whole cramer run costs, beside the floor of any process.

    bench/startup_cost.py CRAMER

Counts the instructions of a whole run (standard input from a file, no
terminal, so no key wait) and of /bin/true with callgrind, side by side in
one run, and prints both and their ratio. Instruction counts repeat from run
to run; wall times on these machines do not.
"""
import os
import re
import subprocess
import sys
import tempfile


def instructions(command, stdin_path):
    with tempfile.TemporaryDirectory() as folder, open(stdin_path, "rb") as stdin:
        result = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={folder}/out", *command],
            stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
            start_new_session=True, check=True)
    return int(re.search(r"refs:\s+([\d,]+)", result.stderr).group(1).replace(",", ""))


def main():
    cramer = os.path.abspath(sys.argv[1])
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as numbers:
        numbers.write("1 1 1 1 -2 0\n")
        numbers.flush()
        floor = instructions(["/bin/true"], numbers.name)
        run = instructions([cramer], numbers.name)
    print(f"/bin/true   {floor:>12,} instructions")
    print(f"cramer      {run:>12,} instructions")
    print(f"ratio       {run / floor:12.2f}")


if __name__ == "__main__":
    main()
