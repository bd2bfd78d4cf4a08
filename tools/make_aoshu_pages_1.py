#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the worked olympiad problems 第1题 … 第98题 of the tab 学习奥数.

Reads tools/aoshu_source_1.txt (format described at its top) and writes
content/zimu/aoshu1.htm … content/zimu/aoshu98.htm, one problem per page:

  * choice page: radio buttons R1 … R4, each with its letter as value, the right one
    carrying tag="good", the choice text beside each radio;
  * answer page: the box "answer" whose tag is the expected answer exactly as a child
    types it (a whole number or a finite decimal), the unit written after the box;
  * then the button "finish" whose tag is the worked explanation; its lines are joined
    with the marker [br], which the program turns into line breaks when it shows them.

The source is checked before anything is written; any fault stops the script with the
problem number and the reason, and no page is written.

Usage: python3 tools/make_aoshu_pages_1.py   (from anywhere)
"""
import html
import os
import re
import sys

FIRST, LAST = 1, 98
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "aoshu_source_1.txt")
ZIMU = os.path.join(HERE, "..", "content", "zimu")
LETTERS = ["A", "B", "C", "D"]
GRADES = {"三年级", "四年级", "五年级", "六年级"}
ANSWER_RE = re.compile(r"^(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$")
IMG_RE = re.compile(r"\[img src=zimu/aoshu([0-9]+)\.gif\]\]\]\]\]\]")

STYLE = """body { font-family: "Noto Sans CJK SC", "Microsoft YaHei", sans-serif; font-size: 18px; line-height: 1.8; margin: 24px 40px; color: #222; background: #fffdf5; }
h3 { color: #2a62b0; font-size: 24px; margin: 0 0 4px 0; }
.topic { color: #c0561a; font-size: 16px; margin: 0 0 10px 0; }
.question { background: #eef6ff; border-left: 5px solid #5a9be0; padding: 8px 16px; margin: 10px 0; }
.question img { display: block; margin: 10px 0; }
.choice { margin: 4px 0 4px 16px; }
.tip { color: #666; font-size: 16px; }
input.text { font-size: 20px; }
input.button { font-size: 18px; padding: 2px 16px; }"""

TIP_ANSWER = ("在方框里只填数字（小数用小数点“.”），再点“提交答案”。"
              "不会做的话，空着方框直接点“提交答案”，可以看讲解。")
TIP_CHOICE = "选出你认为正确的一项，再点“提交答案”。"


class SourceError(Exception):
    pass


def parse(text):
    problems = []
    cur = None
    for lineno, raw in enumerate(text.split("\n"), 1):
        line = raw.rstrip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("@"):
            parts = [p.strip() for p in line[1:].split("|")]
            if len(parts) != 3 or not parts[0].isdigit():
                raise SourceError(f"行 {lineno}: 题头应写成“@ 题号 | 专题 | 年级”")
            cur = {"n": int(parts[0]), "topic": parts[1], "grade": parts[2],
                   "Q": [], "P": [], "A": None, "U": "", "C": [], "G": None, "E": [],
                   "line": lineno}
            problems.append(cur)
            continue
        m = re.match(r"^([QPAUCGE]):\s?(.*)$", line)
        if not m or cur is None:
            raise SourceError(f"行 {lineno}: 看不懂这一行：{line}")
        key, value = m.group(1), m.group(2).strip()
        if key in ("Q", "P", "E"):
            cur[key].append(value)
        elif key == "C":
            letter, sep, choice = value.partition("|")
            if not sep:
                raise SourceError(f"行 {lineno}: 选项应写成“字母 | 内容”")
            cur["C"].append((letter.strip(), choice.strip()))
        else:
            if cur[key] not in (None, ""):
                raise SourceError(f"行 {lineno}: {key} 写了两次")
            cur[key] = value
    return problems


def check(p, zimu):
    n = p["n"]
    fail = lambda why: SourceError(f"第{n}题: {why}")
    if not p["topic"]:
        raise fail("没有专题")
    if p["grade"] not in GRADES:
        raise fail(f"年级写错：{p['grade']}")
    if not p["Q"]:
        raise fail("没有题目")
    is_choice = bool(p["C"]) or p["G"] is not None
    if is_choice:
        if p["A"] is not None or p["U"]:
            raise fail("选择题不能再写 A: 或 U:")
        if [c[0] for c in p["C"]] != LETTERS:
            raise fail("选择题要有 A、B、C、D 四个选项，按顺序写")
        texts = [c[1] for c in p["C"]]
        if any(not t for t in texts) or len(set(texts)) != 4:
            raise fail("四个选项的内容不能为空，也不能相同")
        if p["G"] not in LETTERS:
            raise fail("G: 要写 A、B、C、D 中的一个")
    else:
        if p["A"] is None or not ANSWER_RE.match(p["A"]):
            raise fail(f"填空题的答案要写成整数或有限小数（末尾不带 0）：{p['A']}")
    e = p["E"]
    if len(e) < 3 or not e[-1].startswith("答："):
        raise fail("讲解至少三行，最后一行以“答：”开头")
    for line in e:
        if not line:
            raise fail("讲解里有空行")
        if any(ch in line for ch in '"<>&'):
            raise fail(f"讲解里不能有 \" < > & 这些字符：{line}")
        if "[br]" in line:
            raise fail("讲解里不要自己写 [br]，换行就另起一行 E:")
        rest = IMG_RE.sub("", line)
        if "[img" in rest or "]]]]]]" in rest:
            raise fail(f"讲解里的图写法不对：{line}")
        for num in IMG_RE.findall(line):
            if int(num) != n:
                raise fail(f"讲解里的图应是本题的 aoshu{n}.gif")
    pictures = list(p["P"]) + [f"aoshu{k}.gif" for line in e for k in IMG_RE.findall(line)]
    for pic in pictures:
        if pic != f"aoshu{n}.gif":
            raise fail(f"图应叫 aoshu{n}.gif：{pic}")
        if not os.path.isfile(os.path.join(zimu, pic)):
            raise fail(f"缺少图片 content/zimu/{pic}（先运行 tools/make_aoshu_pictures_1.sh）")


def page(p):
    n = p["n"]
    out = ["<!DOCTYPE html>", '<html lang="zh-CN">', "<head>", '<meta charset="utf-8">',
           f"<title>奥数题详解 第{n}题</title>", "<style>", STYLE, "</style>", "</head>", "<body>",
           f"<h3>奥数题详解 第{n}题</h3>",
           f'<p class="topic">专题：{p["topic"]}　　适合年级：{p["grade"]}</p>',
           '<div class="question">']
    out += [f"<p>{q}</p>" for q in p["Q"]]
    out += [f'<p><img src="{pic}" alt="第{n}题的图"></p>' for pic in p["P"]]
    out.append("</div>")
    if p["C"]:
        out.append(f'<p class="tip">{TIP_CHOICE}</p>')
        for i, (letter, text) in enumerate(p["C"], 1):
            good = ' tag="good"' if letter == p["G"] else ""
            out.append(f'<p class="choice"><input type=radio name=R{i} value="{letter}"{good}> '
                       f"{letter}．{html.escape(text, quote=False)}</p>")
    else:
        out.append(f'<p class="tip">{TIP_ANSWER}</p>')
        out.append(f'<p>答：<input class=text name=answer type=text size=11 tag="{p["A"]}">'
                   f"{html.escape(p['U'], quote=False)}</p>")
    explanation = "[br]".join(p["E"])
    out.append(f'<p><input class=button name=finish type=button value=提交答案 tag="{explanation}"></p>')
    out += ["</body>", "</html>"]
    return "\n".join(out) + "\n"


def main():
    with open(SOURCE, encoding="utf-8") as f:
        problems = parse(f.read())
    numbers = [p["n"] for p in problems]
    if numbers != list(range(FIRST, LAST + 1)):
        raise SourceError(f"题号应从 {FIRST} 到 {LAST} 依次排列")
    for p in problems:
        check(p, ZIMU)
    for p in problems:
        with open(os.path.join(ZIMU, f"aoshu{p['n']}.htm"), "w", encoding="utf-8", newline="\n") as f:
            f.write(page(p))
    kinds = sum(1 for p in problems if p["C"])
    print(f"写好 {len(problems)} 页：选择题 {kinds} 道，填空题 {len(problems) - kinds} 道。")


if __name__ == "__main__":
    try:
        main()
    except SourceError as err:
        sys.exit(f"make_aoshu_pages_1.py: {err}")
