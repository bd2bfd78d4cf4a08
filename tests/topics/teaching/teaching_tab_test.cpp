// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "同步教学" in a program folder of the test's own: grade files as a teacher may leave
// them, lessons with and without their files, the answers of a lesson and the term summaries.
#include "catalogue/tabs.h"
#include "html/html_document.h"
#include "platform/gbk.h"
#include "support/session_fixture.h"
#include "topics/teaching/grade_file.h"
#include "topics/teaching/teaching_pages.h"

namespace tf::topics {
namespace {

// The Teaching tab's position in the tab strip, looked up from the catalogue once so every test
// clicks the tab by that index.
const int kTeachingTab = catalogue::tabIndex(catalogue::Tab::Teaching);

// Shared helpers for driving the Teaching tab through the form's own event handlers and reading
// back its tree and page.
class TeachingTab : public testing::SessionTest {
protected:
    // Encodes the text as GBK before writing it into the test's folder. The GradeFileText test
    // shows that bytes which are not UTF-8 are decoded as GBK.
    void writeGbk(const QString& name, const QString& text) { writeFile(name, gbk::encode(text)); }
    // Clicking the tab builds the tree again from the files present at that moment. The
    // EveryClickOfTheTab test depends on this.
    void openTab() { form().TabStrip1_Click(kTeachingTab); }
    // "key caption tag" of the grade node's children, in tree order.
    QStringList unitsOf(const QString& gradeKey) {
        QStringList out;
        for (const catalogue::TopicNode* n : form().tree.children(gradeKey))
            out << n->key + u' ' + n->text + u' ' + n->tag;
        return out;
    }
    // Clicks a tree node by key and returns the page body it leaves behind, so a test can check
    // the page in one expression.
    QString click(const QString& key) {
        form().TreeView1_NodeClick(key);
        return form().page.bodyHtml();
    }
    // Sends the mouse-down and then the click to the element named finish, in the order a real
    // press of the button delivers them.
    void pressFinish() {
        form().pageMouseDown(QStringLiteral("finish"));
        form().pageClick(QStringLiteral("finish"));
    }
};

// Every grade and term node has a key of "q" plus the number in its tag after the brace; for
// example, tag {533302 goes with key q533302. Only the two group nodes are expanded.
TEST_F(TeachingTab, FixedNodesInTheirOrderWithOnlyTheTopLevelExpanded) {
    openTab();
    QStringList rows;
    // Each row reads parent>key text tag, with " +" added for an expanded node. Top-level nodes
    // have an empty parent key, so their rows begin with ">".
    for (const catalogue::TopicNode& n : form().tree.nodes())
        rows << n.parentKey + u'>' + n.key + u' ' + n.text + u' ' + n.tag +
                    (n.expanded ? QStringLiteral(" +") : QString());
    EXPECT_EQ(rows, (QStringList{
                        ">q5333 同步教学 {5333 +",
                        "q5333>q533302 小学1年级 {533302",
                        "q5333>q533303 小学2年级 {533303",
                        "q5333>q533304 小学3年级 {533304",
                        "q5333>q533305 小学4年级 {533305",
                        "q5333>q533306 小学5年级 {533306",
                        "q5333>q533307 小学6年级 {533307",
                        ">q5222 小学各年级知识点总结 {5222 +",
                        "q5222>q522202 小学1年级上 {522202",
                        "q5222>q522203 小学1年级下 {522203",
                        "q5222>q522204 小学2年级上 {522204",
                        "q5222>q522205 小学2年级下 {522205",
                        "q5222>q522206 小学3年级上 {522206",
                        "q5222>q522207 小学3年级下 {522207",
                        "q5222>q522208 小学4年级上 {522208",
                        "q5222>q522209 小学4年级下 {522209",
                        "q5222>q522210 小学5年级上 {522210",
                        "q5222>q522211 小学5年级下 {522211",
                    }));
    // Group nodes and grade nodes get different images.
    EXPECT_EQ(form().tree.find(QStringLiteral("q5333"))->image, catalogue::kImageGroup);
    EXPECT_EQ(form().tree.find(QStringLiteral("q533302"))->image, catalogue::kImageLeaf);
}

// A unit's key is its grade key plus the line number in three digits. A blank line still takes its
// number, so "A", "", "B" gives units 001 and 003.
TEST_F(TeachingTab, GradeFilesAddOneUnitPerLineAndEmptyLinesUseUpTheirNumber) {
    writeGbk(QStringLiteral("2.txt"), QStringLiteral("A\r\n\r\nB"));        // no final line break
    writeGbk(QStringLiteral("3.txt"), QStringLiteral("乘法\r\n除法\r\n"));  // a final one adds nothing
    // Bytes written as they are: UTF-8 with bare LF line ends still number the lines the same way,
    // giving 001 and 003.
    writeFile(QStringLiteral("4.txt"), QByteArray("角\n\n面积\n"));         // saved as UTF-8 with LF alone
    // An empty file behaves like a missing one.
    writeFile(QStringLiteral("5.txt"), QByteArray());
    openTab();
    EXPECT_EQ(unitsOf(QStringLiteral("q533303")), (QStringList{"q533303001 A {533303001", "q533303003 B {533303003"}));
    EXPECT_EQ(unitsOf(QStringLiteral("q533304")),
              (QStringList{"q533304001 乘法 {533304001", "q533304002 除法 {533304002"}));
    EXPECT_EQ(unitsOf(QStringLiteral("q533305")),
              (QStringList{"q533305001 角 {533305001", "q533305003 面积 {533305003"}));
    // A missing file (1.txt, 6.txt) or an empty one leaves its grade without units.
    EXPECT_TRUE(unitsOf(QStringLiteral("q533302")).isEmpty());
    EXPECT_TRUE(unitsOf(QStringLiteral("q533306")).isEmpty());
    EXPECT_TRUE(unitsOf(QStringLiteral("q533307")).isEmpty());
    // Units follow their grade directly and stay folded.
    const auto& nodes = form().tree.nodes();
    // Index 0 is q5333, 1 is the unitless q533302 and 2 is q533303. Its first unit at index 3
    // shows that units are inserted right after their grade, not at the end of the tree.
    EXPECT_EQ(nodes[3].key, QStringLiteral("q533303001"));
    EXPECT_FALSE(form().tree.find(QStringLiteral("q533303"))->expanded);
}

// The line number has only three digits, so of 1002 lines only the first 999 become units, and the
// last unit key is q533302999.
TEST_F(TeachingTab, LinesPastTheNineHundredNinetyNinthAreLeftOut) {
    QStringList lines;
    for (int i = 1; i <= 1002; ++i) lines << QStringLiteral("单元%1").arg(i);
    writeGbk(QStringLiteral("1.txt"), lines.join(QStringLiteral("\r\n")));
    openTab();
    const auto units = form().tree.children(QStringLiteral("q533302"));
    ASSERT_EQ(units.size(), 999u);
    EXPECT_EQ(units.back()->key, QStringLiteral("q533302999"));
    EXPECT_EQ(units.back()->text, QStringLiteral("单元999"));
}

// Units from the first click must not linger. The second file puts a blank line second, so 认识钟表
// moves from 002 to 003 and 找规律 becomes 004.
TEST_F(TeachingTab, EveryClickOfTheTabReadsTheGradeFilesAgain) {
    writeGbk(QStringLiteral("1.txt"), QStringLiteral("位置\r\n认识钟表\r\n"));
    openTab();
    ASSERT_EQ(unitsOf(QStringLiteral("q533302")).size(), 2);
    writeGbk(QStringLiteral("1.txt"), QStringLiteral("位置\r\n\r\n认识钟表\r\n找规律\r\n"));
    openTab();
    EXPECT_EQ(
        unitsOf(QStringLiteral("q533302")),
        (QStringList{"q533302001 位置 {533302001", "q533302003 认识钟表 {533302003", "q533302004 找规律 {533302004"}));
}

// GBK bytes, plain UTF-8 and UTF-8 with a leading byte-order mark all decode to the same text. The
// mark itself does not show up in the result.
TEST(GradeFileText, Utf8IsTakenAsUtf8AndEverythingElseAsGbk) {
    const QString text = QStringLiteral("20以内的进位加法");
    EXPECT_EQ(decodeHandEditedText(gbk::encode(text)), text);
    EXPECT_EQ(decodeHandEditedText(text.toUtf8()), text);
    EXPECT_EQ(decodeHandEditedText(QByteArray("\xEF\xBB\xBF") + text.toUtf8()), text);
}

// A lesson number is 5333, a grade code from 02 to 07 naming folder 1 to 6, and a file number from
// 001 to 999. File 000, grade 08 and the six-digit grade number have no lesson. A summary number
// 5222 plus 02 to 11 maps to a term file, with even codes ending s and odd ones x: 02 gives 1s, 03
// gives 1x and 11 gives 5x. Codes 01 and 12 give nothing.
TEST(TeachingAddresses, NumbersMapToTheirFiles) {
    const struct {
        int number;
        const char* lesson;
        const char* summary;
    } cases[] = {
        {533302001, "tongbu/1/001.txt", ""},
        {533307018, "tongbu/6/018.txt", ""},
        {533304999, "tongbu/3/999.txt", ""},
        {533302000, "", ""},
        {533308001, "", ""},
        {533302, "", ""},
        {522202, "", "zsd/1s.htm"},
        {522203, "", "zsd/1x.htm"},
        {522206, "", "zsd/3s.htm"},
        {522211, "", "zsd/5x.htm"},
        {522201, "", ""},
        {522212, "", ""},
    };
    for (const auto& c : cases) {
        const auto unit = unitAddress(c.number);
        // An empty expected lesson means unitAddress must yield no value at all, because an empty
        // string is compared only when there is no address.
        EXPECT_EQ(unit ? lessonPath(*unit) : QString(), QString::fromLatin1(c.lesson)) << c.number;
        EXPECT_EQ(summaryPath(c.number), QString::fromLatin1(c.summary)) << c.number;
    }
}

// A lesson as the content files write it: the answers right behind their questions.
const QString kLesson = QStringLiteral(
    "<div class=\"tb\"><h2>20以内的进位加法</h2><ol>"
    "<li>9+7=<details><summary>看答案</summary>16</details></li>"
    "<li>把分数写出来<details><summary>看答案</summary><span class=\"tb-fr\"><span>3</span><span>8</span></span>"
    "</details></li></ol></div>");

// The answers travel in the tags of the daan elements instead of in the rendered page, and appear
// only after the finish press. The elapsed seconds set just before the press are what the page
// reports as 思考用时12秒.
TEST_F(TeachingTab, LessonKeepsItsAnswersOutOfTheViewUntilTheButtonIsPressed) {
    writeGbk(QStringLiteral("1.txt"), QStringLiteral("20以内的进位加法\r\n"));
    writeGbk(QStringLiteral("tongbu/1/001.txt"), kLesson);
    openTab();
    form().pageState.elapsedSeconds = 0;
    click(QStringLiteral("q533302001"));
    const QString shown = form().page.renderedBody();
    EXPECT_TRUE(shown.contains(QStringLiteral("<h2>20以内的进位加法</h2>")));
    EXPECT_TRUE(shown.contains(QStringLiteral("value=查看答案")));
    EXPECT_FALSE(shown.contains(QStringLiteral("16"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("tb-fr"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("details")));
    // The daan1 tag holds the first answer's markup taken from its details element, here just
    // "16".
    EXPECT_EQ(form().page.tag(QStringLiteral("daan1")), QStringLiteral("16"));

    form().pageState.elapsedSeconds = 12;
    pressFinish();
    const html::Node* first = form().page.find(QStringLiteral("daan1"));
    const html::Node* second = form().page.find(QStringLiteral("daan2"));
    ASSERT_TRUE(first && second);
    // After the press each daan element shows 答案： followed by its answer. Serialising the second
    // answer writes the class attribute without quotes.
    EXPECT_EQ(html::Document::innerHtml(*first), QStringLiteral("答案：16"));
    EXPECT_EQ(html::Document::innerHtml(*second),
              QStringLiteral("答案：<span class=tb-fr><span>3</span><span>8</span></span>"));
    EXPECT_TRUE(form().page.renderedBody().contains(QStringLiteral("思考用时12秒！")));
    // Nothing is marked or recorded, and another press adds nothing.
    EXPECT_TRUE(form().pageState.answersPending);
    const QString revealed = form().page.bodyHtml();
    pressFinish();
    EXPECT_EQ(form().page.bodyHtml(), revealed);
    EXPECT_TRUE(session->folder.list(QStringLiteral("history")).isEmpty());
}

// With PassWordOld set and the current Password empty, pressing finish shows only the refusal
// message. daan1 stays empty.
TEST_F(TeachingTab, AStudentCannotSeeTheAnswersOfALesson) {
    writeGbk(QStringLiteral("1.txt"), QStringLiteral("20以内的进位加法\r\n"));
    writeGbk(QStringLiteral("tongbu/1/001.txt"), kLesson);
    form().PassWordOld = QStringLiteral("579");
    form().Password.clear();
    openTab();
    click(QStringLiteral("q533302001"));
    pressFinish();
    EXPECT_EQ(prompts().messages, QStringList{QStringLiteral("你的密码不对，不能查看答案！请向高级用户咨询密码！")});
    EXPECT_TRUE(html::Document::innerHtml(*form().page.find(QStringLiteral("daan1"))).isEmpty());
}

// The unit exists in the grade file, but tongbu/6/002.txt does not.
TEST_F(TeachingTab, AUnitWithoutItsLessonFileGetsAPageNamingIt) {
    // A line a teacher has just added; its caption is shown as text, never as markup.
    writeGbk(QStringLiteral("6.txt"), QStringLiteral("圆\r\n<b>复习</b> & 整理\r\n"));
    openTab();
    const QString body = click(QStringLiteral("q533307002"));
    // No navigation is issued, so the page is built in place rather than loaded from a file.
    EXPECT_FALSE(form().shownNavigation.has_value());
    // The caption is HTML-escaped, so the angle brackets and ampersand of the line come out as
    // entities.
    EXPECT_TRUE(body.contains(QStringLiteral("<h2>&lt;b&gt;复习&lt;/b&gt; &amp; 整理</h2>"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("这个单元的课文还没有写好")));
    // The missing file is named with backslashes as separators.
    EXPECT_TRUE(body.contains(QStringLiteral("tongbu\\6\\002.txt")));
    EXPECT_FALSE(body.contains(QStringLiteral("name=finish")));
}

// The grade page counts and lists only the real units, skipping the blank line, and escapes each
// caption. The group pages summarise every grade.
TEST_F(TeachingTab, OverviewPagesListTheGradesAndUnits) {
    writeGbk(QStringLiteral("2.txt"), QStringLiteral("长度单位\r\n\r\n<角>的初步认识\r\n"));
    openTab();
    const QString grade = click(QStringLiteral("q533303"));
    EXPECT_TRUE(grade.contains(QStringLiteral("<h2>小学2年级 同步教学</h2>")));
    EXPECT_TRUE(grade.contains(QStringLiteral("共2个单元")));
    EXPECT_TRUE(grade.contains(QStringLiteral("<ol><li>长度单位</li><li>&lt;角&gt;的初步认识</li></ol>")))
        << grade.toStdString();
    // A grade with no units gets a page naming 1.txt, the file its units would come from.
    EXPECT_TRUE(click(QStringLiteral("q533302")).contains(QStringLiteral("1.txt")));  // no units yet: where they go

    const QString intro = click(QStringLiteral("q5333"));
    EXPECT_TRUE(intro.contains(QStringLiteral("<li>小学2年级：2个单元</li>")));
    EXPECT_TRUE(intro.contains(QStringLiteral("<li>小学1年级：0个单元</li>")));
    // The summary group's page names the terms it covers, ending with 五年级上册、五年级下册.
    EXPECT_TRUE(click(QStringLiteral("q5222")).contains(QStringLiteral("五年级上册、五年级下册")));
}

// Term summaries are not built into the main page. Clicking one sets shownNavigation to the zsd
// file in the Browser2 area, and a later click replaces the target.
TEST_F(TeachingTab, TermSummariesOpenInTheSecondView) {
    openTab();
    click(QStringLiteral("q522202"));
    ASSERT_TRUE(form().shownNavigation.has_value());
    EXPECT_EQ(form().shownNavigation->area, PageArea::Browser2);
    EXPECT_EQ(form().shownNavigation->target, QStringLiteral("zsd/1s.htm"));
    click(QStringLiteral("q522211"));
    EXPECT_EQ(form().shownNavigation->target, QStringLiteral("zsd/5x.htm"));
}

}  // namespace
}  // namespace tf::topics
