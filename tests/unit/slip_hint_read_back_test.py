#!/usr/bin/env python3
"""Every number that a hint offers, typed in its place, is read with no
slip, and means what Python's fractions make of the reading the hint names;
every word of a hint, followed as it says, gives a number with no slip;
what a hint says of a double's range is true of the reading it names;
and the README's table of hints is what the program writes, row by row.

    slip_hint_read_back_test.py CRAMER RUN_PROBE README --emulator [EMULATOR...]

The messages come from run_probe, which takes each line of its input
through the steps cramer takes on standard input and writes the status and
message cramer gives: thousands of systems in one process, also under qemu
or wine. A few are run through the real binary too, to show that the probe
says the same.
"""
import random
import re
import subprocess
import unicodedata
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
# Invisible characters that share a name: each must be named by its code point.
SAME_NAME = [("\u2066\u2067\u2068\u2069", "a bidirectional isolate"),
             ("\u202a\u202b\u202c\u202d\u202e", "a bidirectional formatting character"),
             ("".join(map(chr, range(0xFE00, 0xFE10))), "a variation selector"),
             ("\u2061\u2062\u2063\u2064", "an invisible operator")]
SLASHES = ["/", "\u2044", "\u2215", "\u00f7"]
TIMES = ["\u00d7", "*", "x", "\u00b7"]
SUPERSCRIPT = dict(zip("0123456789-+", "\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078"
                                         "\u2079\u207b\u207a"))
VULGAR = {"\u00bd": Fraction(1, 2), "\u2153": Fraction(1, 3), "\u00bc": Fraction(1, 4),
          "\u00be": Fraction(3, 4), "\u215b": Fraction(1, 8), "\u2189": Fraction(0),
          "\u2154": Fraction(2, 3)}


class Token:
    """What was typed, character by character, with what each stands for;
    where the kind has more than one likely reading, each of them (a list
    of the values it gives); for a sign alone, what follows it."""

    def __init__(self, pairs, kind, readings=None, after=None):
        self.pairs = pairs  # (typed, meaning)
        self.kind = kind
        self.readings = readings
        self.after = after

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
for chars, name in SAME_NAME:
    for char in chars:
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
        shape = rng.randrange(5)
        if shape == 4:  # near either end of a double's range: its six digits may not be
            return rng.choice([f"2.22507{rng.randrange(10 ** 4):04d}e-308/1",
                               f"1/4.49423{rng.randrange(10 ** 4):04d}e307",
                               f"17976{rng.randrange(900, 1000)}{rng.randrange(10)}/1e-301",
                               f"-1/5.56268{rng.randrange(10 ** 3):03d}e-309"])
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


KINDS = ["list", "grouping", "letters", "fraction", "power", "range", "invisible", "readings",
         "sign"]
# For a sign alone, what the next number may be; at Y2 nothing follows.
AFTER_SIGN = ["5", ".5", "12.5e3", "0", "-1", "+2", "x", "5,5", "1e400", "-", ".", "5x"]


def readings_token(rng):
    """Digits that read two ways, near either end of a double's range as
    often as not: the skeleton, and the values of each reading."""
    sign = rng.choice(["", "-"])
    first, group = str(rng.randrange(1, 1000)), str(rng.randrange(1000)).rjust(3, "0")
    exponent = rng.choice([-312, -310, -309, -308, -306, -300, 0, 300, 304, 305, 306, 307, 309])
    e = f"e{exponent}"
    shape = rng.randrange(3)
    if shape == 0:  # "1,000e306": grouped, or a decimal comma
        return (f"{sign}{first},{group}{e}",
                [[Fraction(f"{sign}{first}{group}{e}")], [Fraction(f"{sign}{first}.{group}{e}")]])
    if shape == 1:  # "1 000e306" with a Unicode space: grouped, or two numbers
        return (f"{sign}{first} {group}{e}",
                [[Fraction(f"{sign}{first}{group}{e}")], [Fraction(sign + first), Fraction(group + e)]])
    last = str(rng.randrange(1, 10))  # "1.000,5e306": grouped by points, or two numbers
    return (f"{sign}{first}.{group},{last}{e}",
            [[Fraction(f"{sign}{first}{group}.{last}{e}")],
             [Fraction(f"{sign}{first}.{group}"), Fraction(last + e)]])


def invisible_token(rng):
    """Invisible characters of one name, one to three of them, in a number,
    now and then with a look-alike minus or a Unicode space; a space between
    a digit and three digits may group them as well as separate them."""
    chars, _ = rng.choice(SAME_NAME)
    picked = rng.sample(chars, rng.choice([1, 2, 2, 3]))
    minus = rng.choice(MINUS) if rng.random() < 0.4 else None
    space = rng.choice(SPACES) if rng.random() < 0.5 else None
    whole = str(rng.randrange(1, 1000))
    pairs = [(minus[0], "-")] if minus else [("-", "-")] if rng.random() < 0.2 else []
    pairs += [(c, c) for c in whole]
    readings = None
    if space:
        rest = str(rng.randrange(1000)).rjust(rng.choice([1, 3]), "0")
        pairs += [(space[0], " ")] + [(c, c) for c in rest]
        sign = "-" if pairs[0][1] == "-" else ""
        if len(rest) == 3:
            readings = [[Fraction(sign + whole + rest)], [Fraction(sign + whole), Fraction(rest)]]
    elif rng.random() < 0.5:
        pairs += [(".", ".")] + [(c, c) for c in str(rng.randrange(100))]
    for char in picked:
        pairs.insert(rng.randrange(len(pairs) + 1), (char, ""))
    return Token(pairs, "invisible", readings)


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
        if kind == "invisible":
            token = invisible_token(rng)
        elif kind == "readings":
            text, readings = readings_token(rng)
            token = dress(rng, text, kind)
            token.readings = readings
        elif kind == "sign":
            sign = rng.choice(["-", "+", "-", "\u2212", "\u2013", "\uff0b"])
            meaning = "+" if sign in "+\uff0b" else "-"
            token = Token([(sign, meaning)], kind, after=rng.choice(AFTER_SIGN))
        else:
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
    return [(int(s), int(p), m) for s, p, _, _, m in (row.split("\t", 4) for row in rows)]


def system(place, typed, after=None):
    """Six numbers, typed at place and 1 elsewhere (after: the next one)."""
    numbers = ["1"] * 6
    numbers[place] = typed
    if after is not None and place < 5:
        numbers[place + 1] = after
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


# The characters that the conditions of readings speak of, and what each
# stands for in what was typed.
SUBJECTS = {'"."': ".", '","': ",", "the commas": ",", "the points": ".", "the spaces": " ",
            "the space": " "}


def reading_value(condition, subject, meaning):
    """The values of the reading that a condition names ('"," groups the
    digits', "the spaces separate numbers", ...); "it" and "they" stand for
    the subject of the hint's first condition."""
    for pronoun in ("it ", "they "):
        if condition.startswith(pronoun):
            condition = subject + " " + condition[len(pronoun):]
    who = [w for w in sorted(SUBJECTS, key=len, reverse=True) if condition.startswith(w + " ")]
    assert who, f"a reading not understood: {condition}"
    sep, said = SUBJECTS[who[0]], condition[len(who[0]) + 1:]
    comma = ' and "," is the decimal point'
    if said in ("groups the digits", "group the digits"):
        return [Fraction(meaning.replace(sep, ""))]
    if said in ("groups the digits" + comma, "group the digits" + comma):
        return [Fraction(meaning.replace(sep, "").replace(",", "."))]
    if said == "is the decimal point":
        return [Fraction(meaning.replace(sep, "."))]
    if said in ("separates two numbers", "separate numbers"):
        return fractions_of(meaning.split(sep))
    raise AssertionError(f"a reading not understood: {condition}")


RANGE = r"(the number is|one of the numbers is) too (large|small) for a double"


def readings_said(tail):
    """The readings a hint names, in its order: (the numbers offered, or None
    where it says that the reading is out of range; the condition; the
    claim, (side, several), or None). None for a hint of another form."""
    said = []
    for clause in tail.split("; "):
        beyond = re.fullmatch(rf"if (.+?), {RANGE}", clause)
        if beyond:
            said.append((None, beyond.group(1), (beyond.group(3), beyond.group(2) != "the number is")))
            continue
        if not clause.startswith("type "):
            return None
        for part in clause[len("type "):].split(", or "):
            offered = re.fullmatch(rf"({NUMBERS}) if (.+)", part)
            if not offered:
                return None
            said.append((offered.group(1), offered.group(2), None))
    return said


LEADS = {
    'the decimal point is ".": type ': lambda m: [Fraction(m.replace(",", "."))],
    "digits are not grouped here: type ": lambda m: [Fraction(m.replace(",", ""))],
    "separate the numbers with spaces, not commas: type ": lambda m: fractions_of(m.split(",")),
    "type a fraction as a decimal: ": lambda m: [fraction_value(m)],
    'type a power of ten with "e": ': lambda m: [power_value(m)],
    "type only its numbers: ": equation_values,
    "type the number alone: ": lambda m: [Fraction(re.match(NUMBER, m).group(0))],
}
# The words before ", but" and a claim on range, and the reading they name.
RANGE_LEADS = {
    "type a fraction as a decimal": lambda m: [fraction_value(m)],
    'type a power of ten with "e"': lambda m: [power_value(m)],
    'the decimal point is "."': lambda m: [Fraction(m.replace(",", "."))],
    "digits are not grouped here": lambda m: [Fraction(m.replace(",", ""))],
    "separate the numbers with spaces, not commas": lambda m: fractions_of(m.split(",")),
    "type only its numbers": equation_values,
}
LARGEST = Fraction(2) ** 1024 - Fraction(2) ** 970  # a decimal from here on rounds to infinity
SMALLEST = Fraction(2) ** -1022  # the smallest normal double


def outside(value, side):
    return abs(value) >= LARGEST if side == "large" else value != 0 and abs(value) < SMALLEST


def fits(values):
    return not any(outside(v, "large") or outside(v, "small") for v in values)


def said_of(hint, token):
    """What a hint says: each number offered, with what the reading it names
    means (a value, or a test of one for a value said to be "about"); and
    each claim on range, with the readings it is made of: (readings, side,
    several)."""
    meaning = token.meaning
    claims = []
    lead = "|".join(re.escape(words) for words in RANGE_LEADS)
    flat = re.search(rf"(?:^|: )(?:({lead}), but )?{RANGE}$", hint)
    if flat:
        words, several, side = flat.groups()
        if words:
            claims.append(([RANGE_LEADS[words](meaning)], side, several != "the number is"))
        elif token.readings:
            claims.append((token.readings, side, several != "the number is"))
        elif re.fullmatch(NUMBER, meaning):
            claims.append(([[Fraction(meaning)]], side, False))
    if ", about " in hint and hint.startswith("type a fraction as a decimal"):
        text = re.fullmatch(rf".*?type a fraction as a decimal, about ({NUMBER})", hint).group(1)
        value = fraction_value(meaning)
        assert fits([value]), f"a value offered that a double cannot hold: {hint}"
        return [(text, [six_digits(value)])], claims
    tail = re.sub(r'^.*?(: |^)(?=type |if |the decimal point|digits are not|separate the)', "",
                  hint, count=1)
    for words, reading in LEADS.items():
        if tail.startswith(words) and re.fullmatch(NUMBERS, tail[len(words):]):
            return [(tail[len(words):], reading(meaning))], claims
    single = re.fullmatch(rf"type ({NUMBERS})", tail)
    if single:
        return [(single.group(1), [Fraction(meaning)])], claims
    readings = readings_said(tail)
    if readings is None:
        assert not re.search(r"type [-+.\d]", tail), f"an offer not understood: {hint}"
        return [], claims
    subject = [w for w in sorted(SUBJECTS, key=len, reverse=True)
               if readings[0][1].startswith(w + " ")][0]
    found = []
    for numbers, condition, claim in readings:
        values = reading_value(condition, subject, meaning)
        if numbers is None:
            claims.append(([values], claim[0], claim[1]))
        else:
            found.append((numbers, values))
    return found, claims


def claim_holds(readings, side, several):
    """A claim that the number (several: one of the numbers) is out of range
    on side: true of each reading it is made of."""
    for values in readings:
        if several and not any(outside(v, side) for v in values):
            return False
        if not several and not (len(values) == 1 and outside(values[0], side)):
            return False
    return True


def means(text, expected):
    typed = text.split(" ")
    if len(typed) != len(expected):
        return False
    return all(e(t) if callable(e) else Fraction(t) == e for t, e in zip(typed, expected))


MINUS_CHARS = {c for c, _ in MINUS}
PLUS_CHARS = {c for c, _ in PLUS}
POINT_CHARS = {c for c, _ in POINT}
SPACE_CHARS = {c for c, _ in SPACES}


def follow(token, hint):
    """What typing as the hint's words say gives, taken literally from what
    was typed: each named minus, plus and point as ASCII, digits 0 to 9, an
    ordinary space, and without the invisible characters it says ("it" and
    "them": those named). None where the hint has no such words."""
    words = hint.rsplit(": ", 1)[-1]
    if not re.match(r'type (?:"[-+.]"(?! joined)|the digits 0 to 9|an ordinary space|'
                    r"the number again without)", words):
        return None
    listed = re.findall(r"U\+([0-9A-F]{4,6})", words.split("without ", 1)[-1]) \
        if "without " in words else []
    if words.endswith(("without it", "without them")):
        phrases = re.findall(r"there (?:is|are) (U\+[0-9A-F]+(?:(?:, | and )U\+[0-9A-F]+)*)", hint)
        listed = [c for phrase in phrases for c in re.findall(r"U\+([0-9A-F]+)", phrase)]
    left_out = {chr(int(c, 16)) for c in listed}
    typed = []
    for char, _ in token.pairs:
        if char in left_out:
            continue
        if '"-"' in words and char in MINUS_CHARS:
            char = "-"
        elif '"+"' in words and char in PLUS_CHARS:
            char = "+"
        elif '"."' in words and char in POINT_CHARS:
            char = "."
        elif "the digits 0 to 9" in words and not char.isascii() and \
                unicodedata.category(char) == "Nd":
            char = str(unicodedata.digit(char))
        elif "an ordinary space" in words and char in SPACE_CHARS:
            char = " "
        typed.append(char)
    return "".join(typed)


UNKNOWN = {"A": "x", "B": "x", "K": "y", "Q": "y"}  # the unknown each coefficient multiplies


def letter_hint(letter, name):
    """What the hint says of an unknown typed after a number at the place
    of this name; None at a place of that unknown ("type the number alone")."""
    if name in ("Y1", "Y2"):
        which = "first" if name == "Y1" else "second"
        return f"{name} is the right side of the {which} equation, with no unknown"
    if UNKNOWN[name] == letter:
        return None
    return f"{name} is the number that multiplies {UNKNOWN[name]}, not {letter}"


class OffersReadBack(unittest.TestCase):
    """Seeded slip-like tokens in each of the six places."""

    COUNT = 2700  # tokens, each typed in every place

    def test_every_offer_typed_in_place(self):
        made = tokens(46, self.COUNT)
        cases = [(place, token) for token in made for place in range(6)
                 if not (place == 0 and token.text.startswith("\ufeff"))]
        results = probe([system(place, token.text, token.after) for place, token in cases])
        followed = []  # (what to type in place, the case and its hint)
        offered = 0
        for (place, token), (status, _, message) in zip(cases, results):
            hint = hint_of(message)
            where = f"{token.text!r} at {NAMES[place]}: {message}"
            if status != 1:  # no slip: "0e400" is 0
                self.assertEqual(message.startswith("cramer: cannot read"), False, where)
                continue
            self.assertNotRegex(hint, r"(^| )-[0.]+(e[-+]?\d+)?( |$|,)", where)  # no -0
            slip = " is not a number" in message or "which is not part of a number" in message
            for name in token.names() if slip and '"...' not in message else ():  # a cut quote: its own
                self.assertTrue(name in hint or "other characters" in hint, where)
            found, claims = said_of(hint, token)
            given = []  # the values that the hint gives, offered or by its words
            for text, expected in found:
                offered += 1
                self.assertTrue(means(text, expected), f"{where}\n  offers {text}, meant {expected}")
                followed.append((system(place, text), where))
                given.append(fractions_of(text.split(" ")))
            for readings, side, several in claims:
                self.assertTrue(claim_holds(readings, side, several),
                                f"{where}\n  says too {side}, but the readings are {readings}")
            literal = follow(token, hint)
            if literal is not None:
                followed.append((system(place, literal), where + f" (followed: {literal!r})"))
                if re.fullmatch(NUMBERS, literal):
                    given.append(fractions_of(literal.split(" ")))
            if "leave out the" in hint:
                followed.append((system(place, re.sub(r"[eE][-+]?$", "", token.meaning)), where))
            self.check_readings(token, given, where)
            self.check_letters(token, NAMES[place], hint, where)
            self.check_sign(token, place, hint, where, followed)
        self.assertGreater(offered, self.COUNT)  # most kinds offer a number
        for (line, where), (status, _, message) in zip(followed, probe([l for l, _ in followed])):
            self.assertNotEqual(status, 1, f"{where}\n  typed {line!r}: {message}")

    def check_readings(self, token, given, where):
        """Where what was typed reads two ways, a hint that gives a value
        gives each reading that a double holds."""
        if not token.readings or not given:
            return
        for reading in token.readings:
            if fits(reading):
                self.assertTrue(any(reading == values for values in given),
                                f"{where}\n  the reading {reading} is not named")

    def check_letters(self, token, name, hint, where):
        """A letter is the number's unknown only at a place of that unknown."""
        match = re.fullmatch(rf"({NUMBER})\*?([xXyY])", token.text)
        if token.kind != "letters" or not match or not token.text.isascii():
            return  # a look-alike digit is a slip before the letter
        said = letter_hint(match.group(2).lower(), name)
        if said is None:  # the unknown of the place
            self.assertTrue(hint.startswith("type the number alone: "), where)
        else:
            self.assertEqual(hint, said, where)

    def check_sign(self, token, place, hint, where, followed):
        """A sign alone is told to join its digits only where what follows
        it, joined, reads as a number; followed, it does."""
        if token.kind != "sign":
            return
        after = token.after if place < 5 else None
        joined = "joined to its digits, with no space between" in hint
        if after in ("5", ".5", "12.5e3", "0"):
            self.assertTrue(joined, where)
        if joined:
            self.assertIsNotNone(after, f"{where}\n  no digits follow")
            numbers = system(place, token.meaning + after).split(" ")
            del numbers[place + 1]
            followed.append((" ".join(numbers + ["1"]), where + " (joined)"))

    def test_the_probe_says_what_cramer_says(self):
        for token in tokens(47, 12):
            line = system(2, token.text, token.after)
            with self.subTest(token.text):
                run = subprocess.run(COMMAND, input=(line + "\n").encode(), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, start_new_session=True, timeout=60)
                status, _, message = probe([line])[0]
                self.assertEqual((run.returncode, run.stderr.decode().rstrip("\r\n")),
                                 (status, message))


class SlipsOnceMisleading(unittest.TestCase):
    """Whole systems whose hint once said what is not so, or led to a second
    slip, with the hint each gives now."""

    ROWS = [
        # A fraction's range is that of its exact value, not of its six digits.
        ("2.225074e-308/1 5", "type a fraction as a decimal"),
        ("1/4.494232e307 5", "type a fraction as a decimal"),
        ("17976935/1e-301 5", "type a fraction as a decimal, but the number is too large for a double"),
        # An invisible character between digits: no reading is chosen for the space.
        ("1\u00a00\u200b00 5", "U+00A0, a no-break space, is not white space here, and there is "
                               "U+200B, a zero-width space, which cannot be seen"),
        # Two readings, one out of range: each judged on its own.
        ("1,000e306 5", 'type 1.000e306 if "," is the decimal point; if it groups the digits, the '
                        "number is too large for a double"),
        ("1,000e-310 5", 'type 1000e-310 if "," groups the digits; if it is the decimal point, the '
                         "number is too small for a double"),
        ("1\u2009000e306 5", "U+2009, a thin space, is not white space here: type 1 000e306 if the "
                            "space separates two numbers; if it groups the digits, the number is "
                            "too large for a double"),
        ("1.000,5e306 5", 'type 1.000 5e306 if "," separates two numbers; if "." groups the digits '
                          'and "," is the decimal point, the number is too large for a double'),
        ("1,000e400 5", "the number is too large for a double"),
        # The unknown of the place: x after A and B, y after K and Q, none after Y1 and Y2.
        ("2 3 8x 1 1 1", "Y1 is the right side of the first equation, with no unknown"),
        ("3y 2 8 1 1 1", "A is the number that multiplies x, not y"),
        ("1 3X 8 1 1 1", "K is the number that multiplies y, not x"),
        ("1 3*y 8 1 1 1", "type the number alone: 3"),
        ("1 1 1 1 1 5*Y", "Y2 is the right side of the second equation, with no unknown"),
        # Invisible characters of one name: each named by its code point.
        ("\u2066-1\u2069\u00a02 5", "there are U+2066 and U+2069, each a bidirectional isolate, "
                                   "which cannot be seen, and U+00A0, a no-break space, is not "
                                   "white space here: type an ordinary space, and the number again "
                                   "without U+2066 and U+2069"),
        ("\u202a1\u202c000 5", "there are U+202A and U+202C, each a bidirectional formatting "
                               "character, which cannot be seen: type the number again without them"),
        ("1\ufe0e.5\ufe0f 5", "there are U+FE0E and U+FE0F, each a variation selector, which cannot "
                              "be seen: type the number again without them"),
        # A sign alone: joined only to what reads as a number with it.
        ("2 3 8 1 -1 -", ""),
        ("- -1 3 8 1 -1 -1", ""),
        ("- 5,5 3 8 1 -1", ""),
        ("1 -\t.5 8 1 -1 -1", "type the sign joined to its digits, with no space between"),
        ("\u2212 5 3 8 1 -1", '"\u2212", a typographic minus sign, is not the minus sign "-": type '
                              '"-" joined to its digits, with no space between'),
    ]

    def test_each_row(self):
        results = probe([line for line, _ in self.ROWS])
        for (line, hint), (status, _, message) in zip(self.ROWS, results):
            with self.subTest(line):
                self.assertEqual((status, hint_of(message)), (1, hint), message)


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
