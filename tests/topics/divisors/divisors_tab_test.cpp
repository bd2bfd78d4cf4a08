// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "约数和倍数" in a headless window: its tree, the lessons, the stories and banks whose
// "查看答案" reveals the worked answer, the word-problem file that grows the tree, and which rule
// marks each page.
#include "catalogue/tabs.h"
#include "dispatch/registry.h"
#include "marking/marking_fixture.h"
#include "page/builtin_texts.h"
#include "support/family_page.h"
#include "platform/gbk.h"
#include "topics/divisors/story_bank.h"

#include <QFile>

namespace tf {
namespace {

// Drives the divisors tab through MarkingTest's headless form. SetUp opens the tab and click sends
// a node key. revealFor clicks a node, sets the elapsed time to 8 seconds and presses the button,
// then returns the text after it. Word problems are read from zimu/fenjiezhiyinshu.txt in the test
// folder, written GBK-encoded from either hand-made text or the shipped UTF-8 file with CRLF line
// ends. The tests cover the tree, lessons, stories with their revealed answers, the banks and the
// file that grow the tree, drill marking, and which marking rule the registry picks for each node.
const int kDivisorTab = catalogue::tabIndex(catalogue::Tab::Divisors);

class DivisorTab : public testing::MarkingTest {
protected:
    void SetUp() override { form().TabStrip1_Click(kDivisorTab); }
    void click(const QString& key) { form().TreeView1_NodeClick(key); }
    QString body() { return form().page.bodyHtml(); }
    // Counts finish buttons in the body. Lessons and banks show none, while a story page shows
    // one.
    int finishButtons() { return static_cast<int>(body().count(QStringLiteral("name=finish"))); }
    QStringList childKeys(const QString& key) {
        QStringList out;
        for (const auto* n : form().tree.children(key)) out << n->key + u' ' + n->text + u' ' + n->tag;
        return out;
    }
    void writeWordProblems(const QString& utf8Text) {
        // The word-problem file is stored as GBK, so the text is encoded before it is written.
        writeFile(QStringLiteral("zimu/fenjiezhiyinshu.txt"), gbk::encode(utf8Text));
    }
    void copyContentWordProblems() {
        QFile f(QStringLiteral(TALLYFERN_CONTENT_DIR "/zimu/fenjiezhiyinshu.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        text.replace(u'\n', QStringLiteral("\r\n"));  // as the build writes it beside the program
        writeWordProblems(text);
    }
    QString revealFor(const QString& key) {
        click(key);
        scriptRecordDraws();
        // A fixed elapsed time makes every revealed answer end with 思考用时8秒！.
        form().pageState.elapsedSeconds = 8;
        press();
        return afterButton();
    }
};

TEST_F(DivisorTab, TreeHasTheListedShape) {
    QStringList roots, expanded;
    for (const auto& n : form().tree.nodes()) {
        if (n.parentKey.isEmpty()) roots << n.key + u' ' + n.text + u' ' + n.tag;
        if (n.expanded) expanded << n.key;
    }
    // 28 nodes exist before any bank or word-problem file adds children.
    EXPECT_EQ(form().tree.count(), 28);
    EXPECT_EQ(roots, QStringList({"q700 求最大公约数 {700", "q800 求最小公倍数 {800", "q8888700 分解质因数 {q8888700",
                                  "q75375 求利息 {75375"}));
    EXPECT_EQ(expanded, QStringList({"q700", "q800", "q8888700", "q75375"}));
    EXPECT_EQ(childKeys(QStringLiteral("q700")).last(), QStringLiteral("q7006 分场地 {7006"));
    EXPECT_EQ(childKeys(QStringLiteral("q800")).last(), QStringLiteral("q8005 应用题 {8005"));
    EXPECT_EQ(childKeys(QStringLiteral("q8888700")).first(), QStringLiteral("q8888701 基本概念 {8888701"));
    const QStringList interest = childKeys(QStringLiteral("q75375"));
    EXPECT_EQ(interest.first(), QStringLiteral("q7537508 最新银行利率表 {7537508"));
    EXPECT_EQ(interest.last(), QStringLiteral("q7537507 五年整存利息 {7537507"));
}

TEST_F(DivisorTab, FactorGroupReadsAsNumberZeroAndLeavesThePageAsItWas) {
    click(QStringLiteral("q7537502"));
    const QString drill = body();
    ASSERT_TRUE(drill.contains(QStringLiteral("name=finish")));
    click(QStringLiteral("q8888700"));
    // Clicking the q8888700 root leaves the body exactly as the drill page had it.
    EXPECT_EQ(body(), drill);
}

TEST_F(DivisorTab, LessonsAreTheirTextsWithoutAButton) {
    click(QStringLiteral("q7001"));
    EXPECT_TRUE(body().contains(QStringLiteral("[求两个数最大公约数的方法]")));
    // Lesson pages hold only their text, with no button to press.
    EXPECT_EQ(finishButtons(), 0);
    click(QStringLiteral("q8001"));
    EXPECT_TRUE(body().contains(QStringLiteral("[求两个数最小公倍数的方法]")));
    EXPECT_EQ(finishButtons(), 0);
    click(QStringLiteral("q8888701"));
    EXPECT_TRUE(body().contains(QStringLiteral("把一个合数用质因数相乘的形式表示出来，叫做分解质因数。")));
    EXPECT_TRUE(body().contains(QStringLiteral("<br><br>分解质因数的方法在求最大公约数和最小公倍数时有用")));
    EXPECT_EQ(finishButtons(), 0);
}

TEST_F(DivisorTab, DivisorStoriesShowTheirTextAndRevealTheirAnswer) {
    const struct {
        const char* key;
        const char16_t* text;
        const char16_t* answer;
    } cases[] = {
        {"q7005",
         u"有三根铜丝，第一根长24米，第二根长18米，第三根长30米，现在要把它们截成长短一样的小段，每段最长能是几米？一共可以截成多少段？",
         u"<h2>每段最长6米，一共可以截成12段。<br>"},
        {"q7006",
         u"一块长方形场地，长60米，宽36米。要把它分成面积相同的正方形，并使面积最大，而分完后还不能有余地，正方形的边长最长应是多少米？能分成多少个这样的正方形场地？",
         u"<h2>正方形的边长最长是12米，能分成15个这样的正方形场地。<br>"},
    };
    for (const auto& c : cases) {
        click(QString::fromLatin1(c.key));
        // A story page is exactly its text plus the view-answer block inside the font wrapper,
        // with nothing else around it.
        EXPECT_EQ(body(), testing::asBody(page::fontWrapped(form().pageSettings(),
                                                            QString::fromUtf16(c.text) + page::viewAnswerBlock())));
        const QString revealed = revealFor(QString::fromLatin1(c.key));
        EXPECT_TRUE(revealed.startsWith(QString::fromUtf16(c.answer))) << revealed.toStdString();
        EXPECT_TRUE(revealed.contains(QStringLiteral("</h2><br>思考用时8秒！")));
    }
}

TEST_F(DivisorTab, LcmBankAddsItsStoriesOncePerVisitAndEachRevealsItsAnswer) {
    // The first click on q8005 adds its stories and shows no button; a second click adds nothing.
    click(QStringLiteral("q8005"));
    const QStringList stories = childKeys(QStringLiteral("q8005"));
    ASSERT_GE(stories.size(), 12);
    // Every entry of the bank is whole: none was left out of the tree.
    EXPECT_EQ(stories.size(), topics::splitBracketText(builtinText(18)).size() - 1);
    // A story key is its piece index plus one, in three digits. Piece 0 gives no node, so the
    // first story is 002 and the count is one less than the number of pieces.
    EXPECT_EQ(stories.first(), QStringLiteral("q8005002 两路公共汽车 {8005002"));
    EXPECT_EQ(form().tree.find(QStringLiteral("q8005002"))->image, 2);
    EXPECT_EQ(finishButtons(), 0);
    click(QStringLiteral("q8005"));
    EXPECT_EQ(childKeys(QStringLiteral("q8005")).size(), stories.size());

    click(QStringLiteral("q8005003"));
    EXPECT_TRUE(body().contains(QStringLiteral("<h1>排队做操</h1><h2>体育课上")));
    // The answer, 48人, stays off the page until the button is pressed.
    EXPECT_FALSE(body().contains(QStringLiteral("48人")));
    EXPECT_EQ(finishButtons(), 1);
    const QString revealed = revealFor(QStringLiteral("q8005003"));
    EXPECT_TRUE(revealed.startsWith(QStringLiteral("<h2>这个班有48人。<br>人数既是6的倍数")));
    // Revealing leaves no answers pending and writes one history file.
    EXPECT_FALSE(form().pageState.answersPending);
    EXPECT_EQ(historyFiles().size(), 1);

    form().TabStrip1_Click(0);
    form().TabStrip1_Click(kDivisorTab);
    // Leaving the tab and coming back drops the stories, so the next click adds them again.
    EXPECT_TRUE(childKeys(QStringLiteral("q8005")).isEmpty());
    click(QStringLiteral("q8005"));
    EXPECT_EQ(childKeys(QStringLiteral("q8005")).size(), stories.size());
}

TEST_F(DivisorTab, WordProblemFileGrowsTheTreeAndEntryTenIsNodeEleven) {
    copyContentWordProblems();
    click(QStringLiteral("q8888705"));
    const QStringList problems = childKeys(QStringLiteral("q8888705"));
    ASSERT_GE(problems.size(), 12);
    QFile f(QStringLiteral(TALLYFERN_CONTENT_DIR "/zimu/fenjiezhiyinshu.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(problems.size(), topics::splitBracketText(QString::fromUtf8(f.readAll())).size() - 1);
    EXPECT_EQ(problems.first(), QStringLiteral("q888870502 长方形的长和宽 {888870502"));
    // The tenth entry is piece 10, so its key ends in 11. Word-problem nodes carry image 1 and
    // selected image 2, unlike the lcm stories, which use image 2.
    const catalogue::TopicNode* eleven = form().tree.find(QStringLiteral("q888870511"));
    ASSERT_NE(eleven, nullptr);
    EXPECT_EQ(eleven->text, QStringLiteral("和与积"));  // the tenth entry of the file
    EXPECT_EQ(eleven->image, 1);
    EXPECT_EQ(eleven->selectedImage, 2);

    click(QStringLiteral("q888870511"));
    EXPECT_TRUE(body().contains(QStringLiteral("<h1>和与积</h1><h2>两个质数的和是20，积是91。")));
    // The answer 7和13 stays hidden until the reveal below.
    EXPECT_FALSE(body().contains(QStringLiteral("7和13")));
    EXPECT_TRUE(revealFor(QStringLiteral("q888870511")).startsWith(QStringLiteral("<h2>这两个质数是7和13。<br>把91分解质因数")));
}

// A hand-made file: the introduction, a good entry, one without "】", one without "答案=", and
// one whose answer spans two lines with blanks and a second "答案=".
TEST_F(DivisorTab, MalformedEntriesGetNoNodeButKeepTheirNumbers) {
    writeWordProblems(QStringLiteral("说明\r\n【甲】问题一\r\n答案=一\r\n【没有结束括号\r\n答案=二\r\n"
                                     "【丙】问题三没有答案\r\n【丁】问题  四\r\n答案=第一步 2×3\r\n答案=第二步\r\n"));
    click(QStringLiteral("q8888705"));
    // 甲 and 丁 keep the numbers 02 and 05 because the two broken entries between them still use up
    // 03 and 04.
    EXPECT_EQ(childKeys(QStringLiteral("q8888705")),
              QStringList({"q888870502 甲 {888870502", "q888870505 丁 {888870505"}));
    click(QStringLiteral("q888870505"));
    // Each space in a run becomes its own &nbsp;, as 问题  四 shows.
    EXPECT_TRUE(body().contains(QStringLiteral("<h1>丁</h1><h2>问题&nbsp;&nbsp;四</h2>")));
    // Only the first 答案= is removed. The second stays in the answer text, and the answer lines are
    // joined with <br>.
    EXPECT_TRUE(revealFor(QStringLiteral("q888870505"))
                    .startsWith(QStringLiteral("<h2>第一步&nbsp;2×3<br>答案=第二步</h2><br>思考用时8秒！")));
}

TEST_F(DivisorTab, MissingOrEmptyWordProblemFileSaysSoAndAddsNothing) {
    click(QStringLiteral("q8888705"));
    // With no file at all, the page says the file is missing and no node is added.
    EXPECT_TRUE(body().contains(QStringLiteral("找不到应用题文件")));
    EXPECT_TRUE(childKeys(QStringLiteral("q8888705")).isEmpty());

    writeWordProblems(QStringLiteral("只有说明，没有题目。\r\n【坏的题目没有结束括号"));
    click(QStringLiteral("q8888705"));
    // A file with only an introduction and a broken entry says there is no complete problem, and
    // adds nothing.
    EXPECT_TRUE(body().contains(QStringLiteral("没有完整的题目")));
    EXPECT_TRUE(childKeys(QStringLiteral("q8888705")).isEmpty());

    // A file taken away after its problems were listed: the problem's page and its answer say so.
    copyContentWordProblems();
    click(QStringLiteral("q8888705"));
    ASSERT_NE(form().tree.find(QStringLiteral("q888870502")), nullptr);
    // The file is removed after its nodes were added. The node remains, but its page reports the
    // missing file and has no finish button.
    session->folder.remove(QStringLiteral("zimu/fenjiezhiyinshu.txt"));
    click(QStringLiteral("q888870502"));
    EXPECT_TRUE(body().contains(QStringLiteral("找不到应用题文件")));
    EXPECT_EQ(finishButtons(), 0);
}

TEST_F(DivisorTab, DrillsAreMarkedPerQuestionAndEveryPageByItsRule) {
    form().defaultTiCount = 10;
    // Prime indexes of ten different products: 30 first, then 8, 12, 20, 28, 18, 42, 50, 70, 27.
    const int picks[10][3] = {{1, 2, 3}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 1, 4},
                              {1, 2, 2}, {1, 2, 4}, {1, 3, 3}, {1, 3, 4}, {2, 2, 2}};
    for (const auto& p : picks) {
        // Each question draws three prime indexes: two from 1..3 and one from 1..4. With 2, 3, 5
        // and 7 at indexes 1 to 4, {1,2,3} gives 2*3*5 = 30.
        draws->pushInt(1, 3, p[0]);
        draws->pushInt(1, 3, p[1]);
        draws->pushInt(1, 4, p[2]);
    }
    click(QStringLiteral("q8888702"));
    // A box's tag holds its expected answer, with the factors in ascending order joined by *.
    ASSERT_EQ(form().page.tag(QStringLiteral("answer1")), QStringLiteral("2*3*5"));
    QStringList typed;
    // The typed answers are copied from the tags, so every one is right until the first is
    // changed.
    for (int n = 1; n <= 10; ++n) typed << form().page.tag(QStringLiteral("answer") + QString::number(n));
    typed[0] = QStringLiteral("5*3*2");  // the right factors in another order are wrong
    typeAll(typed);
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QStringLiteral("(×，正确答案：2*3*5)"));
    EXPECT_EQ(textAfter(QStringLiteral("answer2")), QStringLiteral("(√)"));
    // Nine right out of ten gives 90.
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>你的得分是90分")));

    const struct {
        const char* key;
        const char* parentKey;
        const char* rule;
    } cases[] = {
        {"q7004", "q700", "time.conversion"},  // the one-box rule, registered once for "q7…" below 7005
        {"q8002", "q800", "divisors.drill"},
        {"q8888704", "q8888700", "divisors.drill"},
        {"q7005", "q700", "divisors.story-answer"},
        {"q8005004", "q8005", "divisors.lcm-story-answer"},
        {"q888870503", "q8888705", "divisors.factor-story-answer"},
        {"q7537501", "q75375", "divisors.interest"},
        {"q7537508", "q75375", "divisors.interest"},
    };
    for (const auto& c : cases) {
        Selection s;
        s.key = QString::fromLatin1(c.key);
        s.parentKey = QString::fromLatin1(c.parentKey);
        // The selection number is the key without its leading q, so q7537508 gives 7537508. The
        // registry picks the row from the key, the parent key and this number.
        s.number = s.key.mid(1).toInt();
        const MarkingRow* row = dispatch::markingRowFor(dispatch::tables(), s);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_STREQ(row->name, c.rule) << c.key;
    }
}

}  // namespace
}  // namespace tf
