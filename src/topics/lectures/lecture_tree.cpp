// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/lectures/lecture_tree.h"

#include "catalogue/node_list.h"
#include "platform/program_folder.h"

namespace tf::topics {

using namespace catalogue;

// Adds one child under groupKey for each .htm name, captioned with the name minus its extension.
// The group's own overview page and a name that is only ".htm" are skipped. The key and tag number
// is base plus the name's 1-based position in the list, so skipped names leave gaps: with base
// 3000, the third name becomes key q3003 with tag j3003.
void addPageFolder(TopicTree& tree, const QString& groupKey, const QStringList& names, const QString& overview,
                   int base, QChar head) {
    const QString page = QStringLiteral(".htm");
    for (qsizetype i = 1; i <= names.size(); ++i) {
        const QString& name = names[i - 1];
        if (name == overview || !name.endsWith(page, Qt::CaseInsensitive) || name.size() == page.size()) continue;
        const QString number = QString::number(i + base);
        // Dropping the extension makes the caption the file stem, which bookPage and storyPage
        // turn back into book/ or story/ + caption + .htm.
        tree.add(groupKey, QStringLiteral("q") + number, name.chopped(page.size()), head + number);
    }
}

void buildLectureTab(TopicTree& t, const ProgramFolder* folder) {
    addRows(t, {
                   {u"", u"q666666", u"讲座和故事", u"#666666"},
                   {u"q666666", u"q100", u"数学讲座", u"#100", true},
                   {u"q100", u"q1001", u"添运算符号", u"#1001"},
                   {u"q100", u"q1002", u"数列中的规律", u"#1002"},
                   {u"q100", u"q1003", u"等差数列的认识", u"#1003"},
                   {u"q100", u"q1004", u"等差数列的应用", u"#1004"},
                   {u"q100", u"q1005", u"特殊数列的计算", u"#1005"},
                   {u"q100", u"q1006", u"速算方法（一）", u"#1006"},
                   {u"q100", u"q1007", u"速算方法（二）", u"#1007"},
                   {u"q100", u"q1008", u"常用速算方法", u"#1008"},
                   {u"q666666", u"q300", u"教你思考", u"j300", true},
               });
    // Without a program folder, the groups q300 and q400 are added with no children.
    if (folder)
        addPageFolder(t, QStringLiteral("q300"), folder->list(QStringLiteral("book")), QStringLiteral("教你思考.htm"),
                      3000, u'j');
    addRows(t, {{u"q666666", u"q400", u"数学故事", u"g400", true}});
    if (folder)
        addPageFolder(t, QStringLiteral("q400"), folder->list(QStringLiteral("story")), QStringLiteral("数学故事.htm"),
                      4000, u'g');
    t.expand(QStringLiteral("q666666"));
}

}  // namespace tf::topics
