// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/time_intervals.h"

#include "support/question_probe.h"
#include "support/session_fixture.h"

#include <QRegularExpression>

namespace tf {
namespace {

using testing::box;
using testing::questionText;
using topics::sjjg;

// The three level codes that `sjjg` accepts. Each case below builds a page for one of them; the
// last test checks that other codes give an empty page.
constexpr int kEasy = 7797701, kMedium = 7797702, kHard = 7797703;

class SjjgTest : public testing::SessionTest {};

TEST_F(SjjgTest, ScriptedTimesGiveTheirInterval) {
    // Each case scripts four integer draws in the order `sjjg` takes them: end hour, end minute,
    // start hour, start minute. Each draw is given as its low bound, high bound and returned
    // value, followed by the question and the expected minutes. For example, 3点20分 to 9点45分 is 585
    // − 200 = 385. The hard case 22点40分 to 5点10分 adds a day: 1440 + 310 − 1360 = 390.
    const struct Case {
        int code;
        int h2Lo, h2Hi, h2, m2Lo, m2Hi, m2, h1Lo, h1Hi, h1, m1Lo, m1Hi, m1;
        const char* question;
        const char* minutes;
    } cases[] = {
        {kEasy, 5, 22, 9, 29, 58, 45, 1, 7, 3, 1, 43, 20, "3点20分 到 9点45分 的时间间隔 = ", "385"},
        {kMedium, 5, 22, 9, 1, 30, 15, 1, 7, 3, 17, 56, 50, "3点50分 到 9点15分 的时间间隔 = ", "325"},
        {kHard, 1, 11, 5, 1, 30, 10, 12, 22, 22, 12, 56, 40, "22点40分 到 第二天5点10分 的时间间隔 = ", "390"},
        {kEasy, 5, 22, 5, 29, 58, 29, 1, 3, 1, 1, 27, 1, "1点1分 到 5点29分 的时间间隔 = ", "268"},
        {kHard, 1, 11, 1, 1, 30, 30, 12, 22, 22, 32, 56, 56, "22点56分 到 第二天1点30分 的时间间隔 = ", "154"},
    };
    // One question per page, so the four scripted draws are all that one page consumes.
    form().defaultTiCount = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        draws->pushInt(c.h2Lo, c.h2Hi, c.h2);
        draws->pushInt(c.m2Lo, c.m2Hi, c.m2);
        draws->pushInt(c.h1Lo, c.h1Hi, c.h1);
        draws->pushInt(c.m1Lo, c.m1Hi, c.m1);
        const QString page = sjjg(form().pageSettings(), *draws, c.code);
        // Every scripted draw is used up, so `sjjg` asks for exactly four draws per question.
        EXPECT_EQ(draws->remaining(), 0u);
        EXPECT_EQ(questionText(page, 1), QString::fromUtf8(c.question));
        EXPECT_EQ(box(page, "answer", 1).tag, QString::fromUtf8(c.minutes));
        EXPECT_EQ(box(page, "answer", 1).unit, QStringLiteral("分钟"));
        EXPECT_TRUE(page.startsWith(QStringLiteral("第1题：")));  // no intro line
        EXPECT_TRUE(page.endsWith(
            QStringLiteral("分钟<br><br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; "
                           "<input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>")));
    }
}

TEST_F(SjjgTest, SeededPagesKeepEachLevelsShape) {
    // Capture 1 and 2 hold the start time, capture 3 the next-day marker, and capture 4 and 5 the
    // end time.
    const QRegularExpression interval(QStringLiteral("^(\\d+)点(\\d+)分 到 (第二天)?(\\d+)点(\\d+)分 的时间间隔 = $"));
    form().defaultTiCount = 50;
    // 40 seeds, three levels and 50 questions each, so every range limit below is checked on 6000
    // generated questions.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Mt19937Random rng(seed);
        for (int code : {kEasy, kMedium, kHard}) {
            const QString page = sjjg(form().pageSettings(), rng, code);
            const auto qs = testing::questions(page);
            ASSERT_EQ(static_cast<int>(qs.size()), 50);
            for (int n = 1; n <= 50; ++n) {
                const QString q = qs[n - 1].text;
                ASSERT_EQ(qs[n - 1].number, n);
                SCOPED_TRACE(q.toStdString());
                const auto m = interval.match(q);
                ASSERT_TRUE(m.hasMatch());
                const int h1 = m.captured(1).toInt(), m1 = m.captured(2).toInt();
                const int h2 = m.captured(4).toInt(), m2 = m.captured(5).toInt();
                const bool nextDay = m.hasCaptured(3);
                EXPECT_EQ(nextDay, code == kHard);
                if (code == kEasy) {
                    // Easy questions need no borrow. The start minute is below the end minute, and
                    // the start hour is at least two below the end hour.
                    EXPECT_TRUE(h2 >= 5 && h2 <= 22 && m2 >= 29 && m2 <= 58 && h1 >= 1 && h1 <= h2 - 2);
                    EXPECT_TRUE(m1 >= 1 && m1 < m2);
                } else {
                    EXPECT_TRUE(m2 >= 1 && m2 <= 30 && m1 >= m2 + 2 && m1 <= 56);  // a borrow is needed
                    if (code == kMedium) {
                        EXPECT_TRUE(h2 >= 5 && h2 <= 22 && h1 >= 1 && h1 <= h2 - 2);
                    } else {
                        // Hard questions always cross midnight: an evening start from 12 to 22 and
                        // an end hour from 1 to 11 on the next day.
                        EXPECT_TRUE(h2 >= 1 && h2 <= 11 && h1 >= 12 && h1 <= 22);
                    }
                }
                // On the hard level 24 × 60 is added to the end. For example, 22点56分 to 第二天1点30分
                // gives 1440 + 90 − 1376 = 154.
                const int start = h1 * 60 + m1, end = (nextDay ? 24 * 60 : 0) + h2 * 60 + m2;
                EXPECT_EQ(qs[n - 1].box("answer").tag.toInt(), end - start);
                EXPECT_GT(end - start, 0);
            }
        }
    }
}

// Codes next to or sharing a prefix with the three level codes, and codes of other nodes. Each
// must give an empty string, using the same empty draw queue.
TEST_F(SjjgTest, EveryOtherCodeGivesAnEmptyTextWithoutDrawing) {
    for (int code : {71, 77, 78, 77977, 7797700, 7797704, 7234701, 7899701, 7968, 1})
        EXPECT_TRUE(sjjg(form().pageSettings(), *draws, code).isEmpty()) << code;
}

}  // namespace
}  // namespace tf
