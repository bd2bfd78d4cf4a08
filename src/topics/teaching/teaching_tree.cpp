// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/teaching/teaching_tree.h"

#include "catalogue/node_list.h"
#include "topics/teaching/grade_file.h"

namespace tf::topics {

using namespace catalogue;

// For example, grade 1 gives "02" and grade 6 gives "07". gradeOfNode and unitAddress subtract the
// 1 again.
QString gradeDigits(int grade) { return QStringLiteral("%1").arg(grade + 1, 2, 10, QChar(u'0')); }

void buildTeachingTab(TopicTree& t, const ProgramFolder* folder) {
    addRows(t, {{u"", u"q5333", u"同步教学", u"{5333"}});
    for (int grade = 1; grade <= 6; ++grade) {
        const QString key = QStringLiteral("q5333") + gradeDigits(grade);
        const QString tag = QStringLiteral("{5333") + gradeDigits(grade);
        // The grade node is added before the folder check, so all six grades are shown even
        // without a folder.
        t.add(QStringLiteral("q5333"), key, QStringLiteral("小学%1年级").arg(grade), tag);
        if (!folder) continue;
        // The units go in right after their grade, so the tree's order is the reading order.
        for (const GradeUnit& unit : readGradeUnits(*folder, grade)) {
            const QString counter = QStringLiteral("%1").arg(unit.number, 3, 10, QChar(u'0'));
            t.add(key, key + counter, unit.caption, tag + counter);
        }
    }
    addRows(t, {
                   {u"", u"q5222", u"小学各年级知识点总结", u"{5222"},
                   {u"q5222", u"q522202", u"小学1年级上", u"{522202"},
                   {u"q5222", u"q522203", u"小学1年级下", u"{522203"},
                   {u"q5222", u"q522204", u"小学2年级上", u"{522204"},
                   {u"q5222", u"q522205", u"小学2年级下", u"{522205"},
                   {u"q5222", u"q522206", u"小学3年级上", u"{522206"},
                   {u"q5222", u"q522207", u"小学3年级下", u"{522207"},
                   {u"q5222", u"q522208", u"小学4年级上", u"{522208"},
                   {u"q5222", u"q522209", u"小学4年级下", u"{522209"},
                   {u"q5222", u"q522210", u"小学5年级上", u"{522210"},
                   {u"q5222", u"q522211", u"小学5年级下", u"{522211"},
               });
    // Expands the roots only after every row is in, so the expansion also covers the units just
    // added.
    expandRoots(t);
}

}  // namespace tf::topics
