// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/papers/papers_tree.h"

#include "catalogue/node_list.h"

#include <QStringList>

namespace tf::topics {

using namespace catalogue;

namespace {

// The 23 papers of a school year's terms, in the order of the tree: each grade's first term has
// a midterm and a final, and so has the second, except grade 6, whose last term ends early with
// its final only. `suffix` is "考试题" for the papers and "考答案" for their answers.
QStringList termCaptions(const QString& suffix) {
    // Grades 1 to 6, terms 1 and 2, midterm then final: 24 combinations less the one skipped. The
    // captions run 1年级1学期期中考试题, 1年级1学期期末考试题, …, 6年级2学期期末考试题.
    QStringList captions;
    for (int grade = 1; grade <= 6; ++grade)
        for (int term = 1; term <= 2; ++term)
            for (const QString& exam : {QStringLiteral("期中"), QStringLiteral("期末")}) {
                if (grade == 6 && term == 2 && exam == QStringLiteral("期中")) continue;
                captions << QStringLiteral("%1年级%2学期").arg(grade).arg(term) + exam + suffix;
            }
    return captions;
}

// Caption i gets the number first + i, used both as key q<n> and as tag #<n>. paperFile turns
// these tags into file names.
void addNumbered(TopicTree& t, const QString& parent, int first, const QStringList& captions) {
    for (int i = 0; i < captions.size(); ++i) {
        const QString n = QString::number(first + i);
        t.add(parent, QStringLiteral("q") + n, captions[i], QStringLiteral("#") + n);
    }
}

QString bankCounter(int line) { return QStringLiteral("%1").arg(line, 3, 10, QLatin1Char('0')); }

}  // namespace

void JiaShiJuan(TopicTree& t) {
    addRows(t, {{u"", u"q200", u"考试试卷", u"#200"}});
    // The papers take 2001 .. 2023.
    addNumbered(t, QStringLiteral("q200"), 2001, termCaptions(QStringLiteral("考试题")));
    // The answers are a plain child of the papers' group, though it holds 23 nodes of its own.
    addRows(t, {{u"q200", u"q2000", u"试卷答案", u"#2000"}});
    // The answers take 2037 .. 2059, so each answer is its paper's number plus 36: paper 2001
    // opens test/11.htm and answer 2037 opens test/47.htm.
    addNumbered(t, QStringLiteral("q2000"), 2037, termCaptions(QStringLiteral("考答案")));
    addRows(t, {
                   {u"", u"q636676", u"小升初试卷", u"#636676"},
                   {u"q636676", u"q63667601", u"工程问题", u"#63667601"},
                   {u"q636676", u"q63667602", u"答案", u"#63667602"},
                   {u"q636676", u"q63667603", u"数论篇1", u"#63667603"},
                   {u"q636676", u"q63667604", u"答案", u"#63667604"},
                   {u"q636676", u"q63667605", u"数论篇2", u"#63667605"},
                   {u"q636676", u"q63667606", u"答案", u"#63667606"},
                   {u"q636676", u"q63667607", u"方程篇", u"#63667607"},
                   {u"q636676", u"q63667608", u"答案", u"#63667608"},
                   {u"q636676", u"q63667609", u"计数篇", u"#63667609"},
                   {u"q636676", u"q63667610", u"答案", u"#63667610"},
                   {u"q636676", u"q63667611", u"逻辑推理篇", u"#63667611"},
                   {u"q636676", u"q63667612", u"答案", u"#63667612"},
                   {u"q636676", u"q63667613", u"找规律", u"#63667613"},
                   {u"q636676", u"q63667614", u"答案", u"#63667614"},
                   {u"q636676", u"q63667615", u"百分数篇", u"#63667615"},
                   {u"q636676", u"q63667616", u"答案", u"#63667616"},
                   {u"q636676", u"q63667617", u"名校篇", u"#63667617"},
                   {u"q636676", u"q63667618", u"答案", u"#63667618"},
                   {u"q636676", u"q63667619", u"小升初必读之数学命题趋势分析", u"#63667619"},
                   {u"q636676", u"q63667620", u"北大附中寒假班六年级分班考试数学测验卷", u"#63667620"},
               });
    // The answers group q2000 is not in this list, so it is not expanded here.
    expandAll(t, {u"q200", u"q636676"});
}

void AoShuShiJuan(TopicTree& t) {
    addRows(t, {{u"", u"q199", u"奥数试卷", u"#199"}});
    QStringList papers;
    QStringList answers;
    // Year 1991 becomes paper 2024 and answer 2060; 2003 becomes 2036 and 2072. All sit under
    // q199, the papers first and then the answers.
    for (int year = 1991; year <= 2003; ++year) {
        papers << QStringLiteral("%1年全国奥数题").arg(year);
        answers << QStringLiteral("%1年全国奥数答案").arg(year);
    }
    addNumbered(t, QStringLiteral("q199"), 2024, papers);
    addNumbered(t, QStringLiteral("q199"), 2060, answers);
    t.expand(QStringLiteral("q199"));
}

void addQuestionBank(TopicTree& t, const std::vector<ListItem>& items) {
    const QString bank = QStringLiteral("q86389");
    addRows(t, {{u"", u"q86389", u"小学奥数专题练习题库", u"#86389"}});
    // Holds the last chapter seen; it starts at the bank itself.
    QString chapter = bank;
    for (const ListItem& item : items) {
        const QString key = bank + bankCounter(item.line);
        const QString tag = QStringLiteral("#86389") + bankCounter(item.line);
        if (item.title.contains(u'、')) {
            t.add(bank, key, item.title, tag, kImageGroup, kImageGroup);
            chapter = key;
        } else {
            t.add(chapter, key, item.title, tag);
        }
    }
    t.expand(bank);
}

void TiKu29(TopicTree& t, const ProgramFolder* folder) {
    addQuestionBank(t, readListFile(folder, QStringLiteral("zimu/tk.txt"), kBankListLines));
}

void buildOlympiadPapersTab(TopicTree& t, const ProgramFolder* folder) {
    // AoShuShiJuan goes first, so 奥数试卷 sits above the question bank.
    AoShuShiJuan(t);
    TiKu29(t, folder);
}

}  // namespace tf::topics
