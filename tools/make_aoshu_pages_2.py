#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the worked olympiad problem pages content/zimu/aoshu99.htm … aoshu196.htm
# (tree nodes "第99题" … "第196题" under "奥数题详解" on the tab 学习奥数) from the compact
# source tools/aoshu_source_2.txt. Each page holds one problem:
#   - a choice page: radios R1..R4 (value A..D, exactly one with tag="good"), or
#   - an answer page: the box "answer" whose tag is the exact expected answer;
# then the button "finish" whose tag is the worked solution, steps joined by "[br]".
#
# The source is checked before anything is written; a fault stops the script with the problem
# number and nothing is changed.
#
# Usage: python3 tools/make_aoshu_pages_2.py   (from anywhere)
import html
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCE = HERE / "aoshu_source_2.txt"
OUT = HERE.parent / "content" / "zimu"
FIRST, LAST = 99, 196

STYLE = """body { font-family: "Noto Sans CJK SC", "Microsoft YaHei", sans-serif; font-size: 18px; line-height: 1.8; margin: 20px 40px 40px 40px; color: #222; background: #fffdf5; }
h3 { color: #2a62b0; font-size: 24px; margin: 4px 0 6px 0; }
.topic { display: inline-block; color: #c0561a; background: #fff3d6; border-radius: 6px; padding: 0 10px; margin: 0 0 10px 0; font-size: 16px; }
.question { background: #eef6ff; border-left: 5px solid #5a9be0; padding: 10px 16px; margin: 8px 0 16px 0; }
.figure { margin: 6px 0 14px 0; }
.choice { margin: 6px 0 6px 12px; }
.tip { color: #666; font-size: 16px; }
.text { font-family: inherit; font-size: 18px; width: 7em; padding: 1px 4px; margin: 0 4px; color: #1a3d7c; background: #fff; border: 2px solid #9cb8e0; border-radius: 6px; text-align: center; }
.text:focus { outline: none; border-color: #f29d38; background: #fffbe9; }
.button { font-family: inherit; font-size: 18px; font-weight: bold; padding: 6px 24px; margin: 12px 0; color: #fff; background: #3aa757; border: none; border-radius: 10px; cursor: pointer; }
.button:hover { background: #2f9149; }
.frac { display: inline-block; vertical-align: middle; text-align: center; font-size: 15px; line-height: 1.15; margin: 0 2px; }
.frac span { display: block; padding: 0 2px; }
.frac span:first-child { border-bottom: 1px solid #222; }"""

LETTERS = "ABCD"
NUMBER = re.compile(r"^(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$")   # 120, 0.9, 5.4 — no 08, 8.0
FRACTION = re.compile(r"\{([^{}/]+)/([^{}/]+)\}")


class SourceError(Exception):
    pass


def parse(text):
    problems, cur = [], None
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = raw.rstrip()
        if not line or line.startswith("#"):
            continue
        m = re.match(r"^=== (\d+) \| (.+)$", line)
        if m:
            cur = {"n": int(m.group(1)), "topic": m.group(2), "q": [], "pics": [],
                   "a": None, "unit": "", "choices": [], "good": [], "e": []}
            problems.append(cur)
            continue
        m = re.match(r"^(Q|P|A|U|C\*?|E): ?(.*)$", line)
        if not m or cur is None:
            raise SourceError(f"line {lineno}: not understood: {line}")
        key, val = m.group(1), m.group(2).strip()
        if key == "Q":
            cur["q"].append(val)
        elif key == "P":
            cur["pics"].append(val)
        elif key == "A":
            cur["a"] = val
        elif key == "U":
            cur["unit"] = val
        elif key.startswith("C"):
            if key == "C*":
                cur["good"].append(len(cur["choices"]))
            cur["choices"].append(val)
        else:
            cur["e"].append(val)
    return problems


def check(p):
    """Raises SourceError for every fault that would break the page or its marking."""
    n = p["n"]
    where = f"problem {n}"
    if not p["q"]:
        raise SourceError(f"{where}: no question")
    if p["choices"]:
        if p["a"] is not None or p["unit"]:
            raise SourceError(f"{where}: both choices and an answer box")
        if len(p["choices"]) != 4 or len(p["good"]) != 1:
            raise SourceError(f"{where}: needs four choices with exactly one marked good")
        if len(set(p["choices"])) != 4:
            raise SourceError(f"{where}: two choices are the same")
    else:
        if p["a"] is None or not NUMBER.match(p["a"]):
            raise SourceError(f"{where}: the answer must be a whole number or a finite decimal")
    if len(p["e"]) < 3:
        raise SourceError(f"{where}: the explanation needs 分析, 解 and 答")
    if not p["e"][0].startswith("分析") or not p["e"][-1].startswith("答："):
        raise SourceError(f"{where}: the explanation must start with 分析 and end with 答：")
    for step in p["e"]:
        for bad in ('"', "<", ">", "&", "[", "]", "\t"):
            if bad in step:
                raise SourceError(f"{where}: {bad!r} is not allowed in the explanation: {step}")
    if p["choices"]:
        letter = LETTERS[p["good"][0]]
        if f"选 {letter}" not in p["e"][-1]:
            raise SourceError(f"{where}: the answer sentence does not name choice {letter}")
    else:
        # the expected answer must be what the answer sentence states
        if not re.search(r"(?<![0-9.])" + re.escape(p["a"]) + r"(?![0-9])", p["e"][-1]):
            raise SourceError(f"{where}: the answer sentence does not state {p['a']}")
    for pic in p["pics"]:
        if not re.fullmatch(rf"aoshu{n}\.gif", pic):
            raise SourceError(f"{where}: a picture must be named aoshu{n}.gif")
        if not (OUT / pic).is_file():
            raise SourceError(f"{where}: picture {pic} is missing (run tools/make_aoshu_pictures_2.sh)")


def rich(text):
    """Question or choice text: {a/b} becomes a stacked fraction; the rest is written as is."""
    return FRACTION.sub(lambda m: f'<span class="frac"><span>{m.group(1)}</span><span>{m.group(2)}</span></span>', text)


def page(p):
    n = p["n"]
    title = f"奥数题详解 第{n}题"
    out = ["<!DOCTYPE html>", '<html lang="zh-CN">', "<head>", '<meta charset="utf-8">',
           f"<title>{title}</title>", "<style>", STYLE, "</style>", "</head>", "<body>",
           f"<h3>{title}</h3>", f'<p class="topic">{html.escape(p["topic"])}</p>',
           '<div class="question">' + "<br>\n".join(rich(q) for q in p["q"]) + "</div>"]
    for pic in p["pics"]:
        out.append(f'<p class="figure"><img src="{pic}" alt="第{n}题的图"></p>')
    if p["choices"]:
        for i, choice in enumerate(p["choices"]):
            good = ' tag="good"' if i == p["good"][0] else ""
            out.append(f'<p class="choice"><input type=radio name=R{i + 1} value="{LETTERS[i]}"{good}>'
                       f" {LETTERS[i]}．{rich(choice)}</p>")
        out.append('<p class="tip">先选一个答案，再点“提交答案”。</p>')
    else:
        out.append(f'<p>答案：<input class=text name=answer type=text size=11 tag="{p["a"]}">'
                   f'{html.escape(p["unit"])}</p>')
        tip = "方框里只填数字，小数点用“.”" + ("，单位已经写在后面。" if p["unit"] else "。")
        out.append(f'<p class="tip">{tip}</p>')
    explanation = "[br]".join(p["e"])
    out.append(f'<p><input class=button name=finish type=button value=提交答案 tag="{explanation}"></p>')
    out += ["</body>", "</html>", ""]
    return "\n".join(out)


def main():
    try:
        problems = parse(SOURCE.read_text(encoding="utf-8"))
        numbers = [p["n"] for p in problems]
        if numbers != list(range(FIRST, LAST + 1)):
            raise SourceError(f"the problems must be numbered {FIRST}..{LAST} in order")
        for p in problems:
            check(p)
    except SourceError as err:
        sys.exit(f"make_aoshu_pages_2.py: {err}")
    for p in problems:
        (OUT / f"aoshu{p['n']}.htm").write_text(page(p), encoding="utf-8", newline="\n")
    kinds = sum(1 for p in problems if p["choices"])
    print(f"wrote {len(problems)} pages ({kinds} choice pages) to {OUT}")


if __name__ == "__main__":
    main()
