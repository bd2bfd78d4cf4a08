// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/lectures/content_files.h"
#include "topics/lectures/lecture_tree.h"

#include "platform/headless/scripted_random.h"
#include "platform/program_folder.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace tf::topics {
namespace {

using catalogue::TopicTree;

// Tests how the lecture tab's tree is built and what its pages open. It covers addPageFolder's
// numbering of a folder's pages and buildLectureTab on an empty, missing or null program folder.
// It also covers the bookPage, storyPage and lecturePage handlers, which either request a
// second-view navigation or write a refusal into the page. rows flattens a parent's children into
// "key text tag" strings, so one assertion can compare a whole level.
QStringList rows(const TopicTree& t, const QString& parent) {
    QStringList out;
    for (const auto* n : t.children(parent)) out << n->key + u' ' + n->text + u' ' + n->tag;
    return out;
}

// Numbers follow each file's position in the list, counted from 1. a.htm gets 3001, and the
// overview (2nd) and pic.gif (4th) are skipped but still use up 3002 and 3004. c.HTM is matched
// without regard to case and gets 3005; each key gets 'q' and each tag the given 'j'.
TEST(LectureTab, FolderPagesSkipTheOverviewAndWhatIsNoPageButKeepTheirNumbers) {
    TopicTree t;
    t.add(QString(), QStringLiteral("q300"), QStringLiteral("教你思考"), QStringLiteral("j300"));
    addPageFolder(t, QStringLiteral("q300"),
                  {QStringLiteral("a.htm"), QStringLiteral("教你思考.htm"), QStringLiteral("b.htm"),
                   QStringLiteral("pic.gif"), QStringLiteral("c.HTM")},
                  QStringLiteral("教你思考.htm"), 3000, u'j');
    EXPECT_EQ(rows(t, QStringLiteral("q300")),
              (QStringList{QStringLiteral("q3001 a j3001"), QStringLiteral("q3003 b j3003"),
                           QStringLiteral("q3005 c j3005")}));
}

TEST(LectureTab, EmptyOrMissingFoldersAddNoPages) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("book"));  // empty; "story" is missing
    const ProgramFolder folder(dir.path());
    // A null ProgramFolder pointer must build the same twelve nodes as a folder whose page folders
    // are empty or missing.
    for (const ProgramFolder* f : {&folder, static_cast<const ProgramFolder*>(nullptr)}) {
        TopicTree t;
        buildLectureTab(t, f);
        EXPECT_EQ(t.count(), 12);
        EXPECT_EQ(t.childCount(QStringLiteral("q300")), 0);
        EXPECT_EQ(t.childCount(QStringLiteral("q400")), 0);
        // The root q666666 holds the three groups, and it is the only one of them expanded.
        EXPECT_EQ(rows(t, QStringLiteral("q666666")),
                  (QStringList{QStringLiteral("q100 数学讲座 #100"), QStringLiteral("q300 教你思考 j300"),
                               QStringLiteral("q400 数学故事 g400")}));
        EXPECT_TRUE(t.find(QStringLiteral("q666666"))->expanded);
        EXPECT_FALSE(t.find(QStringLiteral("q100"))->expanded);
    }
}

// A page of "book" or "story" is named by its caption: a caption that could lead out of the
// folder opens nothing and the page says so.
TEST(LectureTab, CaptionsThatCouldLeaveTheirFolderOpenNothing) {
    const struct {
        const char16_t* caption;
        void (*open)(page::PageContext&);
        const char16_t* target;  // nullptr: refused
    } cases[] = {
        {u"01画图法", bookPage, u"book/01画图法.htm"},
        {u"教你思考", bookPage, u"book/教你思考.htm"},
        {u"05韩信点兵", storyPage, u"story/05韩信点兵.htm"},
        {u"../help", bookPage, nullptr},
        {u"..", storyPage, nullptr},
        {u"a/b", bookPage, nullptr},
        {u"a\\b", storyPage, nullptr},
        {u"C:x", bookPage, nullptr},
    };
    for (const auto& c : cases) {
        headless::ScriptedRandom random;
        const page::PageSettings settings;
        catalogue::TopicNode node;
        node.text = QString::fromUtf16(c.caption);
        // The context carries prefix 'j' and number 3001, so only the node's caption can change
        // which file is opened.
        page::PageContext ctx{settings, node, QStringLiteral("j"), 3001, catalogue::Tab::Lectures, random, {}, {}, {}};
        c.open(ctx);
        // An accepted caption requests Browser2 on the folder's file, named by the caption plus
        // .htm, and writes no page. A caption with '..', a slash, a backslash or a drive colon
        // gets no navigation, and the page says it cannot be opened.
        if (c.target) {
            ASSERT_TRUE(ctx.requests.navigate.has_value()) << node.text.toStdString();
            EXPECT_EQ(ctx.requests.navigate->area, PageArea::Browser2);
            EXPECT_EQ(ctx.requests.navigate->target, QString::fromUtf16(c.target));
            EXPECT_TRUE(ctx.pageHtml.isEmpty());
        } else {
            EXPECT_FALSE(ctx.requests.navigate.has_value()) << node.text.toStdString();
            EXPECT_TRUE(ctx.pageHtml.contains(QStringLiteral("这一页打不开"))) << node.text.toStdString();
        }
    }
}

TEST(LectureTab, LecturesOpenTheirFilesInTheSecondView) {
    // Lectures 1001 to 1008 open flash/j1.htm to flash/j8.htm, the number less 1000, and no
    // caption is needed.
    for (int n = 1001; n <= 1008; ++n) {
        headless::ScriptedRandom random;
        const page::PageSettings settings;
        page::PageContext ctx{settings, {}, QStringLiteral("#"), n, catalogue::Tab::Lectures, random, {}, {}, {}};
        lecturePage(ctx);
        ASSERT_TRUE(ctx.requests.navigate.has_value());
        EXPECT_EQ(ctx.requests.navigate->target, QStringLiteral("flash/j%1.htm").arg(n - 1000));
    }
}

}  // namespace
}  // namespace tf::topics
