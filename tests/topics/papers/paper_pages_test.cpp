// SPDX-License-Identifier: GPL-3.0-or-later
// What the nodes of the paper and olympiad tabs open, and the contents pages of their groups,
// through the program's own dispatch tables.
#include "topics/papers/contents_page.h"
#include "topics/papers/paper_pages.h"

#include "dispatch/dispatch.h"
#include "platform/gbk.h"
#include "platform/headless/scripted_random.h"
#include "platform/program_folder.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tf::topics {
namespace {

// Tests how dispatch::buildPage, run over the program's own tables, handles nodes of the paper and
// olympiad tabs. Leaf nodes must request a navigation to their file, and groups must build a
// contents page of their children. workedProblemFile and contentsPage are also checked on their
// own. click builds a TopicNode from key, caption and tag and dispatches it with default settings
// and a ScriptedRandom with nothing scripted. Its optional ProgramFolder lets a group read list
// files from a temporary folder.
dispatch::BuiltPage click(catalogue::Tab tab, const QString& key, const QString& text, const QString& tag,
                          const ProgramFolder* folder = nullptr) {
    headless::ScriptedRandom random;
    const page::PageSettings settings;
    catalogue::TopicNode node;
    node.key = key;
    node.text = text;
    node.tag = tag;
    return dispatch::buildPage(dispatch::tables(), node, tab, settings, random, folder);
}

// On the papers tab, tags #2001 to #2059 open test/(n − 1990).htm, so #2023 opens test/33.htm. On
// the olympiad paper tab, #2024 and #2036 open test/1991.htm and test/2003.htm, while #2060 and
// #2072 again use n − 1990. Longer tags keep their whole number under test, zimu/tk or
// zimu/aoshulesson, and tags 66788012 and 66788196 open zimu/aoshu12.htm and zimu/aoshu196.htm in
// the first view.
TEST(PaperPages, EveryPaperAndAnswerOpensItsFileInTheSecondView) {
    using catalogue::Tab;
    const struct {
        Tab tab;
        const char16_t* key;
        const char16_t* tag;
        PageArea area;
        const char16_t* target;
    } cases[] = {
        {Tab::Papers, u"q2001", u"#2001", PageArea::Browser2, u"test/11.htm"},
        {Tab::Papers, u"q2023", u"#2023", PageArea::Browser2, u"test/33.htm"},
        {Tab::Papers, u"q2037", u"#2037", PageArea::Browser2, u"test/47.htm"},
        {Tab::Papers, u"q2059", u"#2059", PageArea::Browser2, u"test/69.htm"},
        {Tab::Papers, u"q63667620", u"#63667620", PageArea::Browser2, u"test/63667620.htm"},
        {Tab::OlympiadPapers, u"q2024", u"#2024", PageArea::Browser2, u"test/1991.htm"},
        {Tab::OlympiadPapers, u"q2036", u"#2036", PageArea::Browser2, u"test/2003.htm"},
        {Tab::OlympiadPapers, u"q2060", u"#2060", PageArea::Browser2, u"test/70.htm"},
        {Tab::OlympiadPapers, u"q2072", u"#2072", PageArea::Browser2, u"test/82.htm"},
        {Tab::OlympiadPapers, u"q86389000", u"#86389000", PageArea::Browser2, u"zimu/tk/86389000.htm"},
        {Tab::OlympiadPapers, u"q86389999", u"#86389999", PageArea::Browser2, u"zimu/tk/86389999.htm"},
        {Tab::Olympiad, u"q129900", u"#129900", PageArea::Browser2, u"zimu/aoshulesson/129900.htm"},
        {Tab::Olympiad, u"q129925", u"#129925", PageArea::Browser2, u"zimu/aoshulesson/129925.htm"},
        {Tab::Olympiad, u"q429906", u"#429906", PageArea::Browser2, u"zimu/aoshulesson/429906.htm"},
        {Tab::Olympiad, u"q867890300", u"#867890300", PageArea::Browser2, u"zimu/aoshulesson/867890300.htm"},
        {Tab::Olympiad, u"q66788012", u"#66788012", PageArea::Browser1, u"zimu/aoshu12.htm"},
        {Tab::Olympiad, u"q66788196", u"#66788196", PageArea::Browser1, u"zimu/aoshu196.htm"},
    };
    for (const auto& c : cases) {
        const QString tag = QString::fromUtf16(c.tag);
        // Worked problems take their number from the caption, as the tree writes it.
        const QString caption = QStringLiteral("第%1题").arg(tag.mid(1).toInt() % 1000);
        const auto built = click(c.tab, QString::fromUtf16(c.key), caption, tag);
        ASSERT_TRUE(built.requests.navigate.has_value()) << tag.toStdString();
        EXPECT_EQ(built.requests.navigate->area, c.area) << tag.toStdString();
        EXPECT_EQ(built.requests.navigate->target, QString::fromUtf16(c.target));
        // Exactly one dispatch row must have handled the node; on failure, the names of the rows
        // that did are joined into the message.
        EXPECT_EQ(built.rows.size(), 1) << tag.toStdString() << ' ' << built.rows.join(u',').toStdString();
    }
}

// The file name of a worked problem is cut from the caption; only digits may reach the path.
TEST(PaperPages, WorkedProblemFileComesFromTheCaptionOrElseTheTag) {
    EXPECT_EQ(workedProblemFile(QStringLiteral("第7题"), 66788007), QStringLiteral("zimu/aoshu7.htm"));
    EXPECT_EQ(workedProblemFile(QStringLiteral("第150题"), 66788150), QStringLiteral("zimu/aoshu150.htm"));
    // The caption holds no plain number, so the tag 66788009 supplies 9, and the caption's path
    // text never reaches the file name.
    EXPECT_EQ(workedProblemFile(QStringLiteral("第../../x题"), 66788009), QStringLiteral("zimu/aoshu9.htm"));
    // An empty caption also falls back to the number from the tag.
    EXPECT_EQ(workedProblemFile(QString(), 66788010), QStringLiteral("zimu/aoshu10.htm"));
}

// &, < and > in a title become entities, and an empty list gives a "nothing here yet" note in
// place of the <ol>.
TEST(ContentsPage, TitlesAreListedInOrderAndEscaped) {
    EXPECT_EQ(contentsPage(QStringLiteral("奥数试卷"), {QStringLiteral("第1套"), QStringLiteral("鸡&兔<同笼>")}),
              QStringLiteral("<h2>奥数试卷</h2><p>点击左边目录里的标题，就能打开它。</p>"
                             "<ol><li>第1套</li><li>鸡&amp;兔&lt;同笼&gt;</li></ol>"));
    EXPECT_EQ(contentsPage(QStringLiteral("四年级奥数"), {}), QStringLiteral("<h2>四年级奥数</h2><p>这里暂时还没有内容。</p>"));
}

// Groups without a file show their children as the tab's tree has them, lists included.
TEST(ContentsPage, GroupsShowTheirChildrenAsTheTreeHasThem) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("zimu"));
    QFile list(dir.filePath(QStringLiteral("zimu/4aoshulesson.txt")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The list is GBK with CRLF line ends, and the last line has no line end. Each line is a
    // label, '>', the title and <br>. The q8678904 case below expects exactly its two titles as
    // the group's items.
    list.write(gbk::encode(QStringLiteral("第1讲>速算与巧算<br>\r\n第2讲>找规律<br>")));
    list.close();
    const ProgramFolder folder(dir.path());
    using catalogue::Tab;
    const struct {
        Tab tab;
        const char16_t* key;
        const char16_t* text;
        const char16_t* tag;
        int items;
        const char16_t* first;
        const char16_t* last;
    } cases[] = {
        {Tab::Papers, u"q200", u"考试试卷", u"#200", 24, u"1年级1学期期中考试题", u"试卷答案"},
        {Tab::Papers, u"q2000", u"试卷答案", u"#2000", 23, u"1年级1学期期中考答案", u"6年级2学期期末考答案"},
        {Tab::Papers, u"q636676", u"小升初试卷", u"#636676", 20, u"工程问题", u"北大附中寒假班六年级分班考试数学测验卷"},
        {Tab::Olympiad, u"q299", u"学习奥数", u"#299", 4, u"基础知识", u"行程问题"},
        {Tab::Olympiad, u"q86789", u"按年级分类学习奥数", u"#86789", 4, u"三年级奥数", u"六年级奥数"},
        {Tab::Olympiad, u"q8678904", u"四年级奥数", u"#8678904", 2, u"速算与巧算", u"找规律"},
        {Tab::Olympiad, u"q66788", u"奥数题详解", u"#66788", 196, u"第1题", u"第196题"},
        {Tab::OlympiadPapers, u"q199", u"奥数试卷", u"#199", 26, u"1991年全国奥数题", u"2003年全国奥数答案"},
    };
    for (const auto& c : cases) {
        const QString tag = QString::fromUtf16(c.tag);
        const auto built = click(c.tab, QString::fromUtf16(c.key), QString::fromUtf16(c.text), tag, &folder);
        // Every group must be built by the single row papers.contents and request no navigation,
        // whether or not its children come from the list file.
        EXPECT_EQ(built.rows, QStringList{QStringLiteral("papers.contents")}) << tag.toStdString();
        EXPECT_FALSE(built.requests.navigate.has_value());
        EXPECT_TRUE(built.html.contains(QStringLiteral("<h2>") + QString::fromUtf16(c.text) + QStringLiteral("</h2>")));
        EXPECT_EQ(built.html.count(QStringLiteral("<li>")), c.items) << tag.toStdString();
        // The first item must be followed by another item and the last must close the list, which
        // pins both ends of the order.
        EXPECT_TRUE(built.html.contains(QStringLiteral("<li>") + QString::fromUtf16(c.first) + QStringLiteral("</li><li>")))
            << tag.toStdString();
        EXPECT_TRUE(built.html.contains(QStringLiteral("<li>") + QString::fromUtf16(c.last) + QStringLiteral("</li></ol>")))
            << tag.toStdString();
    }
    // Without its list the bank's group says it is empty, and nothing more.
    const auto bank = click(Tab::OlympiadPapers, QStringLiteral("q86389"), QStringLiteral("小学奥数专题练习题库"),
                            QStringLiteral("#86389"), &folder);
    // The temporary folder has no list for the question bank, so q86389 shows only the empty note.
    EXPECT_TRUE(bank.html.contains(QStringLiteral("这里暂时还没有内容。")));
}

}  // namespace
}  // namespace tf::topics
