#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The 37 worked word problems of grade 4 and the script that writes their pages
content/qorvu/yyts/yyt4/<n>.htm (n = 1 .. 37).

Each problem is either
  - a choice problem: four choices; the radios R1 .. R4 carry the values A .. D and the right
    one carries tag="good"; or
  - an answer problem: one box "answer" whose tag is the expected answer as the child types it
    (digits, at most a decimal point), with its unit written after the box.
The explanation goes into the tag of the button "finish": plain text, one paragraph per line,
a picture as its bare file name (yyt4_<n>.gif, drawn by tools/make_yyt_pictures.sh), ending
with the sentence "答：……".

Usage: tools/yyt4_source.py   (writes the 37 pages; checks every problem first)
"""
import re
import sys
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "content" / "qorvu" / "yyts" / "yyt4"

# (number, question, choices or None, right choice letter or the answer, unit, explanation,
#  picture shown under the question or None)
PROBLEMS = [
    (1, "一辆汽车从甲地开往乙地，每小时行85千米，行了6小时正好到达乙地。甲、乙两地相距多少千米？",
     None, "510", "千米", """这是一道行程问题，数量关系是：速度×时间＝路程。
汽车每小时行85千米，这是速度；行了6小时，这是时间。
85×6＝510（千米）
答：甲、乙两地相距510千米。""", None),

    (2, "学校买了15个篮球，每个篮球78元。一共要付多少元？",
     ["1070元", "1170元", "1160元", "93元"], "B", "", """单价×数量＝总价。
78×15＝1170（元）
可以这样算：78×10＝780，78×5＝390，780＋390＝1170。
选项D是把78和15相加了，不对。
答：一共要付1170元。""", None),

    (3, "小林每分钟打45个字。他打一篇1260个字的文章，要用多少分钟？",
     None, "28", "分钟", """工作总量÷工作效率＝工作时间。
1260÷45＝28（分钟）
验算：45×28＝1260，对了。
答：要用28分钟。""", None),

    (4, "甲、乙两地相距480千米。两辆汽车同时从两地出发，相对开出，一辆每小时行65千米，另一辆每小时行55千米。经过几小时两车相遇？",
     ["4小时", "3小时", "5小时", "8小时"], "A", "", """两车相对开出，每小时两车一共行：65＋55＝120（千米），这叫速度和。
相遇时，两车正好一起行完全程480千米。
480÷120＝4（小时）
验算：65×4＋55×4＝260＋220＝480（千米）。
答：经过4小时两车相遇。""", "yyt4_4.gif"),

    (5, "在一条长150米的小路一旁种树，每隔5米种一棵，两端都要种。一共要种多少棵树？",
     None, "31", "棵", """先求150米里有几个5米，也就是小路被分成了几段：
150÷5＝30（段）
两端都种时，棵数比段数多1。看图：4段有5棵树。
yyt4_5.gif
30＋1＝31（棵）
答：一共要种31棵树。""", None),

    (6, "两栋楼相距60米，在两栋楼之间种一排树，每隔4米种一棵，靠楼的两端不种。一共要种多少棵树？",
     None, "14", "棵", """60÷4＝15（段）
两端都不种时，棵数比段数少1：
15－1＝14（棵）
答：一共要种14棵树。""", None),

    (7, "一个圆形花坛的周长是72米，沿着花坛的边每隔6米摆一盆花。一共要摆多少盆花？",
     ["11盆", "13盆", "6盆", "12盆"], "D", "", """沿着花坛摆一圈，线路是封闭的，头和尾连在一起，这时盆数正好等于段数。
72÷6＝12（段），所以要摆12盆。
答：一共要摆12盆花。""", None),

    (8, "笼子里有鸡和兔共10只，从下面数，一共有32条腿。兔有多少只？",
     None, "6", "只", """用列表的方法，一个一个地试。鸡有2条腿，兔有4条腿。
兔3只，鸡7只：腿有12＋14＝26（条），少了；
兔4只，鸡6只：腿有16＋12＝28（条），还少；
兔5只，鸡5只：腿有20＋10＝30（条），还少；
兔6只，鸡4只：腿有24＋8＝32（条），正好！
可以看出：每多1只兔、少1只鸡，腿就多2条。
答：兔有6只。""", None),

    (9, "停车场里有三轮车和自行车共12辆，一共有30个轮子。三轮车有多少辆？",
     ["4辆", "5辆", "6辆", "8辆"], "C", "", """假设12辆都是自行车，轮子有：12×2＝24（个），比30个少了30－24＝6（个）。
把1辆自行车换成1辆三轮车，轮子多1个。
6÷1＝6（辆），三轮车有6辆，自行车有12－6＝6（辆）。
检验：6×3＋6×2＝18＋12＝30（个）。
答：三轮车有6辆。""", None),

    (10, "小明前四次数学测验的成绩分别是86分、92分、88分、94分。他这四次测验的平均成绩是多少分？",
     None, "90", "分", """平均数＝总数÷份数。
86＋92＋88＋94＝360（分）
360÷4＝90（分）
答：这四次测验的平均成绩是90分。""", None),

    (11, "小红前三次数学测验的平均成绩是88分。第四次要考多少分，四次的平均成绩才能正好是90分？",
     ["90分", "92分", "96分", "98分"], "C", "", """四次平均90分，四次的总分就是：90×4＝360（分）。
前三次平均88分，前三次的总分是：88×3＝264（分）。
第四次要考：360－264＝96（分）。
答：第四次要考96分。""", None),

    (12, "一个长方形操场长120米，宽80米。它的面积是多少公顷？",
     None, "0.96", "公顷", """长方形的面积＝长×宽。
120×80＝9600（平方米）
1公顷＝10000平方米，9600平方米＝0.96公顷。
答：操场的面积是0.96公顷。""", None),

    (13, "用篱笆围一块长方形菜地，菜地的一条长边靠着墙，这条边不用围篱笆（如图）。菜地长25米，宽16米，篱笆长多少米？",
     ["82米", "57米", "66米", "41米"], "B", "", """靠墙的那条长边不用围，篱笆只要围一条长边和两条宽边：
25＋16×2＝25＋32＝57（米）
选项A是整个长方形的周长，选项C是围了两条长边和一条宽边。
答：篱笆长57米。""", "yyt4_13.gif"),

    (14, "3台抽水机4小时抽水720吨。照这样计算，5台抽水机6小时可以抽水多少吨？",
     None, "1800", "吨", """先求1台抽水机1小时抽水多少吨：
720÷3÷4＝60（吨）
再求5台抽水机6小时抽水多少吨：
60×5×6＝1800（吨）
答：5台抽水机6小时可以抽水1800吨。""", None),

    (15, "一批零件，每天做120个，15天可以做完。如果每天做150个，多少天可以做完？",
     ["10天", "14天", "18天", "12天"], "D", "", """先求这批零件一共有多少个：
120×15＝1800（个）
再求每天做150个要多少天：
1800÷150＝12（天）
答：每天做150个，12天可以做完。""", None),

    (16, "小红买一本笔记本用了4.5元，买一支钢笔用了12.8元。她付了20元，应找回多少元？",
     None, "2.7", "元", """方法一：20－4.5－12.8＝15.5－12.8＝2.7（元）
方法二：先算一共用了多少元，4.5＋12.8＝17.3（元），再算20－17.3＝2.7（元）。
答：应找回2.7元。""", None),

    (17, "一根绳子长8.4米，第一次剪去2.35米，第二次剪去3.05米，还剩多少米？",
     ["3米", "3.5米", "2.9米", "3.1米"], "A", "", """一个数连续减去两个数，等于减去这两个数的和。
8.4－2.35－3.05
＝8.4－（2.35＋3.05）
＝8.4－5.4
＝3（米）
答：还剩3米。""", None),

    (18, "学校买了25套桌椅，每张桌子84元，每把椅子16元。一共要用多少元？",
     None, "2500", "元", """一套桌椅是一张桌子和一把椅子：84＋16＝100（元）。
25套：100×25＝2500（元）。
合起来列式：（84＋16）×25＝2500（元）。
答：一共要用2500元。""", None),

    (19, "四年级一班和二班共有86人，一班比二班多4人。一班有多少人？",
     ["41人", "43人", "44人", "45人"], "D", "", """假设二班也多4人，两个班就一样多，总人数变成：86＋4＝90（人）。
一班的人数是：90÷2＝45（人）。
二班的人数是：45－4＝41（人）。
检验：45＋41＝86，45－41＝4。
答：一班有45人。""", None),

    (20, "一辆汽车从甲城开往乙城，每小时行60千米，用了5小时到达。返回时只用了4小时，返回时平均每小时行多少千米？",
     None, "75", "千米", """先求两城之间的路程：
60×5＝300（千米）
返回时路程不变，用了4小时：
300÷4＝75（千米）
答：返回时平均每小时行75千米。""", None),

    (21, "修一条长640米的路，甲队每天修45米，乙队每天修35米。两队合修，多少天可以修完？",
     ["8天", "16天", "14天", "10天"], "A", "", """两队每天一共修：45＋35＝80（米）
640÷80＝8（天）
答：两队合修，8天可以修完。""", None),

    (22, "有480名同学去参观科技馆，每辆大客车最多坐45人。至少需要多少辆大客车？",
     None, "11", "辆", """480÷45＝10（辆）……30（人）
坐满10辆车后还剩30人，这30人也要坐车，所以还要再加1辆：
10＋1＝11（辆）
答：至少需要11辆大客车。""", None),

    (23, "王老师带了200元去买足球，每个足球36元。最多能买几个足球？",
     ["5个", "6个", "4个", "7个"], "A", "", """200÷36＝5（个）……20（元）
剩下的20元不够再买一个足球，所以最多能买5个。
想一想：买6个要36×6＝216（元），比200元多。
答：最多能买5个足球。""", None),

    (24, "一个三角形的两个内角分别是65°和47°，第三个内角是多少度？",
     None, "68", "度", """三角形的内角和是180°。
180°－65°－47°＝68°
答：第三个内角是68°。""", None),

    (25, "一个等腰三角形的顶角是70°，它的一个底角是多少度？",
     ["110°", "55°", "70°", "35°"], "B", "", """等腰三角形的两个底角相等。
两个底角一共是：180°－70°＝110°
一个底角是：110°÷2＝55°
答：它的一个底角是55°。""", None),

    (26, "一件上衣比一条裤子贵48元。妈妈买了3件上衣和3条裤子，一共用了636元。一条裤子多少元？",
     None, "82", "元", """3件上衣和3条裤子，正好是3套。一件上衣和一条裤子一共：
636÷3＝212（元）
上衣比裤子贵48元，裤子的价钱是：
（212－48）÷2＝82（元）
检验：上衣82＋48＝130（元），（130＋82）×3＝636（元）。
答：一条裤子82元。""", None),

    (27, "一个正方形花坛，每条边上摆5盆花，四个角上都摆。一共摆了多少盆花？",
     ["20盆", "16盆", "17盆", "15盆"], "B", "", """每条边5盆，4条边是5×4＝20（盆）。
可是四个角上的花，每盆都被两条边各算了一次，多算了4盆：
20－4＝16（盆）
yyt4_27.gif
也可以这样想：每条边去掉一个角，算4盆，4×4＝16（盆）。
答：一共摆了16盆花。""", None),

    (28, "小明从家走到学校，每分钟走65米，走了12分钟。放学时他沿原路回家，每分钟走60米，要走多少分钟？",
     None, "13", "分钟", """先求家到学校的路程：
65×12＝780（米）
再求回家要走多少分钟：
780÷60＝13（分钟）
答：回家要走13分钟。""", None),

    (29, "龟和鹤一共15只，一共有40条腿。鹤有多少只？",
     ["5只", "8只", "10只", "7只"], "C", "", """龟有4条腿，鹤有2条腿。
假设15只都是鹤，腿有：15×2＝30（条），比40条少了10条。
把1只鹤换成1只龟，腿多2条。
龟有：10÷2＝5（只），鹤有：15－5＝10（只）。
检验：5×4＋10×2＝20＋20＝40（条）。
注意：5只是龟的只数，题目问的是鹤。
答：鹤有10只。""", None),

    (30, "一块长方形麦田长500米，宽300米。这块麦田的面积是多少公顷？",
     None, "15", "公顷", """500×300＝150000（平方米）
1公顷＝10000平方米，150000平方米＝15公顷。
答：这块麦田的面积是15公顷。""", None),

    (31, "某森林公园的面积是3平方千米，合多少公顷？",
     ["30公顷", "3000公顷", "30000公顷", "300公顷"], "D", "", """1平方千米＝100公顷。
3×100＝300（公顷）
答：3平方千米合300公顷。""", None),

    (32, "一台织布机每小时织布18米。8台这样的织布机5小时能织布多少米？",
     None, "720", "米", """方法一：先算8台1小时织多少米，18×8＝144（米），再算5小时，144×5＝720（米）。
方法二：先算1台5小时织多少米，18×5＝90（米），再算8台，90×8＝720（米）。
答：8台织布机5小时能织布720米。""", None),

    (33, "一本故事书厚0.8厘米，100本这样的故事书摞起来，高多少厘米？",
     ["8厘米", "80厘米", "800厘米", "0.08厘米"], "B", "", """一个小数乘100，小数点向右移动两位。
0.8×100＝80（厘米）
答：100本故事书摞起来高80厘米。""", None),

    (34, "一条路长400米，在路的两侧每隔8米种一棵树，两端都要种。一共要种多少棵树？",
     None, "102", "棵", """先算一侧：400÷8＝50（段），两端都种，棵数比段数多1：50＋1＝51（棵）。
路的两侧都种：51×2＝102（棵）
答：一共要种102棵树。""", None),

    (35, "爸爸今年40岁，儿子今年12岁。几年后爸爸的年龄是儿子的3倍？",
     ["2年后", "4年后", "3年后", "6年后"], "A", "", """爸爸和儿子的年龄差永远不变：40－12＝28（岁）。
当爸爸的年龄是儿子的3倍时，年龄差28岁正好是儿子年龄的3－1＝2（倍）。
那时儿子的年龄是：28÷2＝14（岁）
14－12＝2（年）
检验：2年后爸爸42岁，儿子14岁，42÷14＝3。
答：2年后爸爸的年龄是儿子的3倍。""", None),

    (36, "一辆汽车每行驶100千米耗油8升。照这样计算，行驶600千米要耗油多少升？",
     None, "48", "升", """先求600千米里有几个100千米：
600÷100＝6
每个100千米耗油8升：
8×6＝48（升）
答：行驶600千米要耗油48升。""", None),

    (37, "有38人去划船。大船每条坐6人，租金30元；小船每条坐4人，租金24元。怎样租船最省钱？",
     ["租7条大船", "租6条大船和1条小船", "租5条大船和2条小船", "租10条小船"], "C", "", """先比较每人的价钱：大船每人30÷6＝5（元），小船每人24÷4＝6（元）。大船便宜，要尽量多租大船，还要尽量不空座位。
A：30×7＝210（元），空4个座位；
B：30×6＋24×1＝204（元），空2个座位；
C：正好坐6×5＋4×2＝38（人），30×5＋24×2＝198（元），没有空座位；
D：24×10＝240（元）。
答：租5条大船和2条小船最省钱，一共198元。""", None),
]

STYLE = """body { font-family: "Noto Sans CJK SC", "Microsoft YaHei", sans-serif; font-size: 18px; line-height: 1.8; margin: 20px 40px; color: #222; background: #fffdf5; }
h3 { color: #2a62b0; font-size: 22px; margin-bottom: 8px; }
.question { margin: 6px 0 14px; }
.choice { margin: 4px 0 4px 16px; }
.hint { color: #777; font-size: 15px; }"""

LETTERS = "ABCD"


def check(problem):
    n, question, choices, answer, unit, expl, picture = problem
    errs = []
    pictures = re.findall(r"yyt4_\d+\.gif", expl)
    rest = re.sub(r"yyt4_\d+\.gif", "", expl)
    if "yyt" in rest or "gif" in rest:
        errs.append("the explanation holds yyt or gif outside a picture name")
    if any(p != f"yyt4_{n}.gif" for p in pictures) or (picture and picture != f"yyt4_{n}.gif"):
        errs.append("a picture of another problem")
    if any(c in expl for c in '"<>&'):
        errs.append("the explanation holds a quote, an angle bracket or &")
    if not expl.split("\n")[-1].startswith("答："):
        errs.append('the explanation does not end with the sentence "答：……"')
    if choices is None:
        if not re.fullmatch(r"\d+(\.\d*[1-9])?", answer):
            errs.append(f"answer '{answer}' is not a plain whole number or finite decimal")
        if not unit:
            errs.append("answer box without a unit")
        elif answer + unit not in expl.split("\n")[-1] and answer + "°" not in expl.split("\n")[-1]:
            errs.append("the answer sentence does not give the box's answer")
    else:
        if len(choices) != 4 or len(set(choices)) != 4 or answer not in LETTERS:
            errs.append("a choice problem needs four different choices and one right letter")
        elif not any(part in expl.split("\n")[-1] for part in choices[LETTERS.index(answer)].split("和")):
            errs.append("the answer sentence does not give the right choice")
    for text in [question] + (choices or []):
        if any(c in text for c in '"<>&'):
            errs.append("quote, angle bracket or & in the question or a choice")
    return [f"第{n}题: {e}" for e in errs]


def page(problem):
    n, question, choices, answer, unit, expl, picture = problem
    title = f"四年级应用题 第{n}题"
    out = ["<!DOCTYPE html>", '<html lang="zh-CN">', "<head>", '<meta charset="utf-8">',
           f"<title>{title}</title>", "<style>", STYLE, "</style>", "</head>", "<body>",
           f"<h3>{title}</h3>", f'<p class="question">{question}</p>']
    if picture:
        out.append(f'<p><img src="{picture}" alt="{title}的图"></p>')
    if choices:
        for i, (letter, text) in enumerate(zip(LETTERS, choices), 1):
            good = ' tag="good"' if letter == answer else ""
            out.append(f'<p class="choice"><input type=radio name=R{i} value="{letter}"{good}> {letter}．{text}</p>')
        out.append('<p class="hint">选好一个答案，再按“提交答案”。</p>')
    else:
        out.append(f'<p>答案：<input class=text name=answer type=text size=11 tag="{answer}">{unit}</p>')
        out.append('<p class="hint">方框里只填数，单位已经写在后面了。</p>')
    out.append(f'<p><input class=button name=finish type=button value=提交答案 tag="{expl}"></p>')
    out += ["</body>", "</html>", ""]
    return "\n".join(out)


def main():
    numbers = [p[0] for p in PROBLEMS]
    errs = [] if numbers == list(range(1, 38)) else ["the problems are not numbered 1 .. 37"]
    for p in PROBLEMS:
        errs += check(p)
    if errs:
        print("\n".join(errs))
        return 1
    OUT.mkdir(parents=True, exist_ok=True)
    for p in PROBLEMS:
        (OUT / f"{p[0]}.htm").write_text(page(p), encoding="utf-8", newline="\n")
    print(f"wrote {len(PROBLEMS)} pages to {OUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
