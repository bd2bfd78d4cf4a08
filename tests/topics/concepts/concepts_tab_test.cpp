// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "基础概念" in a headless window: its tree, the banks that grow it, the recordings, the
// files it opens and the true-or-false sets it marks.
#include "marking/marking_fixture.h"
#include "topics/concepts/concept_pages.h"
#include "topics/concepts/true_false_rule.h"

#include <QFile>

namespace tf {
namespace {

// Exercises the concepts tab through MarkingTest's headless form. SetUp opens the tab, so each
// test starts from a freshly built tree, and click sends a node key to TreeView1_NodeClick. The
// tests cover the tree shape, bank groups that add their entries once per tab visit, recordings
// that start and stop, the addresses opened in the second view, and how a stored true-or-false set
// is shown and then marked. copyContent puts a real content file into the test folder for the
// pages that read one.
constexpr int kConceptsTab = 5;

class ConceptsTab : public testing::MarkingTest {
protected:
    void SetUp() override { form().TabStrip1_Click(kConceptsTab); }
    void click(const char* key) { form().TreeView1_NodeClick(QString::fromLatin1(key)); }
    int childCount(const char* key) { return form().tree.childCount(QString::fromLatin1(key)); }
    // Copies a shipped content file into the test's own folder under the same relative path. The
    // assertion stops the test if the source cannot be opened.
    void copyContent(const QString& relative) {
        QFile f(QStringLiteral(TALLYFERN_CONTENT_DIR "/") + relative);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
        writeFile(relative, f.readAll());
    }
    QString body() { return form().page.bodyHtml(); }
};

TEST_F(ConceptsTab, TreeHasTheListedShape) {
    const auto& nodes = form().tree.nodes();
    // There are 33 nodes before any bank is opened. The content walk builds its expected total on
    // this number.
    ASSERT_EQ(nodes.size(), 33u);
    QStringList roots, expanded;
    for (const auto& n : nodes) {
        if (n.parentKey.isEmpty()) roots << n.key + u' ' + n.text + u' ' + n.tag;
        if (n.expanded) expanded << n.key;
    }
    // Each root is written as key, caption and tag, in insertion order. All three roots start
    // expanded.
    EXPECT_EQ(roots, QStringList({"q600 基础知识 {600", "q66878 判断题 #66878", "q6016 小学英语 {6016"}));
    EXPECT_EQ(expanded, QStringList({"q600", "q66878", "q6016"}));
    EXPECT_EQ(form().tree.find(QStringLiteral("q601305"))->parentKey, QStringLiteral("q6013"));
    // The English terms keep the catalogue's order, not the order of their numbers.
    QStringList english;
    for (const auto* n : form().tree.children(QStringLiteral("q6016"))) english << n->tag;
    EXPECT_EQ(english.join(u' '),
              QStringLiteral("{6008 {6010 {6014 {6015 {6011 {6012 {6017 {6018 {6019 {6020 {6021 {6022 {6007"));
}

TEST_F(ConceptsTab, ABankAddsItsEntriesOncePerTabVisit) {
    // A bank group starts with no children; its entries appear only on the first click.
    EXPECT_EQ(childCount("q6002"), 0);
    click("q6002");
    const int entries = childCount("q6002");
    EXPECT_GE(entries, 15);
    EXPECT_TRUE(form().tree.find(QStringLiteral("q6002"))->expanded);
    // A child's key and tag are the group's followed by three digits, so the first entry of q6002
    // and {6002 becomes q6002001 and {6002001.
    EXPECT_EQ(form().tree.find(QStringLiteral("q6002001"))->tag, QStringLiteral("{6002001"));
    EXPECT_TRUE(body().contains(QStringLiteral("<h1>整数</h1>")));

    // A second click adds nothing. The child count stays the same, and the window view has seen
    // only one tree addition.
    click("q6002");
    EXPECT_EQ(childCount("q6002"), entries);
    EXPECT_EQ(session->windowView.treeAdds, 1);
    click("q6003");  // each bank has its own flag
    EXPECT_GE(childCount("q6003"), 15);

    // Leaving the tab and coming back rebuilds the tree without bank entries, so the next click
    // adds them again.
    form().TabStrip1_Click(0);
    form().TabStrip1_Click(kConceptsTab);
    EXPECT_EQ(childCount("q6002"), 0);
    click("q6002");
    EXPECT_EQ(childCount("q6002"), entries);
}

TEST_F(ConceptsTab, AnEntryIsShownAndReadAloudWhenItsRecordingExists) {
    // Writes a three-byte file at the path entryRecording gives for 自然数. This gives q6002001 a
    // recording, while q6002002 still has none.
    writeFile(QStringLiteral("sound/自然数.mp3"), QByteArray("ID3"));
    click("q6002");
    click("q6002001");
    const QString caption = form().tree.find(QStringLiteral("q6002001"))->text;
    ASSERT_EQ(caption, QStringLiteral("自然数"));
    EXPECT_TRUE(body().startsWith(
        QStringLiteral("<font size=3><h1>自然数</h1><h2><br>&nbsp;&nbsp;&nbsp;&nbsp;我们在数物体的时候")))
        << body().toStdString();
    // The sound played is the absolute path of that file inside the session folder.
    EXPECT_EQ(session->sound.playing, session->folder.absolutePath(QStringLiteral("sound/自然数.mp3")));

    // No recording for this one: the page comes silently, and the last one has stopped.
    click("q6002002");
    EXPECT_TRUE(body().contains(QStringLiteral("<h1>整数</h1>")));
    EXPECT_TRUE(session->sound.playing.isEmpty());
    // played still holds only one item: the silent page added nothing and only stopped the first
    // recording.
    EXPECT_EQ(session->sound.played.size(), 1);

    // Another tab silences it too.
    click("q6002001");
    EXPECT_FALSE(session->sound.playing.isEmpty());
    form().TabStrip1_Click(0);
    EXPECT_TRUE(session->sound.playing.isEmpty());
}

TEST_F(ConceptsTab, FilesOpenInTheSecondViewAtTheNodesOwnPlace) {
    const struct {
        const char* key;
        const char* address;  // after the program folder
    } cases[] = {
        {"q6009", "/zimu/jihe.htm"},
        {"q6007", "/zimu/juzi.htm"},
    };
    for (const auto& c : cases) {
        session->pageView.log.clear();
        click(c.key);
        EXPECT_EQ(session->pageView.front, PageArea::Browser2) << c.key;
        // Plain files are logged as "second " followed by the folder path, with no file: scheme.
        EXPECT_EQ(session->pageView.log.first(), QStringLiteral("second ") + dir.path() + QString::fromUtf8(c.address))
            << c.key;
    }
    // Every word-list node opens the trainer at the term its caption names.
    const QStringList grades{"一", "二", "三", "四", "五", "六"};
    int terms = 0;
    for (const auto* n : form().tree.children(QStringLiteral("q6016"))) {
        if (!n->text.endsWith(QStringLiteral("单词"))) continue;
        const qsizetype at = n->text.indexOf(QStringLiteral("年级"));
        ASSERT_GT(at, 0) << n->text.toStdString();
        // The grade is the character just before 年级, turned into 1..6 by its place in grades. 第一学期
        // gives term a and anything else gives b, so a caption such as 三年级第一学期单词 expects
        // danci.htm#g3a.
        const QString grade = QString::number(grades.indexOf(n->text.mid(at - 1, 1)) + 1);
        const QString term = n->text.contains(QStringLiteral("第一学期")) ? QStringLiteral("a") : QStringLiteral("b");
        const QString key = n->key;
        session->pageView.log.clear();
        form().TreeView1_NodeClick(key);
        const QString want =
            QStringLiteral("second file://") + dir.path() + QStringLiteral("/zimu/danci.htm#g") + grade + term;
        EXPECT_EQ(session->pageView.log.first(), want) << key.toStdString();
        ++terms;
    }
    // Requiring 12 catches a word-list node whose caption no longer ends in 单词 and so is skipped
    // by the loop.
    EXPECT_EQ(terms, 12);
}

TEST_F(ConceptsTab, FormulaSheetsAndGroupsShowAPage) {
    // formulaSheetPage is compared as literal text: a full-size white layer holding one image,
    // whose path uses a backslash.
    EXPECT_EQ(topics::formulaSheetPage(601303),
              QStringLiteral("<div style='position:absolute; width:100%; height:100%; z-index: 1; left: 0px; top: 0px; "
                             "background-color: #FFFFFF'><img src=zimu\\gs-3.gif style='max-width:100%'>"));
    click("q601303");
    EXPECT_TRUE(body().contains(QStringLiteral("<img src=zimu\\gs-3.gif style="))) << body().toStdString();
    // Roots and groups show a page with a heading in the first view instead of opening a file.
    for (const char* key : {"q600", "q6013", "q66878", "q6016"}) {
        click(key);
        EXPECT_TRUE(body().contains(QStringLiteral("<h1>"))) << key;
        EXPECT_EQ(session->pageView.front, PageArea::Browser1) << key;
    }
}

TEST(TrueFalseAnswers, TicksCountAsTheWords) {
    const struct {
        const char* typed;
        const char* read;
    } cases[] = {{"√", "对"}, {"×", "错"}, {"对", "对"}, {"错", "错"}, {"x", "x"}, {"√ ", "√ "}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(topics::trueFalseAnswer(QString::fromUtf8(c.typed)), QString::fromUtf8(c.read)) << c.typed;
}

TEST_F(ConceptsTab, ATrueFalseSetIsShownWithoutAnswersAndMarkedByItsOwnStatements) {
    // The set reads zimu/2.html from the test folder, so the file is copied in before the click.
    copyContent(QStringLiteral("zimu/2.html"));
    form().defaultTiCount = 50;  // the sets have ten statements whatever the options say
    click("q668782");
    EXPECT_EQ(session->pageView.front, PageArea::Browser1);
    EXPECT_TRUE(session->pageView.body.contains(QStringLiteral("也可以填“√”")));
    // The HTML handed to the view has no tag= attribute, so the statements' answers are not in the
    // page source.
    EXPECT_FALSE(session->pageView.body.contains(QStringLiteral("tag=")));
    // Set 2: 对 错 错 对 错 错 错 对 对 对; the child writes ticks for some, misses the 3rd.
    typeAll({"√", "错", "对", "对", "×", "错", "×", "对", "√", "对"});
    scriptRecordDraws();
    press();
    // A √ typed for a 对 statement counts as right, just like the word itself.
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QStringLiteral("(√)"));
    // Box 3 holds 对 where the answer is 错, so it is marked wrong and the answer is shown. One
    // wrong out of ten gives 90.
    EXPECT_EQ(textAfter(QStringLiteral("answer3")), QStringLiteral("(×，正确答案：错)"));
    EXPECT_EQ(textAfter(QStringLiteral("answer5")), QStringLiteral("(√)"));
    EXPECT_EQ(textAfter(QStringLiteral("answer10")), QStringLiteral("(√)"));
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>你的得分是90分"))) << afterButton().toStdString();
    // Marking the set writes exactly one history file.
    EXPECT_EQ(historyFiles().size(), 1);
}

TEST_F(ConceptsTab, ASetNamedByItsCaptionNeverLeavesTheContentFolder) {
    // The set number comes from the caption between 第 and 份, so 第12份 wins over node 668781. When
    // the caption holds no number, as with ../../x, the node's own number gives 4.
    EXPECT_EQ(topics::trueFalseTarget(QStringLiteral("第3份"), 668783), QStringLiteral("zimu/3.html"));
    EXPECT_EQ(topics::trueFalseTarget(QStringLiteral("第12份"), 668781), QStringLiteral("zimu/12.html"));
    EXPECT_EQ(topics::trueFalseTarget(QStringLiteral("第../../x份"), 668784), QStringLiteral("zimu/4.html"));
    // A set whose file is missing says so on the page.
    click("q668785");
    EXPECT_TRUE(body().contains(QStringLiteral("程序文件夹里没有找到这个文件。")));
    EXPECT_FALSE(form().page.exists(QStringLiteral("finish")));
}

}  // namespace
}  // namespace tf
