// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/time_conversion.h"

#include "support/question_probe.h"
#include "support/session_fixture.h"

#include <QRegularExpression>
#include <vector>

namespace tf {
namespace {

using testing::box;
using testing::questionText;
using topics::timeConversionQuestions;

// One scripted draw: the range passed to pushInt together with the value to return for it.
struct Draw {
    int lo, hi, value;
};

// No helpers beyond the session fixture. Draws are queued directly on it.
class TimeConversionTest : public testing::SessionTest {};

// Queues three draws in 61 to 999. The third gives 130分 = 2小时10分. Code 75 has no intro line, so
// the page begins at 第1题.
TEST_F(TimeConversionTest, MinutesToHoursQuestionMarkupIsExact) {
    form().defaultTiCount = 3;
    for (int m : {61, 999, 130}) draws->pushInt(61, 999, m);
    const QString page = timeConversionQuestions(form().pageSettings(), *draws, 75);
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<br><br>第3题：130分="
        " <input class=text  style='height:21;font-size:12pt'  name=answerleft3 type=text size=7 tag=2>小时"
        " <input class=text  style='height:21;font-size:12pt'  name=answerright3 type=text size=7 tag=10>分<br><br>"
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish "
        "type=button size=7 value=提交答案 tag=十><br><br>")))
        << page.toStdString();
    EXPECT_TRUE(page.startsWith(QStringLiteral("第1题：61分=")));
}

// In codes 71 and 72, hours and minutes become minutes: 2小时1分 = 121 and 108小时59分 = 6539. In codes
// 73 and 74 they become seconds: 1小时1分1秒 = 3661 and 108小时59分59秒 = 392399. Codes 75 and 76 split
// minutes into hours and minutes: 9999分 = 166 × 60 + 39.
TEST_F(TimeConversionTest, ScriptedDrawsGiveQuestionAndAnswer) {
    const struct Case {
        int code;
        std::vector<Draw> draws;
        const char* question;
        const char* box;  // "answer" or "answerleft"
        const char* tag;
        const char* unit;
        const char* minutesTag;  // answerright, for the minutes-to-hours drills
    } cases[] = {
        {71, {{2, 9, 2}, {1, 59, 1}}, "2小时1分=", "answer", "121", "分", nullptr},
        {71, {{2, 9, 9}, {1, 59, 59}}, "9小时59分=", "answer", "599", "分", nullptr},
        {72, {{11, 108, 108}, {1, 59, 59}}, "108小时59分=", "answer", "6539", "分", nullptr},
        {73, {{1, 8, 1}, {1, 59, 1}, {1, 59, 1}}, "1小时1分1秒=", "answer", "3661", "秒", nullptr},
        {74, {{11, 108, 108}, {1, 59, 59}, {1, 59, 59}}, "108小时59分59秒=", "answer", "392399", "秒", nullptr},
        {75, {{61, 999, 120}}, "120分=", "answerleft", "2", "小时", "0"},
        {75, {{61, 999, 61}}, "61分=", "answerleft", "1", "小时", "1"},
        {76, {{61, 9999, 9999}}, "9999分=", "answerleft", "166", "小时", "39"},
    };
    form().defaultTiCount = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        for (const Draw& d : c.draws) draws->pushInt(d.lo, d.hi, d.value);
        const QString page = timeConversionQuestions(form().pageSettings(), *draws, c.code);
        EXPECT_EQ(draws->remaining(), 0u);
        EXPECT_EQ(questionText(page, 1), QString::fromUtf8(c.question));
        const testing::Box first = box(page, c.box, 1);
        EXPECT_EQ(first.tag, QString::fromUtf8(c.tag));
        EXPECT_EQ(first.unit, QString::fromUtf8(c.unit));
        // Only the minutes-to-hours drills have the second box for the remaining minutes.
        if (c.minutesTag) {
            EXPECT_EQ(box(page, "answerright", 1).tag, QString::fromUtf8(c.minutesTag));
            EXPECT_EQ(box(page, "answerright", 1).unit, QStringLiteral("分"));
        }
    }
}

// Each drill fills its hours or total minutes from its own range. No part of a question is ever
// zero, and each answer tag must match its question.
TEST_F(TimeConversionTest, SeededPagesNeverAskForZeroAndAnswerTheirQuestions) {
    const QRegularExpression hms(QStringLiteral("^(\\d+)小时(\\d+)分(?:(\\d+)秒)?=$"));
    const QRegularExpression minutes(QStringLiteral("^(\\d+)分=$"));
    const struct {
        int code, low, high;
    } drills[] = {{71, 2, 9}, {72, 11, 108}, {73, 1, 8}, {74, 11, 108}, {75, 61, 999}, {76, 61, 9999}};
    form().defaultTiCount = 50;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Mt19937Random rng(seed);
        for (const auto& d : drills) {
            const QString page = timeConversionQuestions(form().pageSettings(), rng, d.code);
            const auto qs = testing::questions(page);
            ASSERT_EQ(static_cast<int>(qs.size()), 50);
            for (int n = 1; n <= 50; ++n) {
                const QString q = qs[n - 1].text;
                ASSERT_EQ(qs[n - 1].number, n);
                SCOPED_TRACE(q.toStdString());
                // Codes 75 and 76 ask for a total of minutes. The answer has at least one hour,
                // and its remainder stays within 0 to 59.
                if (d.code >= 75) {
                    const auto m = minutes.match(q);
                    ASSERT_TRUE(m.hasMatch());
                    const int total = m.captured(1).toInt();
                    const int hours = qs[n - 1].box("answerleft").tag.toInt();
                    const int rest = qs[n - 1].box("answerright").tag.toInt();
                    EXPECT_TRUE(total >= d.low && total <= d.high && hours >= 1 && rest >= 0 && rest <= 59);
                    EXPECT_EQ(hours * 60 + rest, total);
                    continue;
                }
                const auto m = hms.match(q);
                ASSERT_TRUE(m.hasMatch());
                const int h = m.captured(1).toInt(), mins = m.captured(2).toInt();
                // Codes 73 and 74 add seconds, and only these two ask for an answer in seconds.
                EXPECT_EQ(m.hasCaptured(3), d.code >= 73);
                const int s = m.hasCaptured(3) ? m.captured(3).toInt() : -1;
                EXPECT_TRUE(h >= d.low && h <= d.high && mins >= 1 && mins <= 59);
                if (d.code >= 73) {
                    EXPECT_TRUE(s >= 1 && s <= 59);
                    EXPECT_EQ(qs[n - 1].box("answer").tag.toInt(), (h * 60 + mins) * 60 + s);
                } else {
                    EXPECT_EQ(qs[n - 1].box("answer").tag.toInt(), h * 60 + mins);
                }
            }
        }
    }
}

// Codes beside 71 to 76 and a shortened one build nothing.
TEST_F(TimeConversionTest, OtherCodesBuildNothing) {
    for (int code : {70, 77, 78, 7})
        EXPECT_TRUE(timeConversionQuestions(form().pageSettings(), *draws, code).isEmpty()) << code;
}

}  // namespace
}  // namespace tf
