#!/usr/bin/env python3
"""Every number that a hint offers, typed in its place, is read with no
slip, and means what Python's fractions make of the reading the hint names;
and the README's table of hints is what the program writes, row by row.

    slip_hint_read_back_test.py CRAMER HINT_PROBE README --emulator [EMULATOR...]

The messages come from hint_probe, which reads each line of its input as
cramer reads standard input and writes the status and message cramer would
give: thousands of systems in one process, also under qemu or wine. A few
are run through the real binary too, to show that the probe says the same.
"""
import random
import re
import subprocess
import unittest
from fractions import Fraction
from pathlib import Path

from harness import ARGS, COMMAND, run_tests

PROBE = [*ARGS.emulator, ARGS.extra[0]]
README = Path(ARGS.extra[1])
NAMES = ("A", "K", "Y1", "B", "Q", "Y2")

# Characters that stand for ASCII in a number, with the name a hint gives
# them; the meaning of a Unicode space is " ", of an invisible one "".
MINUS = [("\u2212", "a typographic minus sign"), ("\u2013", "an en dash"), ("\u2010", "a hyphen"),
         ("\uff0d", "a full-width hyphen-minus"), ("\ufe63", "a small hyphen-minus")]
PLUS = [("\uff0b", "a full-width plus sign")]
POINT = [("\uff0e", "a full-width full stop"), ("\u066b", "an Arabic decimal separator")]
DIGITS = [(0xFF10, "a full-width digit"), (0x0966, "a Devanagari digit"),
          (0x0660, "an Arabic-Indic digit"), (0x09E6, "a Bengali digit"), (0x0E50, "a Thai digit")]
SPACES = [("\u00a0", "a no-break space"), ("\u2009", "a thin space"),
          ("\u202f", "a narrow no-break space"), ("\u3000", "an ideographic space"),
          ("\u2007", "a figure space")]
INVISIBLE = [("\u200b", "a zero-width space"), ("\u00ad", "a soft hyphen"),
             ("\ufeff", "a byte-order mark"), ("\u2060", "a word joiner"),
             ("\u200e", "a left-to-right mark")]
SLASHES = ["/", "\u2044", "\u2215", "\u00f7"]
TIMES = ["\u00d7", "*", "x", "\u00b7"]
SUPERSCRIPT = dict(zip("0123456789-+", "\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078"
                                         "\u2079\u207b\u207a"))
VULGAR = {"\u00bd": Fraction(1, 2), "\u2153": Fraction(1, 3), "\u00bc": Fraction(1, 4),
          "\u00be": Fraction(3, 4), "\u215b": Fraction(1, 8), "\u2189": Fraction(0),
          "\u2154": Fraction(2, 3)}


class Token:
    """What was typed, character by character, with what each stands for."""

    def __init__(self, pairs, kind):
        self.pairs = pairs  # (typed, meaning)
        self.kind = kind

    @property
    def text(self):
        return "".join(typed for typed, _ in self.pairs)

    @property
    def meaning(self):
        return "".join(meaning for _, meaning in self.pairs)

    def names(self):
        """The name of each look-alike in it, as a hint names it."""
        return {name for typed, _ in self.pairs for c, name in self.NAMED.get(typed, [])}

    NAMED = {}


for table in (MINUS, PLUS, POINT, SPACES, INVISIBLE):
    for char, name in table:
        Token.NAMED[char] = [(char, name)]
for first, name in DIGITS:
    for d in range(10):
        Token.NAMED[chr(first + d)] = [(chr(first + d), name)]


def plain(rng, exponent=None, sign=True):
    text = rng.choice(["", "-", "+"] if sign else [""]) if rng.random() < 0.4 else ""
    text += str(rng.choice([0, 1, 2, 5, 12, 99, 123, 1000, 31416, rng.randrange(10 ** 6)]))
    if rng.random() < 0.3:
        text += "." + str(rng.randrange(1000)).rjust(rng.choice([1, 2, 3]), "0")
    if exponent is not None:
        text += rng.choice("eE") + str(exponent)
    elif rng.random() < 0.15:
        text += "e" + rng.choice(["", "-", "+"]) + str(rng.randrange(12))
    return text


def far(rng):
    """An exponent past a double's range as often as not."""
    return rng.choice([300, 307, 308, 309, 350, 400, 999, -300, -307, -308, -309, -324, -400])


def grouped(rng, sep, indian=False):
    first = str(rng.randrange(1, 100 if indian else 1000))
    groups = [str(rng.randrange(100)).rjust(2, "0") for _ in range(rng.randrange(1, 3))] if indian \
        else []
    groups += [str(rng.randrange(1000)).rjust(3, "0") for _ in range(rng.randrange(1, 3))]
    return rng.choice(["", "-"]) + sep.join([first, *groups])


def skeleton(rng, kind):
    """The ASCII that a token stands for; " " marks a Unicode space."""
    if kind == "list":
        return ",".join(plain(rng) for _ in range(rng.randrange(2, 7))) + rng.choice(["", "", ","])
    if kind == "grouping":
        shape = rng.randrange(8)
        if shape == 0:
            return grouped(rng, ",") + rng.choice(["", ".5", ".25"])
        if shape == 1:
            return grouped(rng, ",", indian=True) + rng.choice(["", ".50"])
        if shape == 2:
            return grouped(rng, ".") + rng.choice(["", ",5", ",75"])
        if shape == 3:
            return grouped(rng, " ") + rng.choice(["", ",5", ".5", ",67"])
        if shape == 4:  # ISO: the digits after the point grouped too
            return plain(rng, sign=False).split("e")[0].split(".")[0] + ".141 592" + \
                rng.choice(["", " 65", " 653"])
        if shape == 5:  # a decimal comma
            return rng.choice(["", "-"]) + str(rng.randrange(100)) + "," + \
                str(rng.randrange(1, 100)) + rng.choice(["", "e3", "e-2"])
        if shape == 6:
            return str(rng.randrange(1, 10)) + " " + str(rng.randrange(10))
        # "#": the Arabic thousands separator, U+066C, in Arabic-Indic digits
        return rng.choice(["1,000", "-12,345", "1#000", "12#345#678"])
    if kind == "letters":
        number = plain(rng)
        return number + rng.choice(["x", "X", "*x", "y", "*Y", "pi", "k", "M", "%", "abc", "xy",
                                    "m", "G"]) if rng.random() < 0.9 else "0x" + \
            rng.choice(["ff", "A", "10", "1F"])
    if kind == "fraction":
        shape = rng.randrange(4)
        if shape == 0:
            return plain(rng) + "/" + plain(rng)
        if shape == 1:
            return rng.choice(["", "-", "+", "2", "-3", "-0", "12"]) + rng.choice(list(VULGAR))
        if shape == 2:
            return plain(rng) + "/" + plain(rng, exponent=far(rng))
        return plain(rng) + "/" + plain(rng) + "/" + plain(rng)
    if kind == "power":
        mantissa = rng.choice(["", "-", "1", "2.5", "-1.5", "7"])
        exponent = rng.choice(["3", "-4", "+2", "12", "999", "-400", "308", "-308", "0"])
        return (mantissa + ("*" if mantissa not in ("", "-") else "") + "10^" + exponent)
    if kind == "range":
        shape = rng.randrange(4)
        if shape == 0:
            return plain(rng, exponent=far(rng))
        if shape == 1:
            return str(rng.randrange(1, 10)) + "," + str(rng.randrange(1, 10)) + "e" + str(far(rng))
        if shape == 2:
            return ",".join([plain(rng), plain(rng, exponent=far(rng))])
        return (str(rng.randrange(1, 5)) + "x+" + str(rng.randrange(1, 5)) + "y=" +
                plain(rng, exponent=far(rng)))
    raise ValueError(kind)


KINDS = ["list", "grouping", "letters", "fraction", "power", "range"]


def dress(rng, text, kind):
    """The token typed: look-alikes for some of its characters, Unicode
    spaces, and now and then a character that cannot be seen."""
    script = rng.choice(DIGITS) if rng.random() < 0.3 else None
    script = DIGITS[2] if "#" in text else script
    minus = rng.choice(MINUS) if rng.random() < 0.4 else None
    point = rng.choice(POINT) if rng.random() < 0.15 else None
    space = rng.choice(SPACES)
    pairs = []
    in_power = None
    for i, c in enumerate(text):
        if c == "^" and kind == "power" and rng.random() < 0.4:
            in_power = "^"  # the exponent in superscripts, "^" the meaning of the first
            continue
        if in_power is not None:
            pairs.append((SUPERSCRIPT[c], in_power + c))
            in_power = ""
            continue
        if c == " ":
            pairs.append((space[0], " "))
        elif c == "#":
            pairs.append(("\u066c", ","))
        elif c.isdigit() and script and (kind != "letters" or i < len(text) - 3):
            pairs.append((chr(script[0] + int(c)), c))
        elif c == "-" and minus:
            pairs.append((minus[0], "-"))
        elif c == "." and point:
            pairs.append((point[0], "."))
        elif c == "/":
            pairs.append((rng.choice(SLASHES), "/"))
        elif c == "*" and kind == "power":
            pairs.append((rng.choice(TIMES), "*"))
        else:
            pairs.append((c, c))
    if rng.random() < 0.2:
        pairs.insert(rng.randrange(len(pairs) + 1), (rng.choice(INVISIBLE)[0], ""))
    return Token(pairs, kind)


def tokens(seed, count):
    rng = random.Random(seed)
    made = []
    while len(made) < count:
        kind = KINDS[len(made) % len(KINDS)]
        token = dress(rng, skeleton(rng, kind), kind)
        if " " not in token.text and "\n" not in token.text:  # ASCII white space ends it
            made.append(token)
    return made


def probe(lines):
    """The status, the index of the number a status-1 message names, and the
    message, for each system."""
    data = "".join(line + "\n" for line in lines).encode()
    result = subprocess.run(PROBE, input=data, stdout=subprocess.PIPE, check=True, timeout=600)
    rows = result.stdout.decode().replace("\r\n", "\n").split("\n")[:-1]
    assert len(rows) == len(lines), (len(rows), len(lines))
    return [(int(s), int(p), m) for s, p, m in (row.split("\t", 2) for row in rows)]


def system(place, typed):
    numbers = ["1"] * 6
    numbers[place] = typed
    return " ".join(numbers)


def hint_of(message):
    """The hint: what the message says after the quote, before "; the report took"."""
    message = message.split("; the report took")[0]
    for after in (", which is not part of a number: ", " is not a number: "):
        if after in message:
            return message.split(after, 1)[1]
    return ""


NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"
NUMBERS = rf"{NUMBER}(?: {NUMBER})*"


def exponent_of(x):
    """The power of ten of the first digit of x > 0."""
    e = len(str(x.numerator)) - len(str(x.denominator))
    while Fraction(10) ** e > x:
        e -= 1
    while Fraction(10) ** (e + 1) <= x:
        e += 1
    return e


def six_digits(value):
    """A test of a text: whether it is value rounded to six significant
    digits (either neighbour when value lies halfway)."""
    def check(text):
        typed = Fraction(text)
        if typed == 0 or value == 0:
            return typed == value
        step = Fraction(10) ** (exponent_of(abs(typed)) - 5)
        return (typed / step).denominator == 1 and abs(typed - value) <= step / 2
    return check


def fraction_value(meaning):
    for char, part in VULGAR.items():
        if char in meaning:
            whole = meaning.split(char)[0]
            negative = whole.startswith("-")
            magnitude = Fraction(whole.lstrip("+-") or 0) + part
            return -magnitude if negative else magnitude
    top, bottom = meaning.split("/")
    return Fraction(top) / Fraction(bottom)


def power_value(meaning):
    before, exponent = meaning.split("10^")
    mantissa = Fraction(before.rstrip("*x") or 1) if before not in ("-", "+") else \
        Fraction(before + "1")
    return mantissa * Fraction(10) ** int(exponent)


def equation_values(meaning):
    terms, right = meaning.split("=")
    found = dict((u, c) for c, u in re.findall(r"([-+]?[\d.]*)([xy])", terms))
    value = lambda c: Fraction(c + "1" if c in ("", "-", "+") else c)
    return [value(found.get("x", "0")), value(found.get("y", "0")), Fraction(right)]


def fractions_of(parts):
    return [Fraction(p) for p in parts]


# What each reading means, from what the characters typed stand for.
CONDITIONS = {
    ' if "," groups the digits': lambda m: [Fraction(m.replace(",", ""))],
    " if the commas group the digits": lambda m: [Fraction(m.replace(",", ""))],
    " if it is the decimal point": lambda m: [Fraction(m.replace(",", "."))],
    " if they separate numbers": lambda m: fractions_of(m.split(",")),
    " if the points group the digits": lambda m: [Fraction(m.replace(".", ""))],
    ' if "." groups the digits and "," is the decimal point':
        lambda m: [Fraction(m.replace(".", "").replace(",", "."))],
    ' if "," separates two numbers': lambda m: fractions_of(m.split(",")),
    " if the space groups the digits": lambda m: [Fraction(m.replace(" ", ""))],
    ' if the space groups the digits and "," is the decimal point':
        lambda m: [Fraction(m.replace(" ", "").replace(",", "."))],
    " if it separates two numbers": lambda m: fractions_of(m.split(" ")),
    " if the spaces separate numbers": lambda m: fractions_of(m.split(" ")),
}
LEADS = {
    'the decimal point is ".": type ': lambda m: [Fraction(m.replace(",", "."))],
    "digits are not grouped here: type ": lambda m: [Fraction(m.replace(",", ""))],
    "separate the numbers with spaces, not commas: type ": lambda m: fractions_of(m.split(",")),
    "type a fraction as a decimal: ": lambda m: [fraction_value(m)],
    'type a power of ten with "e": ': lambda m: [power_value(m)],
    "type only its numbers: ": equation_values,
    "type the number alone: ": lambda m: [Fraction(re.match(NUMBER, m).group(0))],
}


def offers(hint, meaning):
    """Each number offered, with what the reading it names means (a value,
    or a test of one for a value said to be "about")."""
    found = []
    if ", about " in hint and hint.startswith("type a fraction as a decimal"):
        text = re.fullmatch(rf".*?type a fraction as a decimal, about ({NUMBER})", hint).group(1)
        return [(text, [six_digits(fraction_value(meaning))])]
    tail = re.sub(r'^.*?(: |^)(?=type |the decimal point|digits are not|separate the)', "", hint,
                  count=1)
    for lead, reading in LEADS.items():
        if tail.startswith(lead) and re.fullmatch(NUMBERS, tail[len(lead):]):
            return [(tail[len(lead):], reading(meaning))]
    condition = "|".join(re.escape(c) for c in sorted(CONDITIONS, key=len, reverse=True))
    match = re.fullmatch(rf"type ({NUMBERS})({condition})?(?:, or ({NUMBERS})({condition}))?",
                         tail)
    if not match:
        assert not re.search(r"type [-+.\d]", tail), f"an offer not understood: {hint}"
        return found
    first, condition, second, other = match.groups()
    if not condition and not second:
        return [(first, [Fraction(meaning)])]
    found.append((first, CONDITIONS[condition](meaning)))
    if second:
        found.append((second, CONDITIONS[other](meaning)))
    return found


def means(text, expected):
    typed = text.split(" ")
    if len(typed) != len(expected):
        return False
    return all(e(t) if callable(e) else Fraction(t) == e for t, e in zip(typed, expected))


INSTRUCTIONS = ('type "-"', 'type "+"', 'type "."', "type the digits 0 to 9",
                "type an ordinary space", "type the number again without", ", or leave out the")


class OffersReadBack(unittest.TestCase):
    """Seeded slip-like tokens in each of the six places."""

    COUNT = 2400  # tokens, each typed in every place

    def test_every_offer_typed_in_place(self):
        made = tokens(46, self.COUNT)
        cases = [(place, token) for token in made for place in range(6)
                 if not (place == 0 and token.text.startswith("\ufeff"))]
        results = probe([system(place, token.text) for place, token in cases])
        followed = []  # (what to type in place, the case and its hint)
        offered = 0
        for (place, token), (status, _, message) in zip(cases, results):
            hint = hint_of(message)
            where = f"{token.text!r} at {NAMES[place]}: {message}"
            if status != 1:  # no slip: "0e400" is 0
                self.assertEqual(message.startswith("cramer: cannot read"), False, where)
                continue
            self.assertNotRegex(hint, r"(^| )-[0.]+(e[-+]?\d+)?( |$|,)", where)  # no -0
            for name in token.names() if '"...' not in message else ():  # a cut quote: its own
                self.assertTrue(name in hint or "other characters" in hint, where)
            for text, expected in offers(hint, token.meaning):
                offered += 1
                self.assertTrue(means(text, expected), f"{where}\n  offers {text}, meant {expected}")
                followed.append((system(place, text), where))
            if any(words in hint for words in INSTRUCTIONS) and not hint.endswith("\"e+\"") \
                    and "leave out" not in hint:
                fixed = token.meaning.strip()
                followed.append((system(place, fixed), where + " (followed)"))
            if "leave out the" in hint:
                followed.append((system(place, re.sub(r"[eE][-+]?$", "", token.meaning)), where))
        self.assertGreater(offered, self.COUNT)  # most kinds offer a number
        for (line, where), (status, _, message) in zip(followed, probe([l for l, _ in followed])):
            self.assertNotEqual(status, 1, f"{where}\n  typed {line!r}: {message}")

    def test_the_probe_says_what_cramer_says(self):
        for token in tokens(47, 12):
            line = system(2, token.text)
            with self.subTest(token.text):
                run = subprocess.run(COMMAND, input=(line + "\n").encode(), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, start_new_session=True, timeout=60)
                status, _, message = probe([line])[0]
                self.assertEqual((run.returncode, run.stderr.decode().rstrip("\r\n")),
                                 (status, message))


def readme_rows():
    """The README's table of hints: each example typed, and the hint."""
    text = README.read_text(encoding="utf-8")
    table = text.split("| typed | the message goes on |")[1].split("\n\n")[0]
    for row in table.strip().split("\n")[1:]:
        typed, said = row.strip("|").split(" | ")
        said = said.strip()
        hint = "" if said == "nothing more" else re.fullmatch(r"`(.*)`", said).group(1)
        for example in re.findall(r"`([^`]*)`", typed):
            yield example, hint


class ReadmeTable(unittest.TestCase):
    def test_every_row(self):
        rows = list(readme_rows())
        self.assertGreater(len(rows), 20)
        results = probe([f"{typed} 5" for typed, _ in rows])
        for (typed, hint), (status, _, message) in zip(rows, results):
            with self.subTest(typed):
                self.assertEqual((status, hint_of(message)), (1, hint), message)


if __name__ == "__main__":
    run_tests()
