// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/papers/olympiad_tree.h"

#include "catalogue/node_list.h"
#include "topics/papers/paper_pages.h"
#include "topics/papers/topic_list.h"

namespace tf::topics {

using namespace catalogue;

namespace {

// Keys follow the tags. Field x (1 to 4) is q + x29900 and its topics are x29901 upward. For
// example, 时钟问题 is 429905, which is 4 × 100000 + 29905, so it falls in isTopicLessonNumber's range
// and opens zimu/aoshulesson/429905.htm.
void addTopics(TopicTree& t) {
    addRows(t, {
                   {u"", u"q299", u"学习奥数", u"#299"},
                   {u"q299", u"q129900", u"基础知识", u"#129900", true},
                   {u"q299", u"q229900", u"数论知识", u"#229900", true},
                   {u"q299", u"q329900", u"图形知识", u"#329900", true},
                   {u"q299", u"q429900", u"行程问题", u"#429900", true},
                   {u"q129900", u"q129901", u"归一问题", u"#129901"},
                   {u"q129900", u"q129902", u"归总问题", u"#129902"},
                   {u"q129900", u"q129903", u"和差问题", u"#129903"},
                   {u"q129900", u"q129904", u"和倍问题", u"#129904"},
                   {u"q129900", u"q129905", u"差倍问题", u"#129905"},
                   {u"q129900", u"q129906", u"植树问题", u"#129906"},
                   {u"q129900", u"q129907", u"年龄问题", u"#129907"},
                   {u"q129900", u"q129908", u"盈亏问题", u"#129908"},
                   {u"q129900", u"q129909", u"周期问题", u"#129909"},
                   {u"q129900", u"q129910", u"鸡兔同笼", u"#129910"},
                   {u"q129900", u"q129911", u"方阵问题", u"#129911"},
                   {u"q129900", u"q129912", u"抽屉原理", u"#129912"},
                   {u"q129900", u"q129913", u"容斥原理", u"#129913"},
                   {u"q129900", u"q129914", u"逻辑推理", u"#129914"},
                   {u"q129900", u"q129915", u"数字迷", u"#129915"},
                   {u"q129900", u"q129916", u"等差数列", u"#129916"},
                   {u"q129900", u"q129917", u"一笔画", u"#129917"},
                   {u"q129900", u"q129918", u"加法乘法原理", u"#129918"},
                   {u"q129900", u"q129919", u"排列与组合", u"#129919"},
                   {u"q129900", u"q129920", u"商品利润", u"#129920"},
                   {u"q129900", u"q129921", u"存款利率", u"#129921"},
                   {u"q129900", u"q129922", u"浓度问题", u"#129922"},
                   {u"q129900", u"q129923", u"工程问题", u"#129923"},
                   {u"q129900", u"q129924", u"正反比例", u"#129924"},
                   {u"q129900", u"q129925", u"牛吃草问题", u"#129925"},
                   {u"q229900", u"q229901", u"定义新运算", u"#229901"},
                   {u"q229900", u"q229902", u"约数和陪数", u"#229902"},
                   {u"q229900", u"q229903", u"奇数和偶数", u"#229903"},
                   {u"q229900", u"q229904", u"质数与合数", u"#229904"},
                   {u"q229900", u"q229905", u"平均数", u"#229905"},
                   {u"q229900", u"q229906", u"整数进制", u"#229906"},
                   {u"q229900", u"q229907", u"数的整除", u"#229907"},
                   {u"q229900", u"q229908", u"余数与同余", u"#229908"},
                   {u"q229900", u"q229909", u"高斯取整", u"#229909"},
                   {u"q229900", u"q229910", u"不定方程", u"#229910"},
                   {u"q329900", u"q329901", u"几何计数", u"#329901"},
                   {u"q329900", u"q329902", u"周长与面积", u"#329902"},
                   {u"q329900", u"q329903", u"长方体正方体", u"#329903"},
                   {u"q329900", u"q329904", u"体积与表面积", u"#329904"},
                   {u"q329900", u"q329905", u"阴影直线型面积", u"#329905"},
                   {u"q429900", u"q429901", u"相遇问题", u"#429901"},
                   {u"q429900", u"q429902", u"追及问题", u"#429902"},
                   {u"q429900", u"q429903", u"火车过桥", u"#429903"},
                   {u"q429900", u"q429904", u"流水行船", u"#429904"},
                   {u"q429900", u"q429905", u"时钟问题", u"#429905"},
                   {u"q429900", u"q429906", u"发车间隔", u"#429906"},
               });
    // Only the top group is expanded here; the four field groups stay as added.
    t.expand(QStringLiteral("q299"));
}

// The tag of problem i is #66788 followed by i in three digits, that is 66788000 + i, which
// isWorkedOlympiadNumber accepts for i from 1 to kWorkedOlympiadProblems.
void addWorkedProblems(TopicTree& t) {
    addRows(t, {{u"", u"q66788", u"奥数题详解", u"#66788"}});
    for (int i = 1; i <= kWorkedOlympiadProblems; ++i) {
        // Zero-padded to three digits: i = 12 gives "012", key q66788012 and tag #66788012. The
        // caption 第12题 is what workedProblemFile later turns into zimu/aoshu12.htm.
        const QString counter = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        t.add(QStringLiteral("q66788"), QStringLiteral("q66788") + counter, QStringLiteral("第%1题").arg(i),
              QStringLiteral("#66788") + counter);
    }
    t.expand(QStringLiteral("q66788"));
}

}  // namespace

// Each grade node is numbered 867890 + grade: grade 5 gives q8678905 and #8678905. These grade
// tags are listed by isContentsGroupNumber, so clicking a grade shows a contents page of its
// lessons.
void jia29aoshu(TopicTree& t, const ProgramFolder* folder) {
    // Indexed by grade - 3, so the loop's range 3 to 6 has to match these four captions.
    static constexpr const char16_t* kGradeCaptions[] = {u"三年级奥数", u"四年级奥数", u"五年级奥数", u"六年级奥数"};
    addRows(t, {{u"", u"q86789", u"按年级分类学习奥数", u"#86789"}});
    for (int grade = 3; grade <= 6; ++grade) {
        const QString number = QStringLiteral("867890") + QString::number(grade);
        t.add(QStringLiteral("q86789"), u'q' + number, QString::fromUtf16(kGradeCaptions[grade - 3]), u'#' + number,
              kImageGroup, kImageGroup);
        const QString list = QStringLiteral("zimu/%1aoshulesson.txt").arg(grade);
        for (const ListItem& lesson : readListFile(folder, list, kGradeListLines)) {
            const QString counter = QStringLiteral("%1").arg(lesson.line, 2, 10, QLatin1Char('0'));
            t.add(u'q' + number, u'q' + number + counter, lesson.title, u'#' + number + counter);
        }
    }
    t.expand(QStringLiteral("q86789"));
}

// The order of these three calls is the top-level order of the tab.
void buildOlympiadTab(TopicTree& t, const ProgramFolder* folder) {
    addTopics(t);
    jia29aoshu(t, folder);
    addWorkedProblems(t);
}

}  // namespace tf::topics
