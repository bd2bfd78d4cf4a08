// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/time_puzzles.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QMap>
#include <QRegularExpression>

namespace tf {
namespace {

using topics::builtinTimePuzzles;
using topics::splitTimePuzzles;
using topics::timePuzzlePage;

// The tail of every puzzle page. Its finish button reads 查看答案 and is padded with eleven &nbsp;.
const QString kWideButton = QStringLiteral(
    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button "
    "size=7 value=查看答案 tag=十><br><br>");

// Only the part before the first 答案= is shown, and each CR LF becomes two <br>. The expected
// output also shows 一年纪 rewritten as 一年级.
TEST(TimePuzzles, PageShowsThePuzzlesOnlyWithDoubledBreaksAndTheWideButton) {
    const struct {
        const char* text;
        const char* page;
    } cases[] = {
        {"一年纪：几时？\r\n二年纪：几分？\r\n答案=7时\r\n8分", "一年级：几时？<br><br>二年级：几分？<br><br>"},
        {"没有答案的一题", "没有答案的一题"},
        {"题一\r\n答案=甲\r\n答案=乙", "题一<br><br>"},
    };
    // A text without 答案= is shown whole. With two marks, everything from the first mark on stays
    // hidden.
    for (const auto& c : cases)
        EXPECT_EQ(timePuzzlePage(QString::fromUtf8(c.text)), QString::fromUtf8(c.page) + kWideButton);
}

TEST(TimePuzzles, AnswersAreEverythingAfterTheFirstMark) {
    // Only the first mark and the CR LF before it are dropped; later marks stay inside the
    // answers.
    EXPECT_EQ(splitTimePuzzles(QStringLiteral("题\r\n答案=甲\r\n答案=乙")).answers, QStringLiteral("甲\r\n答案=乙"));
    EXPECT_TRUE(splitTimePuzzles(QStringLiteral("题")).answers.isEmpty());
}

// Every puzzle "N．" under a grade heading needs an answer "N．" under the same heading, and
// every school year has at least two puzzles.
TEST(TimePuzzles, BuiltinTextHasTwoOrMorePuzzlesPerGradeEachWithAnAnswer) {
    const auto text = builtinTimePuzzles();
    ASSERT_FALSE(text.answers.isEmpty());
    const QStringList grades{QStringLiteral("一年级"), QStringLiteral("二年级"), QStringLiteral("三年级"),
                             QStringLiteral("四年级"), QStringLiteral("五年级"), QStringLiteral("六年级")};
    // Maps each 【N年级】 heading to the item numbers found under it, in order. Items before any
    // heading are stored under the empty grade, which the loop at the end reports.
    auto numbersByGrade = [&](const QString& part) {
        QMap<QString, QStringList> found;
        QString grade;
        for (const QString& line : part.split(QStringLiteral("\r\n"))) {
            const auto heading = QRegularExpression(QStringLiteral("^【(.年级)】$")).match(line);
            if (heading.hasMatch()) grade = heading.captured(1);
            const auto item = QRegularExpression(QStringLiteral("^(\\d+)．.+")).match(line);
            if (item.hasMatch()) found[grade] << item.captured(1);
        }
        return found;
    };
    const auto puzzles = numbersByGrade(text.puzzles);
    const auto answers = numbersByGrade(text.answers);
    for (const QString& g : grades) {
        EXPECT_GE(puzzles.value(g).size(), 2) << g.toStdString();
        // The same numbers in the same order must appear in both halves, so a missing or extra
        // answer under a grade fails.
        EXPECT_EQ(puzzles.value(g), answers.value(g)) << g.toStdString();
    }
    for (const QString& g : puzzles.keys())
        EXPECT_TRUE(grades.contains(g)) << "puzzle outside a grade: " << g.toStdString();
    // Called without an argument, the page is built from the builtin text.
    const QString page = timePuzzlePage();
    EXPECT_FALSE(page.contains(u'\r'));
    EXPECT_FALSE(page.contains(QStringLiteral("答案=")));
    EXPECT_FALSE(page.contains(QStringLiteral("7时30分。")));  // the first answer stays hidden
    EXPECT_TRUE(page.endsWith(kWideButton));
}

}  // namespace
}  // namespace tf
