// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/picture_compare.h"
#include "support/family_page.h"
#include "support/session_fixture.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>

namespace tf {
namespace {

using testing::familyPage;

// Counting these tags in a page gives the size of each row.
const QString kCamel = QStringLiteral("<img src=flash/t2.gif>");
const QString kRabbit = QStringLiteral("<img src=flash/t3.gif>");

class PictureCompare : public testing::SessionTest {
protected:
    void SetUp() override { form().TabStrip1_Click(3); }
};

TEST_F(PictureCompare, PageIsBothRowsTheQuestionAndTheComparisonBox) {
    // Queues x = 7 from 5 to 19 camels, then y = 3 from 2 to 5, so the box's tag holds 7 − 3 = 4.
    draws->pushInt(5, 19, 7);
    draws->pushInt(2, 5, 3);
    EXPECT_EQ(familyPage(form(), QStringLiteral("q81"), topics::pictureCompare, *draws),
              kCamel.repeated(7) + QStringLiteral("<p>") + kRabbit.repeated(3) +
                  QStringLiteral("<p>骆驼比兔子多多少？<input class=text  style='height:21;font-size:12pt'  name=bj"
                                 " type=text size=7 tag=4><br><br>&nbsp; <input class=button name=finish type=button"
                                 " size=7 value=提交答案 tag=十><br><br>"));
}

// For q81 and q83 the first draw sets the camels and the second sets the rabbits, from 2 up to two
// below the camels. For q82 and q84 the first draw sets the rabbits and the second sets the
// camels: q84 with u = 0 and near 1 gives 5 rabbits and 3 camels.
TEST_F(PictureCompare, RowsQuestionAndRangesFollowTheLevel) {
    // u for x and for y; the extremes of each range.
    const struct {
        const char* key;
        double ux, uy;
        int camels, rabbits;
        const char* question;
        int answer;
    } cases[] = {
        {"q81", 0.0, 0.0, 5, 2, "骆驼比兔子多多少？", 3},
        {"q81", 0.999999, 0.0, 19, 2, "骆驼比兔子多多少？", 17},
        {"q81", 0.0, 0.999999, 5, 3, "骆驼比兔子多多少？", 2},
        {"q83", 0.999999, 0.999999, 49, 47, "骆驼比兔子多多少？", 2},
        {"q82", 0.999999, 0.0, 2, 19, "骆驼比兔子少多少？", 17},
        {"q84", 0.999999, 0.0, 2, 49, "骆驼比兔子少多少？", 47},
        {"q84", 0.0, 0.999999, 3, 5, "骆驼比兔子少多少？", 2},
    };
    for (const auto& c : cases) {
        draws->push(c.ux);
        draws->push(c.uy);
        const QString page = familyPage(form(), QString::fromLatin1(c.key), topics::pictureCompare, *draws);
        const QString rows = kCamel.repeated(c.camels) + QStringLiteral("<p>") + kRabbit.repeated(c.rabbits) +
                             QStringLiteral("<p>") + QString::fromUtf8(c.question) + QStringLiteral("<input");
        EXPECT_TRUE(page.startsWith(rows)) << c.key << " " << c.ux << " " << c.uy;
        // The comparison box's tag holds the difference of the rows.
        EXPECT_TRUE(page.contains(QStringLiteral("name=bj type=text size=7 tag=") + QString::number(c.answer) + u'>'))
            << c.key << " " << c.ux << " " << c.uy;
    }
}

TEST_F(PictureCompare, AnswerIsNeverBelowTwoAndTheSmallerRowHasTwoOrMore) {
    // A fixed seed keeps the 300 pages per level the same on every run.
    Mt19937Random random(7);
    // The submit button's tag is not digits, so the first match is the comparison box.
    const QRegularExpression answer(QStringLiteral("tag=(\\d+)>"));
    for (const char* key : {"q81", "q82", "q83", "q84"}) {
        for (int i = 0; i < 300; ++i) {
            const QString page = familyPage(form(), QString::fromLatin1(key), topics::pictureCompare, random);
            const int camels = static_cast<int>(page.count(kCamel));
            const int rabbits = static_cast<int>(page.count(kRabbit));
            const int tag = answer.match(page).captured(1).toInt();
            ASSERT_GE(std::min(camels, rabbits), 2) << key;
            ASSERT_GE(tag, 2) << key;
            // The tag must equal the difference in either order, since q82 and q84 put the camels
            // in the smaller row.
            ASSERT_EQ(tag, std::abs(camels - rabbits)) << key;
        }
    }
}

}  // namespace
}  // namespace tf
