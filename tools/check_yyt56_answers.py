#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Second, independent solution of every worked word problem of grades 5 and 6.

Each problem is solved again below from its question alone, in exact arithmetic, and compared
with tools/yyt56_source.txt: an answer page's expected answer must equal the solution, and on a
choice page the solution must match exactly one choice, the one marked right.

It also works out every chain a＝b＝c written in the explanations and reports those that do
not hold.

Usage: tools/check_yyt56_answers.py   (prints the differences; exit status 1 when there are any)
"""
import math
import os
import re
import sys
from fractions import Fraction as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_yyt56_pages import SOURCE, parse, plain  # noqa: E402

PI = F("3.14")


def d(text):
    return F(text)


SOLUTIONS = {
    # grade 5
    (5, 1): d("2.5") * d("6.8"),
    (5, 2): d("12.6") / d("0.9"),
    (5, 3): math.ceil(d("25.5") / d("0.4")),
    (5, 4): math.floor(20 / d("3.5")),
    (5, 5): (144 + 12) / F(3),
    (5, 6): F(270, 1 + 2),
    (5, 7): (d("37.5") - 5 * d("1.5")) / 4,
    (5, 8): F(15 - 3, 2),
    (5, 9): 32 * 15 * d("4.5"),
    (5, 10): d("0.8") * d("0.6") / 2,
    (5, 11): (d("2.4") + d("1.2")) * d("1.5") / 2,
    (5, 12): sum(range(4, 13)),
    (5, 13): 12 * 8 + F(12 * 5, 2),          # sizes as the picture shows them
    (5, 14): 2 * 6,
    (5, 15): 8 * 5 * 2,
    (5, 16): 6 * 4 + 2 * 6 * 5 + 2 * 4 * 5,
    (5, 17): 20 * 15 * (12 - 10),
    (5, 18): 4 * (8 + 6 + 5),
    (5, 19): (3 - 1) * 2 * d("0.3") * d("0.3"),
    (5, 20): [n for n in range(40, 51) if n % 6 == 0 and n % 8 == 0][0],
    (5, 21): math.gcd(48, 36),
    (5, 22): math.gcd(30, 45),
    (5, 23): "6:" + str(6 * 9 // math.gcd(6, 9)),
    (5, 24): min(n for n in range(100, 1000) if n % 30 == 0),
    (5, 25): "每份3/4千克，是这些糖的1/4",
    (5, 26): "/".join(str(x) for x in (F(20, 44).numerator, F(20, 44).denominator)),
    (5, 27): "小明" if F(8, 3) > F(12, 5) else "小芳",
    (5, 28): (65 + 55) * d("2.5"),
    (5, 29): F(1800, 65 + 55),
    (5, 30): F(60 * 5, 210 - 60),
    (5, 31): F(480, 50 + 30),
    (5, 32): 18 / (d("10.5") / d("3.5")),
    (5, 33): 10 * d("2.5") + (14 - 10) * d("3.8"),
    (5, 34): F(620, 4) - 85,
    # grade 6
    (6, 1): 20 * F(2, 5),
    (6, 2): 12 / (1 - F(2, 5)),
    (6, 3): 240 * (1 - F(1, 4)),
    (6, 4): 45 / (F(1, 6) + F(1, 4)),
    (6, 5): "无法确定",
    (6, 6): F(250 - 5, 250) * 100,
    (6, 7): 45 / d("0.15"),
    (6, 8): 800 * d("1.15"),
    (6, 9): str(F(200 - 160, 200) * 100) + "%",
    (6, 10): F(25 - 20, 20) * 100,
    (6, 11): 240 * d("0.85"),
    (6, 12): 180 / d("0.75"),
    (6, 13): "乙商店" if 300 - 3 * 25 < 300 * d("0.8") else "甲商店",
    (6, 14): 20000 + 20000 * d("0.0275") * 3,
    (6, 15): 5000 * d("0.0225") * 2,
    (6, 16): 80 * d("0.03"),
    (6, 17): 500 * d("1.2"),
    (6, 18): 180 * F(5, 9),
    (6, 19): "直角三角形" if 180 * F(3, 6) == 90 else "?",
    (6, 20): 6 * 5000000 / F(100 * 1000),
    (6, 21): F(192, 3) * 5,
    (6, 22): F(40 * 18, 48),
    (6, 23): str(F(1, 1 + 9) * 100) + "%",
    (6, 24): PI * (6 * 6 - 5 * 5),
    (6, 25): PI * d("0.7") * 100,
    (6, 26): PI * (d("25.12") / PI / 2) ** 2,
    (6, 27): 4 * 4 - PI * 2 * 2,
    (6, 28): 2 * PI * 10,
    (6, 29): PI * 6 / 2 + 6,
    (6, 30): PI * 2 * 2 * 5,
    (6, 31): PI * 20 * 150,
    (6, 32): F(1, 3) * PI * 2 * 2 * d("1.5") * d("1.5"),
    (6, 33): F(12, 3 - 1),
    (6, 34): PI * 4 * 5 + 2 * PI * 2 * 2,
    (6, 35): 3 * 4,
    (6, 36): PI * 5 * 5 * (10 - 8),
    (6, 37): 2 * PI * 2,
    (6, 38): 1 / (F(1, 12) + F(1, 18)),
    (6, 39): (1 - 4 * (F(1, 10) + F(1, 15))) / F(1, 15),
    (6, 40): 1 / (F(1, 6) - F(1, 9)),
    (6, 41): F(25, 25 + 100) * 100,
    (6, 42): F(100 * 20, 10) - 100,
    (6, 43): F(300 * 10 + 200 * 30, 300 + 200),
    (6, 44): "5∶4",
    (6, 45): 72 / (F(3, 5) - F(2, 5)),
    (6, 46): F(240, 3) * 5,
}


def as_text(value):
    """A number as a child types it: no trailing zeros, no exponent."""
    if isinstance(value, str):
        return value
    value = F(value)
    if value.denominator == 1:
        return str(value.numerator)
    text = f"{float(value):.10f}".rstrip("0").rstrip(".")
    if F(text) != value:
        raise ValueError(f"{value} is no finite decimal")
    return text


def choice_core(text):
    """What a choice says, for comparison: its first number (with : / ∶ and %) or its text."""
    m = re.search(r"[0-9][0-9.:/∶]*%?", text)
    return m.group(0) if m else text


def differences(problems):
    out = []
    for key in sorted(set(problems) | set(SOLUTIONS)):
        name = f"{key[0]}-{key[1]}"
        if key not in SOLUTIONS or key not in problems:
            out.append(f"{name}: solved here but not in the source, or the other way round")
            continue
        p, solved = problems[key], as_text(SOLUTIONS[key])
        if p["choices"]:
            hits = [letter for letter, text in p["choices"].items()
                    if solved in (choice_core(plain(text)), plain(text))]
            if hits != [p["T"]]:
                out.append(f"{name}: solution {solved} matches choices {hits}, marked right: {p['T']}")
        elif p["T"] != solved:
            out.append(f"{name}: expected answer {p['T']}, solved again: {solved}")
    return out


RUN_RE = re.compile(r"[0-9.＋－×÷（）/%＝∶x]+")


TOKEN_RE = re.compile(r"([0-9]+/[0-9]+)|([0-9]+(?:\.[0-9]+)?%?)|([＋－×÷（）])")
OPERATORS = {"＋": "+", "－": "-", "×": "*", "÷": "/", "（": "(", "）": ")"}


def value(expr):
    """An explanation's expression in exact arithmetic; a/b of two whole numbers is one fraction
    (12÷3/5 is 12 divided by three fifths), as the children write it; 15% is 15/100."""
    if expr.count("（") != expr.count("）"):
        expr = expr.strip("（").lstrip("）")
    if expr[:1] in "＋－×÷" or expr[-1:] in "＋－×÷":
        return None                       # a piece of a longer sentence
    py, pos = [], 0
    for m in TOKEN_RE.finditer(expr):
        if m.start() != pos:
            raise SyntaxError(f"stray text in {expr!r}")
        pos = m.end()
        fraction, number, operator = m.groups()
        if fraction:
            py.append(f"F('{fraction}')")
        elif number:
            py.append(f"(F('{number[:-1]}')/100)" if number.endswith("%") else f"F('{number}')")
        else:
            py.append(OPERATORS[operator])
    if pos != len(expr):
        raise SyntaxError(f"stray text in {expr!r}")
    return eval("".join(py), {"F": F})


def arithmetic_faults(problems):
    """Every chain a＝b＝c in the explanations whose parts differ (lines with x are equations
    in the making and are left out; so are ratios)."""
    out = []
    for key, p in sorted(problems.items()):
        for line in p["E"]:
            for run in RUN_RE.findall(line):
                if "＝" not in run or "x" in run or "∶" in run:
                    continue
                sides = [side for side in run.split("＝") if side.strip("（）")]
                try:
                    values = [value(side) for side in sides]
                    values = [v for v in values if v is not None]
                except (SyntaxError, ZeroDivisionError, NameError, TypeError, ValueError) as error:
                    out.append(f"{key[0]}-{key[1]}: cannot read {run!r} ({error})")
                    continue
                if len(set(values)) > 1:
                    out.append(f"{key[0]}-{key[1]}: {run!r} does not hold")
    return out


def main():
    with open(SOURCE, encoding="utf-8") as f:
        problems = parse(f.read())
    found = differences(problems) + arithmetic_faults(problems)
    for message in found:
        print("check_yyt56_answers.py:", message)
    print(f"check_yyt56_answers.py: {len(SOLUTIONS)} problems solved again, {len(found)} differences")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
