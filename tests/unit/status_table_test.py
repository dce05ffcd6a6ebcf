#!/usr/bin/env python3
"""The README's table of exit statuses and the manual's list of them
against the program's table of causes: each cause has a row in the README
with its status, each example message there is one cause's, with that
cause's status, and what cramer says for the numbers it is given for, the
causes come in the table's order, and the manual lists the statuses in
that order.

    status_table_test.py CRAMER RUN_PROBE README MANUAL --emulator [EMULATOR...]
"""
import re
import subprocess
import unittest
from pathlib import Path

from harness import ARGS, run_tests

PROBE = [*ARGS.emulator, ARGS.extra[0]]
README = Path(ARGS.extra[1])
MANUAL = Path(ARGS.extra[2])


def cause_table():
    """(status, message pattern) for each cause, and the write error's status."""
    lines = subprocess.run([*PROBE, "causes"], stdout=subprocess.PIPE, check=True,
                           timeout=600).stdout.decode().replace("\r\n", "\n").splitlines()
    rows = [line.split("\t", 1) for line in lines]
    assert rows[-1][0] == "write", rows[-1]
    return [(int(status), message) for status, message in rows[:-1]], int(rows[-1][1])


CAUSES, WRITE_STATUS = cause_table()


def matches(pattern, message):
    """A pattern of the table: "*" for what varies, "|" between forms."""
    return any(re.fullmatch(".*".join(map(re.escape, form.split("*"))), message, re.S)
               for form in pattern.split("|"))


def readme_examples():
    """(status, message) for each example of the README's table, "" for
    the status that writes none."""
    text = README.read_text(encoding="utf-8")
    table = text.split("\n| status | cause |", 1)[1].split("\n\n", 1)[0]
    rows = table.splitlines()[2:]
    examples = []
    status = None
    for row in rows:
        cells = [cell.strip() for cell in row[1:-1].split("|")]
        assert len(cells) == 3, row
        if cells[0]:
            status = int(cells[0])
        messages = re.findall(r"`cramer: ([^`]*)`", cells[2])
        examples += [(status, message) for message in messages or [""]]
    return examples


def readme_runs():
    """(system, status, message) for each example of the README's table
    that names the six numbers it is for in full."""
    text = README.read_text(encoding="utf-8")
    table = text.split("\n| status | cause |", 1)[1].split("\n\n", 1)[0]
    runs = []
    status = None
    for row in table.splitlines()[2:]:
        cells = [cell.strip() for cell in row[1:-1].split("|")]
        status = int(cells[0]) if cells[0] else status
        found = re.search(r"`cramer: ([^`]*)` \(for `([^`]*)`", cells[2])
        if found and "..." not in found[2] and not re.search(r"[A-Z]", found[2]):
            runs.append((found[2], status, found[1]))
    return runs


class ReadmeTable(unittest.TestCase):
    def test_each_example_is_one_cause_with_its_status(self):
        for status, message in readme_examples():
            with self.subTest(message):
                causes = [i for i, (_, pattern) in enumerate(CAUSES) if matches(pattern, message)]
                self.assertEqual(len(causes), 1, f"causes {causes}")
                self.assertEqual(CAUSES[causes[0]][0], status)

    def test_each_cause_has_a_row_in_order(self):
        seen = []
        for _, message in readme_examples():
            for i, (_, pattern) in enumerate(CAUSES):
                if matches(pattern, message) and i not in seen:
                    seen.append(i)
        missing = [pattern for i, (_, pattern) in enumerate(CAUSES) if i not in seen]
        self.assertEqual(missing, [], "causes with no row in the README")
        self.assertEqual(seen, sorted(seen), "the causes in the README's order")


    def test_each_example_is_what_cramer_says(self):
        runs = readme_runs()
        data = "".join(system + "\n" for system, _, _ in runs).encode()
        lines = subprocess.run(PROBE, input=data, stdout=subprocess.PIPE, check=True,
                               timeout=600).stdout.decode().replace("\r\n", "\n").splitlines()
        self.assertEqual(len(lines), len(runs))
        for (system, status, message), line in zip(runs, lines):
            with self.subTest(system):
                given_status, _, _, _, given = line.split("\t", 4)
                self.assertEqual((int(given_status), given), (status, "cramer: " + message))


class ManualList(unittest.TestCase):
    def test_the_statuses_in_the_table_order(self):
        text = MANUAL.read_text(encoding="utf-8")
        section = text.split(".SH EXIT STATUS", 1)[1].split("\n.SH ", 1)[0]
        listed = [int(n) for n in re.findall(r"^\.TP\n\.B (\d+)$", section, re.M)]
        in_order = []
        for status, _ in CAUSES:
            if status not in in_order:
                in_order.append(status)
        self.assertEqual(listed, in_order)
        self.assertIn(f"makes the\nstatus {WRITE_STATUS}.", section)


if __name__ == "__main__":
    run_tests()
