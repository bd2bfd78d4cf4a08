#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the worked word problems of grades 5 and 6 from tools/yyt56_source.txt:

    content/qorvu/yyts/yyt5/1.htm .. 34.htm
    content/qorvu/yyts/yyt6/1.htm .. 46.htm

Each page holds one problem: either four choices (radio buttons R1..R4, the right one with
tag="good") or one answer box "answer" whose tag is the expected answer, then the button
"finish" whose tag is the worked explanation (real line breaks, a picture as its bare file name).
The page is served as /qorvu/yyts/yyt5.asp?ID=n, so pictures are named relative to qorvu/yyts/.

The source is checked first; any fault stops the script before a file is written.

Usage: tools/make_yyt56_pages.py          write the pages
       tools/make_yyt56_pages.py --check  only check the source
"""
import html
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "yyt56_source.txt")
YYTS = os.path.join(HERE, "..", "content", "qorvu", "yyts")
COUNTS = {5: 34, 6: 46}
GRADE_NAMES = {5: "五年级", 6: "六年级"}
LETTERS = "ABCD"
ANSWER_RE = re.compile(r"^(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$")
FRACTION_RE = re.compile(r"\{([0-9]+)/([0-9]+)\}")


def parse(text):
    """Returns {(grade, number): problem dict}; raises ValueError on malformed lines."""
    problems = {}
    current = None
    for lineno, raw in enumerate(text.split("\n"), 1):
        line = raw.rstrip()
        if not line or line.startswith("#"):
            continue
        m = re.match(r"^=== ([0-9]+) ([0-9]+)$", line)
        if m:
            key = (int(m.group(1)), int(m.group(2)))
            if key in problems:
                raise ValueError(f"line {lineno}: problem {key} appears twice")
            current = {"key": key, "Q": [], "E": [], "K": None, "T": None, "choices": {}}
            problems[key] = current
            continue
        m = re.match(r"^([QKABCDTE]): (.+)$", line)
        if not m or current is None:
            raise ValueError(f"line {lineno}: cannot read {line!r}")
        field, value = m.group(1), m.group(2)
        if field in "QE":
            current[field].append(value)
        elif field in LETTERS:
            if field in current["choices"]:
                raise ValueError(f"line {lineno}: choice {field} given twice")
            current["choices"][field] = value
        else:
            if current[field] is not None:
                raise ValueError(f"line {lineno}: {field} given twice")
            current[field] = value
    return problems


def picture_name(key):
    return f"yyt{key[0]}_{key[1]}.gif"


def plain(text):
    """The text of a question line without fraction markup, as in an explanation."""
    return FRACTION_RE.sub(r"\1/\2", text)


def faults(problems, picture_dir):
    """Every fault of the source as a list of messages (empty when all is well)."""
    out = []
    for grade, count in COUNTS.items():
        for n in range(1, count + 1):
            if (grade, n) not in problems:
                out.append(f"{grade}-{n}: missing")
    for key, p in sorted(problems.items()):
        name = f"{key[0]}-{key[1]}"
        if key[0] not in COUNTS or not 1 <= key[1] <= COUNTS[key[0]]:
            out.append(f"{name}: number out of range")
        if not p["Q"] or not p["E"] or p["T"] is None:
            out.append(f"{name}: needs Q, T and E lines")
            continue
        is_choice = bool(p["choices"])
        if is_choice:
            if p["K"] is not None:
                out.append(f"{name}: has both choices and an answer box")
            if sorted(p["choices"]) != list(LETTERS):
                out.append(f"{name}: needs exactly the choices A, B, C, D")
            elif len(set(p["choices"].values())) != 4:
                out.append(f"{name}: two choices are the same")
            if p["T"] not in LETTERS:
                out.append(f"{name}: T must be one of A, B, C, D")
        else:
            if p["K"] is None or p["K"].count("[]") != 1:
                out.append(f"{name}: the K line needs exactly one []")
            if not ANSWER_RE.match(p["T"]):
                out.append(f"{name}: answer {p['T']!r} is not a plain whole number or decimal")
        uses_picture = "@pic" in p["Q"] + p["E"]
        for line in p["E"]:
            if line == "@pic":
                continue
            if re.search(r"[\"<>&]", line):
                out.append(f"{name}: explanation line holds \" < > or &: {line!r}")
            if "yyt" in line.lower() or "gif" in line.lower():
                out.append(f"{name}: explanation line holds a picture word: {line!r}")
            if "{" in line or "}" in line:
                out.append(f"{name}: fraction markup in the explanation: {line!r}")
            if line != line.strip():
                out.append(f"{name}: explanation line has outer blanks: {line!r}")
        last = p["E"][-1]
        if not last.startswith("答："):
            out.append(f"{name}: the explanation must end with the answer sentence 答：")
        elif is_choice and p["T"] in p["choices"]:
            # The answer sentence must name the right choice (its number, or its whole text).
            right = plain(p["choices"][p["T"]])
            core = re.findall(r"[0-9][0-9.:/∶]*", right)
            wanted = core[0] if core else right
            if wanted not in last:
                out.append(f"{name}: answer sentence does not name choice {p['T']} ({wanted})")
        elif not is_choice and not re.search(r"(?<![0-9.])" + re.escape(p["T"]) + r"(?![0-9])", last):
            out.append(f"{name}: answer sentence does not state {p['T']}")
        if uses_picture and not os.path.exists(os.path.join(picture_dir, picture_name(key))):
            out.append(f"{name}: picture {picture_name(key)} is not drawn yet")
    return out


STYLE = """body { font-family: "Noto Sans CJK SC", "Microsoft YaHei", sans-serif; font-size: 18px; line-height: 1.8; margin: 20px 40px; color: #222; background: #fffdf5; }
h3 { color: #2a62b0; font-size: 22px; margin-bottom: 8px; }
.hint { color: #777; font-size: 15px; }
.choices { margin-left: 12px; }
.frac { display: inline-block; vertical-align: middle; text-align: center; line-height: 1.15; margin: 0 2px; }
.frac span { display: block; padding: 0 2px; }
.frac span:first-child { border-bottom: 1px solid #222; }
img { margin: 6px 0; }"""


def rich(text):
    """HTML of a question line: escaped, fractions stacked."""
    out = html.escape(text, quote=False)
    return FRACTION_RE.sub(r'<span class="frac"><span>\1</span><span>\2</span></span>', out)


def page(p):
    grade, n = p["key"]
    title = f"{GRADE_NAMES[grade]}应用题 第{n}题"
    lines = ["<!DOCTYPE html>", '<html lang="zh-CN">', "<head>", '<meta charset="utf-8">',
             f"<title>{title}</title>", "<style>", STYLE, "</style>", "</head>", "<body>",
             f"<h3>{title}</h3>"]
    for q in p["Q"]:
        if q == "@pic":
            lines.append(f'<p><img src="{picture_name(p["key"])}" alt="题目的图"></p>')
        else:
            lines.append(f"<p>{rich(q)}</p>")
    if p["choices"]:
        lines.append('<p class="hint">点选一个正确的答案，再按“提交答案”。</p>')
        lines.append('<p class="choices">')
        for i, letter in enumerate(LETTERS, 1):
            good = ' tag="good"' if letter == p["T"] else ""
            lines.append(f'<input type=radio name=R{i} value="{letter}"{good}> '
                         f'{letter}．{rich(p["choices"][letter])}<br>')
        lines.append("</p>")
    else:
        lines.append('<p class="hint">在框里只填数，不写单位，再按“提交答案”。</p>')
        before, after = p["K"].split("[]")
        box = f'<input class=text name=answer type=text size=11 tag="{p["T"]}">'
        lines.append(f"<p>答：{rich(before)}{box}{rich(after)}</p>")
    explanation = "\n".join(picture_name(p["key"]) if e == "@pic" else e for e in p["E"])
    lines.append(f'<p><input class=button name=finish type=button value=提交答案 tag="{explanation}"></p>')
    lines += ["</body>", "</html>", ""]
    return "\n".join(lines)


def main():
    with open(SOURCE, encoding="utf-8") as f:
        problems = parse(f.read())
    found = faults(problems, YYTS)
    for message in found:
        print("make_yyt56_pages.py:", message, file=sys.stderr)
    if found:
        return 1
    if "--check" in sys.argv[1:]:
        return 0
    for (grade, n), p in sorted(problems.items()):
        folder = os.path.join(YYTS, f"yyt{grade}")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, f"{n}.htm"), "w", encoding="utf-8", newline="\n") as f:
            f.write(page(p))
    print(f"make_yyt56_pages.py: wrote {len(problems)} pages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
