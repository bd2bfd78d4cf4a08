// SPDX-License-Identifier: GPL-3.0-or-later
// The trees of "各年级试卷", "学习奥数" and "奥数试卷": the fixed groups, and the nodes read from
// the hand-kept list files, with what a damaged or missing list does to them.
#include "topics/papers/olympiad_tree.h"
#include "topics/papers/papers_tree.h"
#include "topics/papers/topic_list.h"

#include "platform/gbk.h"
#include "platform/program_folder.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tf::topics {
namespace {

using catalogue::TopicTree;

// "key text tag image/selected" of each child, in order.
QStringList rows(const TopicTree& t, const QString& parent) {
    // Fills %1 to %3 with key, text and tag in one arg call, then image and selectedImage take %4
    // and %5 through two more arg calls, so a row such as "q200 考试试卷 #200 4/4" reads image 4 and
    // selected image 4.
    QStringList out;
    for (const auto* n : t.children(parent))
        out << QStringLiteral("%1 %2 %3 %4/%5").arg(n->key, n->text, n->tag).arg(n->image).arg(n->selectedImage);
    return out;
}

// A program folder holding list files written as the program ships them: GBK with CR LF.
class ListFolder {
public:
    // The parent folders of the relative path are made first, because opening the file for writing
    // does not create missing folders.
    void write(const QString& relative, const QStringList& lines) {
        QDir(dir_.path()).mkpath(QFileInfo(relative).path());
        QFile f(dir_.filePath(relative));
        // An ASSERT here only returns from write, so a failed open lets the test carry on without
        // that file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Lines are joined with CR LF and no line break follows the last one; the whole text is
        // then GBK-encoded.
        f.write(gbk::encode(lines.join(QStringLiteral("\r\n"))));
    }
    ProgramFolder folder() const { return ProgramFolder(dir_.path()); }

private:
    // The temporary folder and every list written into it are removed when the ListFolder is
    // destroyed, so folder() must not be used past that.
    QTemporaryDir dir_;
};

TEST(PaperTrees, TermPapersAnswersAndPromotionPapers) {
    TopicTree t;
    JiaShiJuan(t);
    EXPECT_EQ(rows(t, QString()),
              (QStringList{QStringLiteral("q200 考试试卷 #200 4/4"), QStringLiteral("q636676 小升初试卷 #636676 4/4")}));
    const QStringList papers = rows(t, QStringLiteral("q200"));
    // 24 rows: 6 grades × 2 terms × midterm and final gives 24, less the missing grade-6
    // second-term midterm gives 23 papers (tags 2001 to 2023), plus the answers node at the end.
    ASSERT_EQ(papers.size(), 24);
    EXPECT_EQ(papers[0], QStringLiteral("q2001 1年级1学期期中考试题 #2001 1/2"));
    // Index 3 being the second-term final shows the order within a grade: term 1 midterm, term 1
    // final, term 2 midterm, term 2 final.
    EXPECT_EQ(papers[3], QStringLiteral("q2004 1年级2学期期末考试题 #2004 1/2"));
    // Grade 6 has no midterm in its last term.
    EXPECT_EQ(papers[21], QStringLiteral("q2022 6年级1学期期末考试题 #2022 1/2"));
    EXPECT_EQ(papers[22], QStringLiteral("q2023 6年级2学期期末考试题 #2023 1/2"));
    // The answers come last, as a plain node that stays collapsed.
    EXPECT_EQ(papers[23], QStringLiteral("q2000 试卷答案 #2000 1/2"));
    EXPECT_FALSE(t.find(QStringLiteral("q2000"))->expanded);
    const QStringList answers = rows(t, QStringLiteral("q2000"));
    // One answer per paper, so 23 answers, tagged 2037 to 2059 in the same order as the papers.
    ASSERT_EQ(answers.size(), 23);
    EXPECT_EQ(answers[0], QStringLiteral("q2037 1年级1学期期中考答案 #2037 1/2"));
    // Grades 1 to 3 fill indices 0 to 11, so index 13 is grade 4's first-term final, tag 2037 + 13
    // = 2050.
    EXPECT_EQ(answers[13], QStringLiteral("q2050 4年级1学期期末考答案 #2050 1/2"));
    EXPECT_EQ(answers[22], QStringLiteral("q2059 6年级2学期期末考答案 #2059 1/2"));
    // 小升初: topics alternate with nodes all captioned "答案", each with its own key and tag.
    const QStringList promotion = rows(t, QStringLiteral("q636676"));
    // Keys run q63667601 to q63667620 in order, so index i carries the two-digit suffix i + 1, and
    // index 17 is q63667618.
    ASSERT_EQ(promotion.size(), 20);
    EXPECT_EQ(promotion[0], QStringLiteral("q63667601 工程问题 #63667601 1/2"));
    EXPECT_EQ(promotion[1], QStringLiteral("q63667602 答案 #63667602 1/2"));
    EXPECT_EQ(promotion[17], QStringLiteral("q63667618 答案 #63667618 1/2"));
    EXPECT_EQ(promotion[19], QStringLiteral("q63667620 北大附中寒假班六年级分班考试数学测验卷 #63667620 1/2"));
    // Group nodes carry images 4/4 and stay expanded, while leaves carry 1/2.
    EXPECT_TRUE(t.find(QStringLiteral("q200"))->expanded);
    EXPECT_TRUE(t.find(QStringLiteral("q636676"))->expanded);
}

TEST(PaperTrees, OlympiadPapersThenTheirAnswers) {
    TopicTree t;
    AoShuShiJuan(t);
    const QStringList papers = rows(t, QStringLiteral("q199"));
    // 13 years, 1991 to 2003: papers tagged 2024 to 2036 come first, then their answers tagged
    // 2060 to 2072, giving 26 rows.
    ASSERT_EQ(papers.size(), 26);
    EXPECT_EQ(papers[0], QStringLiteral("q2024 1991年全国奥数题 #2024 1/2"));
    EXPECT_EQ(papers[12], QStringLiteral("q2036 2003年全国奥数题 #2036 1/2"));
    EXPECT_EQ(papers[13], QStringLiteral("q2060 1991年全国奥数答案 #2060 1/2"));
    EXPECT_EQ(papers[25], QStringLiteral("q2072 2003年全国奥数答案 #2072 1/2"));
    EXPECT_TRUE(t.find(QStringLiteral("q199"))->expanded);
}

// The title runs from just after the first ">" up to the first "<" that follows it. For
// "a>b>c<d<e" that is index 2 up to index 5, giving "b>c": later marks stay inside the title, and
// the last "<" is not the one used.
TEST(TopicList, TitleIsWhatLiesBetweenTheFirstOpeningAndClosingMarks) {
    const struct {
        const char16_t* line;
        const char16_t* title;  // nullptr: the line has none
    } cases[] = {
        {u"1>归一问题<br>", u"归一问题"},
        {u"第1讲>巧算加减法<br>", u"巧算加减法"},
        {u">一、计算问题<", u"一、计算问题"},
        {u"a>b>c<d<e", u"b>c"},
        {u"<br>归一问题", nullptr},   // its first "<" comes before its first ">"
        {u"<b>归一问题</b>", nullptr},
        {u"归一问题", nullptr},
        {u"1>归一问题", nullptr},
        {u"1><br>", nullptr},         // nothing to show in the tree
        {u"", nullptr},
    };
    for (const auto& c : cases) {
        const auto title = listTitle(QString::fromUtf16(c.line));
        if (c.title)
            EXPECT_EQ(title.value_or(QStringLiteral("(none)")), QString::fromUtf16(c.title));
        else
            EXPECT_FALSE(title.has_value()) << QString::fromUtf16(c.line).toStdString();
    }
}

TEST(QuestionBank, ChaptersHoldThePapersBelowThem) {
    ListFolder files;
    files.write(QStringLiteral("zimu/tk.txt"), {QStringLiteral("1>一、计算<br>"), QStringLiteral("2>第1套<br>"),
                                                QStringLiteral("3>第2套<br>"), QStringLiteral("4>二、应用<br>"),
                                                QStringLiteral("5>第1套<br>")});
    const ProgramFolder folder = files.folder();
    TopicTree t;
    // buildOlympiadPapersTab puts the fixed 奥数试卷 group first and the question bank read from
    // zimu/tk.txt after it.
    buildOlympiadPapersTab(t, &folder);
    EXPECT_EQ(rows(t, QString()), (QStringList{QStringLiteral("q199 奥数试卷 #199 4/4"),
                                               QStringLiteral("q86389 小学奥数专题练习题库 #86389 4/4")}));
    EXPECT_EQ(rows(t, QStringLiteral("q86389")), (QStringList{QStringLiteral("q86389000 一、计算 #86389000 4/4"),
                                                              QStringLiteral("q86389003 二、应用 #86389003 4/4")}));
    // Each paper line goes under the most recent chapter above it.
    EXPECT_EQ(rows(t, QStringLiteral("q86389000")), (QStringList{QStringLiteral("q86389001 第1套 #86389001 1/2"),
                                                                 QStringLiteral("q86389002 第2套 #86389002 1/2")}));
    EXPECT_EQ(rows(t, QStringLiteral("q86389003")), (QStringList{QStringLiteral("q86389004 第1套 #86389004 1/2")}));
    EXPECT_TRUE(t.find(QStringLiteral("q86389"))->expanded);
    // The bank node is expanded and its chapters stay collapsed.
    EXPECT_FALSE(t.find(QStringLiteral("q86389000"))->expanded);
}

// A list kept by hand may be damaged: a line without a title is left out and its number with
// it, papers before the first chapter go under the bank itself, an empty last line is nothing.
TEST(QuestionBank, DamagedLinesAreLeftOutAndKeepTheirNumbers) {
    TopicTree t;
    // Trace by position: 0 "第0套" comes before any chapter, so it goes under the bank as 000.
    // Position 1 has "<" before ">" and is dropped, and 2 becomes chapter 002. Position 3 is 003,
    // 4 has no marks and is dropped, 5 is 005, and the empty text after the final CR LF adds
    // nothing. The number written before ">" is ignored: "1>" still gives 000.
    addQuestionBank(t, listItems(QStringLiteral("1>第0套<br>\r\n<br>坏行\r\n2>一、计算<br>\r\n3>第1套<br>\r\n"
                                                "没有标记\r\n5>第2套<br>\r\n"),
                                 kBankListLines));
    EXPECT_EQ(rows(t, QStringLiteral("q86389")), (QStringList{QStringLiteral("q86389000 第0套 #86389000 1/2"),
                                                              QStringLiteral("q86389002 一、计算 #86389002 4/4")}));
    EXPECT_EQ(rows(t, QStringLiteral("q86389002")), (QStringList{QStringLiteral("q86389003 第1套 #86389003 1/2"),
                                                                 QStringLiteral("q86389005 第2套 #86389005 1/2")}));
    // Five nodes: the bank and its four kept lines. addQuestionBank alone adds no 奥数试卷 group.
    EXPECT_EQ(t.count(), 5);
}

TEST(TopicList, LinesPastTheCounterWidthAreLeftOut) {
    QStringList lines;
    for (int k = 0; k < 105; ++k) lines << QStringLiteral("%1>第%1讲<br>").arg(k + 1);
    const auto items = listItems(lines.join(QStringLiteral("\r\n")), kGradeListLines);
    ASSERT_EQ(items.size(), 100u);
    EXPECT_EQ(items.back().line, 99);
    EXPECT_EQ(items.back().title, QStringLiteral("第100讲"));
}

TEST(OlympiadTree, TopicsGradeListsAndWorkedProblemsInOrder) {
    ListFolder files;
    files.write(QStringLiteral("zimu/3aoshulesson.txt"),
                {QStringLiteral("第1讲>巧算加减法<br>"), QStringLiteral("第2讲>数图形<br>")});
    files.write(QStringLiteral("zimu/5aoshulesson.txt"), {QStringLiteral("第1讲>分数的巧算<br>")});
    const ProgramFolder folder = files.folder();
    TopicTree t;
    buildOlympiadTab(t, &folder);
    EXPECT_EQ(rows(t, QString()), (QStringList{QStringLiteral("q299 学习奥数 #299 4/4"),
                                               QStringLiteral("q86789 按年级分类学习奥数 #86789 4/4"),
                                               QStringLiteral("q66788 奥数题详解 #66788 4/4")}));
    // Topic keys are one digit 1 to 4 followed by 29900.
    EXPECT_EQ(rows(t, QStringLiteral("q299")),
              (QStringList{QStringLiteral("q129900 基础知识 #129900 4/4"), QStringLiteral("q229900 数论知识 #229900 4/4"),
                           QStringLiteral("q329900 图形知识 #329900 4/4"), QStringLiteral("q429900 行程问题 #429900 4/4")}));
    EXPECT_EQ(t.childCount(QStringLiteral("q129900")), 25);
    EXPECT_EQ(t.childCount(QStringLiteral("q229900")), 10);
    EXPECT_EQ(t.childCount(QStringLiteral("q329900")), 5);
    // The last key q429906 shows 行程问题 ends at its sixth child.
    EXPECT_EQ(rows(t, QStringLiteral("q429900")).last(), QStringLiteral("q429906 发车间隔 #429906 1/2"));
    EXPECT_EQ(rows(t, QStringLiteral("q86789")),
              (QStringList{QStringLiteral("q8678903 三年级奥数 #8678903 4/4"), QStringLiteral("q8678904 四年级奥数 #8678904 4/4"),
                           QStringLiteral("q8678905 五年级奥数 #8678905 4/4"), QStringLiteral("q8678906 六年级奥数 #8678906 4/4")}));
    // A grade's lessons come from zimu/<grade>aoshulesson.txt, keyed as the grade node's key plus
    // the line position in two digits.
    EXPECT_EQ(rows(t, QStringLiteral("q8678903")), (QStringList{QStringLiteral("q867890300 巧算加减法 #867890300 1/2"),
                                                                QStringLiteral("q867890301 数图形 #867890301 1/2")}));
    EXPECT_EQ(rows(t, QStringLiteral("q8678905")), (QStringList{QStringLiteral("q867890500 分数的巧算 #867890500 1/2")}));
    // Grades 4 and 6 have no list: their nodes stay, empty, and nothing is said.
    EXPECT_EQ(t.childCount(QStringLiteral("q8678904")), 0);
    EXPECT_EQ(t.childCount(QStringLiteral("q8678906")), 0);
    const QStringList worked = rows(t, QStringLiteral("q66788"));
    // The 196 worked problems are fixed, keyed q66788 plus the number 1 to 196 in three digits.
    ASSERT_EQ(worked.size(), 196);
    EXPECT_EQ(worked[0], QStringLiteral("q66788001 第1题 #66788001 1/2"));
    EXPECT_EQ(worked[195], QStringLiteral("q66788196 第196题 #66788196 1/2"));
    for (const char* key : {"q299", "q86789", "q66788"}) EXPECT_TRUE(t.find(QString::fromLatin1(key))->expanded) << key;
    for (const char* key : {"q129900", "q8678903"}) EXPECT_FALSE(t.find(QString::fromLatin1(key))->expanded) << key;
}

TEST(OlympiadTree, WithoutListFilesOnlyTheFixedNodesAreBuilt) {
    QTemporaryDir empty;
    const ProgramFolder folder(empty.path());
    // The same fixed trees must come out from a folder with no list files and from no folder at
    // all.
    for (const ProgramFolder* f : {&folder, static_cast<const ProgramFolder*>(nullptr)}) {
        TopicTree learn;
        buildOlympiadTab(learn, f);
        // Counted as q299, its 4 topics, their 25 + 10 + 5 + 6 = 46 children, q86789, its 4 empty
        // grade nodes, q66788 and its 196 problems.
        EXPECT_EQ(learn.count(), 1 + 4 + 46 + 1 + 4 + 1 + 196);
        TopicTree papers;
        buildOlympiadPapersTab(papers, f);
        // 奥数试卷 with its 26 papers and answers, plus the bank node with no chapters.
        EXPECT_EQ(papers.count(), 1 + 26 + 1);
    }
}

}  // namespace
}  // namespace tf::topics
