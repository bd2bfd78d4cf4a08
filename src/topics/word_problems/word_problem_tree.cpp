// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/word_problems/word_problem_tree.h"

#include "catalogue/node_list.h"

namespace tf::topics {

using namespace catalogue;

// The counts are fixed per grade; `addGrade` adds exactly this many numbered problems under the
// grade.
int workedProblemCount(int grade) {
    switch (grade) {
    case 4: return 37;
    case 5: return 34;
    case 6: return 46;
    default: return 0;
    }
}

namespace {

// A grade node and, right after it, its numbered problems: key and tag end in the problem's
// number in three digits (q558501001, #558501001), the caption counts without leading zeros.
void addGrade(TopicTree& t, const QString& key, const QString& caption, int grade) {
    // The key without its leading "q": "q558501" gives "558501" and the grade's tag "#558501".
    const QString number = key.mid(1);
    // The grades hang under the row "q5585", which the row list adds before any grade is added.
    t.add(QStringLiteral("q5585"), key, caption, u'#' + number);
    for (int i = 1; i <= workedProblemCount(grade); ++i) {
        // The number is zero-padded to three digits, so problem 7 of grade 4 gets key "q558501007"
        // and tag "#558501007". A count above 999 would make keys with more digits.
        const QString iii = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        t.add(key, key + iii, QStringLiteral("第") + QString::number(i) + QStringLiteral("题"), u'#' + number + iii);
    }
}

}  // namespace

void buildWordProblemTab(TopicTree& t) {
    // Each row gives the parent, key, caption and tag, and an empty parent makes a root. The tags
    // ?7, ?6 and ?9 are the numbers that `templateFileName` maps to the files of grades 1, 2 and
    // 3.
    addRows(t, {
                   {u"", u"q5800", u"几何题", u"?5800"},
                   {u"q5800", u"q57257", u"求面积和体积", u"$57257", true},
                   {u"q57257", u"q5725701", u"面积和体积的概念", u"$5725701"},
                   {u"q57257", u"q5725702", u"求正方形面积", u"$5725702"},
                   {u"q57257", u"q5725716", u"求正方形边长", u"$5725716"},
                   {u"q57257", u"q5725703", u"求长方形面积", u"$5725703"},
                   {u"q57257", u"q5725704", u"求梯形面积", u"$5725704"},
                   {u"q57257", u"q5725705", u"求平行四边形面积", u"$5725705"},
                   {u"q57257", u"q5725706", u"求三角形面积", u"$5725706"},
                   {u"q57257", u"q5725717", u"求三角形的高", u"$5725717"},
                   {u"q57257", u"q5725707", u"求圆形面积", u"$5725707"},
                   {u"q57257", u"q5725708", u"求扇形面积", u"$5725708"},
                   {u"q57257", u"q5725709", u"求正方体体积", u"$5725709"},
                   {u"q57257", u"q5725710", u"求长方体体积", u"$5725710"},
                   {u"q57257", u"q5725711", u"求圆柱体体积", u"$5725711"},
                   {u"q57257", u"q5725712", u"求圆锥体体积", u"$5725712"},
                   {u"q57257", u"q5725713", u"求圆柱体表面积", u"$5725713"},
                   {u"q57257", u"q5725714", u"面积单位转换", u"$5725714"},
                   {u"q57257", u"q5725715", u"体积单位转换", u"$5725715"},
                   {u"q5800", u"q58", u"例题", u"?3", true},
                   {u"q58", u"q5801", u"求正方形面积", u"?801"},
                   {u"q58", u"q5802", u"做红旗", u"?802"},
                   {u"q58", u"q5803", u"求长方形周长", u"?803"},
                   {u"q58", u"q5804", u"用铁丝围正方形", u"?804"},
                   {u"q58", u"q5805", u"长方形变正方形", u"?805"},
                   {u"q58", u"q5806", u"长方形的长和宽", u"?806"},
                   {u"q58", u"q5807", u"求阴影面积", u"?807"},
                   {u"q58", u"q5808", u"正方形里最大的圆", u"?808"},
                   {u"", u"q5", u"低年级应用题", u"?0"},
                   {u"q5", u"q57", u"一年级", u"?7"},
                   {u"q5", u"q56", u"二年级", u"?6"},
                   {u"q5", u"q55", u"三年级", u"?9"},
                   {u"", u"q5585", u"高年级应用题练习详解", u"#5585"},
               });
    // The grade nodes use the leaf images although they have children.
    addGrade(t, QStringLiteral("q558501"), QStringLiteral("四年级"), 4);
    addGrade(t, QStringLiteral("q558502"), QStringLiteral("五年级"), 5);
    addGrade(t, QStringLiteral("q558503"), QStringLiteral("六年级"), 6);
    expandRoots(t);
    // The areas-and-volumes group sits below the root "q5800" and is opened on its own.
    t.expand(QStringLiteral("q57257"));
}

}  // namespace tf::topics
