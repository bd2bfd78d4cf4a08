#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the word-problem template files of grades 1-3 (content/一年级应用题.txt and its two
siblings) by drawing every template many times, the way the program does, and looking at what a
child would see and what the answer box would expect.

Template language, as the program reads it:
  (x=A_B) / (y=A_B) / (l=A_B)  a whole number floor(A + (B - A) * u), u uniform in [0, 1)
  (x=A#B) / (y=A#B)            the same, drawn again until it is even
  (y=x*A_B)                    x times floor(A + (B - A) * u)
  (l=...)                      only drawn when the line has a "(y=" placeholder
  (z=expression)               the answer; the placeholder runs to the last ")" of the line; x, y
                               and l in the expression are replaced by their values and the text
                               is evaluated with + - * / and brackets (real division)
  (z=...qiuu...)               the answer is x mod y; its unit is the text between the last ")"
                               and the last "?" of the line
  unit after the answer        1 character; 2 after "千"; 3 for "平方米", otherwise 4 after "平"

Usage: tools/check_word_templates.py [file ...]   (default: the three grade files)
Exit status 0 when every template passes, 1 otherwise.
"""
import math
import random
import re
import sys
from fractions import Fraction
from itertools import product
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"
GRADE_FILES = {"一年级应用题.txt": 1, "二年级应用题.txt": 2, "三年级应用题.txt": 3}
# Largest number a child of the grade should meet in the question or the answer.
GRADE_LIMIT = {1: 100, 2: 100, 3: 10000}
MIN_TEMPLATES = 30
DRAWS = 2000
UNITS = set("个只本元角分米克吨页棵人辆天朵支块条张名盒箱袋件次岁道颗下把根双排秒倍瓶") | {
    "千克", "千米", "平方米", "平方厘米", "平方分米", "平方千米"}


class TemplateError(Exception):
    pass


def range_of(token):
    """(A, B, even) of a token such as "(x=3_9)", "(y=10#20)"."""
    body = token[3:-1]
    sep = "_" if "_" in body else "#" if "#" in body else None
    if sep is None:
        raise TemplateError(f"{token}: neither '_' nor '#'")
    a, b = body.split(sep)
    return int(a), int(b), sep == "#"


def draw(a, b, even, u):
    while True:
        v = math.floor(a + (b - a) * u())
        if not even or v % 2 == 0:
            return v


def unit_after(line, pos):
    rest = line[pos:]
    if rest.startswith("千"):
        return rest[:2]
    if rest.startswith("平"):
        return rest[:3] if rest.startswith("平方米") else rest[:4]
    return rest[:1]


class Expr:
    """Recursive-descent evaluation of + - * / and brackets with exact fractions; every
    intermediate result is kept so that a story's steps can be checked as well as its answer."""

    def __init__(self, text):
        self.toks = re.findall(r"\d+|[-+*/()]|.", text)
        self.i = 0
        self.steps = []

    def parse(self):
        v = self.sum()
        if self.i != len(self.toks):
            raise TemplateError(f"cannot read the expression at '{''.join(self.toks[self.i:])}'")
        return v

    def peek(self):
        return self.toks[self.i] if self.i < len(self.toks) else None

    def take(self):
        t = self.peek()
        self.i += 1
        return t

    def sum(self):
        v = self.product()
        while self.peek() in ("+", "-"):
            op = self.take()
            w = self.product()
            v = v + w if op == "+" else v - w
            self.steps.append(v)
        return v

    def product(self):
        v = self.atom()
        while self.peek() in ("*", "/"):
            op = self.take()
            w = self.atom()
            if op == "/" and w == 0:
                raise TemplateError("division by zero")
            v = v * w if op == "*" else v / w
            self.steps.append(v)
        return v

    def atom(self):
        t = self.take()
        if t == "(":
            v = self.sum()
            if self.take() != ")":
                raise TemplateError("unbalanced brackets in the expression")
            return v
        if t is not None and t.isdigit():
            return Fraction(int(t))
        raise TemplateError(f"unexpected '{t}' in the expression")


def number_text(f):
    if f.denominator == 1:
        return str(f.numerator)
    return repr(float(f))


def static_checks(line):
    """Faults visible without drawing; returns a list of messages."""
    errs = []
    if line.count("(z=") != 1:
        errs.append('needs exactly one "(z="')
    if "(x=" not in line:
        errs.append('has no "(x="')
    if not line.endswith("?"):
        errs.append('does not end with the ASCII "?"')
    if errs:
        return errs
    zs, ze = line.find("(z="), line.rfind(")")
    expr = line[zs + 3:ze]
    if any(c in expr for c in " \t<>　"):
        errs.append(f"blank or angle bracket in the answer expression '{expr}'")
    for name in "xyl":
        for tok in set(re.findall(rf"\({name}=[^)]*\)", line)):
            if name == "y" and tok.startswith("(y=x*"):
                body = tok[5:-1]
                if not re.fullmatch(r"\d+_\d+", body) or int(body.split("_")[0]) >= int(body.split("_")[1]):
                    errs.append(f"bad multiple range {tok}")
                continue
            try:
                a, b, even = range_of(tok)
            except (TemplateError, ValueError) as e:
                errs.append(str(e))
                continue
            if a >= b or (even and not any(v % 2 == 0 for v in range(a, b))):
                errs.append(f"empty range {tok}")
        if len(set(re.findall(rf"\({name}=[^)]*\)", line))) > 1:
            errs.append(f"two different {name} placeholders (only the first is drawn)")
    if "qiuu" in line:
        if "(y=" not in line:
            errs.append('remainder line without "(y="')
        unit = line[ze + 1:line.rfind("?")]
    else:
        letters = set(re.findall(r"[A-Za-z]", expr))
        if not letters <= {"x", "y", "l"}:
            errs.append(f"letters {sorted(letters - {'x', 'y', 'l'})} in the expression")
        if "y" in letters and "(y=" not in line:
            errs.append("expression uses y but the line draws none")
        if "l" in letters and not ("(l=" in line and "(y=" in line):
            errs.append("expression uses l but l is not drawn (needs both (y= and (l=)")
        unit = unit_after(line, ze + 1)
    if unit not in UNITS:
        errs.append(f"the unit read after the answer is '{unit}'")
    return errs


def realise(line, u):
    """One drawing of the template: (question, value, unit, worked line, numbers drawn)."""
    zs, ze = line.find("(z="), line.rfind(")")
    start = line.find("(x=")
    tok = line[start:line.index(")", start) + 1]
    x = draw(*range_of(tok), u)
    line = line.replace(tok, str(x))
    y = l = None
    if "y=x*" in line:
        s = line.find("(y=x*")
        us, e = line.index("_", s), line.index(")", s)
        y = x * math.floor(int(line[s + 5:us]) + (int(line[us + 1:e]) - int(line[s + 5:us])) * u())
        line = line.replace(line[s:e + 1], str(y))
    elif "(y=" in line:
        s = line.find("(y=")
        tok = line[s:line.index(")", s) + 1]
        y = draw(*range_of(tok), u)
        line = line.replace(tok, str(y))
    if y is not None and "(l=" in line:
        s = line.find("(l=")
        tok = line[s:line.index(")", s) + 1]
        a, b, _ = range_of(tok)
        l = draw(a, b, False, u)
        line = line.replace(tok, str(l))
    zs, ze = line.find("(z="), line.rfind(")")
    if "qiuu" in line:
        value = Fraction(x % y)
        unit = line[ze + 1:line.rfind("?")]
        worked = f"{x}除以{y}的余数={x % y}{unit}"
        steps = [value]
    else:
        expr = line[zs + 3:ze]
        for name, v in (("x", x), ("y", y), ("l", l)):
            if v is not None:
                expr = expr.replace(name, str(v))
        ev = Expr(expr)
        value = ev.parse()
        steps = ev.steps + [value]
        unit = unit_after(line, ze + 1)
        worked = f"{expr}={number_text(value)}{unit}"
    question = line[:zs] + "多少" + line[ze + 1:]
    drawn = [v for v in (x, y, l) if v is not None]
    return question, value, unit, worked, steps, drawn


def draw_checks(line, grade, u):
    question, value, unit, worked, steps, drawn = realise(line, u)
    errs = []
    if value.denominator != 1 or value <= 0:
        errs.append(f"answer {number_text(value)} is not a whole positive number")
    bad_steps = [s for s in steps if s.denominator != 1 or s <= 0]
    if bad_steps and not errs:
        errs.append(f"a step of the working is {number_text(bad_steps[0])}")
    if "qiuu" in line and drawn[0] < drawn[1]:
        errs.append(f"{drawn[0]} is smaller than the divisor {drawn[1]}")
    if re.search(r"[A-Za-z()=]", question.replace("?", "")):
        errs.append(f"unreplaced placeholder text in: {question}")
    if "多少" + unit not in question:
        errs.append(f"the unit '{unit}' does not follow 多少 in: {question}")
    limit = GRADE_LIMIT[grade]
    numbers = [int(n) for n in re.findall(r"\d+", question)] + [value]
    if max(numbers) > limit:
        errs.append(f"number {max(numbers)} beyond {limit} for grade {grade}: {question}")
    tag = f"{number_text(value)}{unit}|{worked}"
    if any(c in tag for c in " <>\"'"):
        errs.append(f"the answer tag '{tag}' holds a blank, quote or angle bracket")
    return errs, question, tag


def check_file(path, grade, rng):
    failures = []
    raw = path.read_bytes()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        return [f"{path.name}: not UTF-8 ({e})"]
    if "\r" in text:
        failures.append(f"{path.name}: holds CR characters (keep LF in the repository)")
    if text.endswith("\n"):
        failures.append(f"{path.name}: line break after the last line")
    try:
        text.encode("gbk")
    except UnicodeEncodeError as e:
        failures.append(f"{path.name}: '{text[e.start:e.end]}' cannot be written in GBK")
    lines = text.rstrip("\n").split("\n")
    if len(lines) < MIN_TEMPLATES:
        failures.append(f"{path.name}: only {len(lines)} templates")
    seen = {}
    for no, line in enumerate(lines, 1):
        where = f"{path.name}:{no}"
        if not line.strip():
            failures.append(f"{where}: empty line")
            continue
        if line in seen:
            failures.append(f"{where}: same as line {seen[line]}")
        seen[line] = no
        errs = static_checks(line)
        if errs:
            failures += [f"{where}: {e}" for e in errs]
            continue
        # Corner draws first (every drawn number at the bottom and at the top of its range),
        # then random ones; the first failing drawing of a template is reported.
        corners = [iter(c) for c in product((0.0, 1 - 1e-12), repeat=3)]
        plans = [lambda it=it: next(it, rng.random()) for it in corners] + [rng.random] * DRAWS
        for u in plans:
            try:
                errs, question, tag = draw_checks(line, grade, u)
            except TemplateError as e:
                errs, question = [str(e)], line
            if errs:
                failures.append(f"{where}: {errs[0]}  [{question}]")
                break
    return failures


def main(argv):
    paths = [Path(a) for a in argv[1:]] or [CONTENT / name for name in GRADE_FILES]
    rng = random.Random()
    failures = []
    for path in paths:
        grade = GRADE_FILES.get(path.name, 3)
        if not path.exists():
            failures.append(f"{path}: missing")
            continue
        failures += check_file(path, grade, rng)
    for f in failures:
        print(f)
    if failures:
        print(f"{len(failures)} problem(s) found")
        return 1
    print("all templates pass")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
