// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "数学游戏" in a headless window: its tree, the introduction, the 24-point and memory
// pages as the child meets them (deal, countdown, marking), and the games of the second view.
#include "catalogue/tabs.h"
#include "games/points24/find24.h"
#include "games/points24/points24_page.h"
#include "marking/marking_fixture.h"
#include "topics/games_tab/game_files.h"

#include <QDir>
#include <QFileInfo>

namespace tf {
namespace {

using testing::MarkingTest;

const int kGamesTab = catalogue::tabIndex(catalogue::Tab::Games);

class GamesTab : public MarkingTest {
protected:
    void SetUp() override {
        form().TabStrip1_Click(kGamesTab);
        form().Timer3->setEnabled(false);
    }
    void click(const QString& key) { form().TreeView1_NodeClick(key); }
    // The draws of one hand: four values, then the suit.
    void scriptHand(std::array<int, 4> values, int suit) {
        for (int v : values) draws->pushInt(1, 10, v);
        draws->pushInt(1, 4, suit);
    }
};

TEST_F(GamesTab, TreeIsOneExpandedGroupOfTwentyGames) {
    const auto& t = form().tree;
    ASSERT_EQ(t.count(), 21);
    EXPECT_TRUE(t.find(QStringLiteral("q6"))->expanded);
    QStringList rows;
    for (const auto* n : t.children(QStringLiteral("q6"))) rows << n->key + u' ' + n->text + u' ' + n->tag;
    EXPECT_EQ(rows.first(), QStringLiteral("q61 拍24点 !61"));
    EXPECT_EQ(rows[8], QStringLiteral("q69 猜数的大小 !69"));
    EXPECT_EQ(rows[12], QStringLiteral("q604 魔法实验室 !604"));
    EXPECT_EQ(rows[13], QStringLiteral("q606 冰球大赛 !606"));  // there is no q605
    EXPECT_EQ(rows.last(), QStringLiteral("q612 数形状 !612"));
}

TEST_F(GamesTab, IntroductionIsTheGroupTextWithItsLineBreaks) {
    click(QStringLiteral("q6"));
    const QString body = form().page.bodyHtml();
    EXPECT_TRUE(body.startsWith(QStringLiteral("<font size=3><h2>数学游戏</h2>"))) << body.left(80).toStdString();
    EXPECT_GE(body.count(QStringLiteral("<br>")), 10);
    EXPECT_FALSE(body.contains(u'\r'));
}

// Every small game opens its own page of the folder "flash" in the second view, and the page
// is there in the program's content.
TEST_F(GamesTab, EverySmallGameOpensItsOwnPageInTheSecondView) {
    QSet<QString> files;
    for (const auto* n : form().tree.children(QStringLiteral("q6"))) {
        if (n->key == QStringLiteral("q61") || n->key == QStringLiteral("q62")) continue;
        const QString key = n->key;
        click(key);
        ASSERT_TRUE(form().shownNavigation.has_value()) << key.toStdString();
        EXPECT_EQ(form().shownNavigation->area, PageArea::Browser2);
        const QString target = form().shownNavigation->target;
        files.insert(target);
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(TALLYFERN_CONTENT_DIR "/") + target)) << target.toStdString();
    }
    EXPECT_EQ(files.size(), 18);
    EXPECT_TRUE(files.contains(QStringLiteral("flash/1.htm")));  // 测试心算能力
    EXPECT_EQ(topics::gameFile(66), QStringLiteral("flash/2.htm"));
    EXPECT_EQ(topics::gameFile(605), QString());
}

TEST_F(GamesTab, TwentyFourPageRedealsUntilAHandHasASolution) {
    scriptHand({1, 1, 1, 1}, 2);  // no solution: dealt again
    scriptHand({1, 2, 3, 4}, 3);
    click(QStringLiteral("q61"));
    EXPECT_EQ(draws->remaining(), 0u);
    const QString body = form().page.bodyHtml();
    EXPECT_TRUE(body.startsWith(QStringLiteral("<font size=3><img src=24/1c.gif><img src=24/2c.gif><br>"
                                               "<img src=24/3c.gif><img src=24/4c.gif><br><br>一共有45种答案！<br>"
                                               "1：<input class=text style=\"height:21;font-size:12pt\" name=answer1 "
                                               "type=text size=27 tag=(4*(3+(1+2)))><br>2：")))
        << body.left(400).toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("name=answer45 ")));
    EXPECT_FALSE(body.contains(QStringLiteral("name=answer46 ")));
    EXPECT_EQ(form().List1, games::find24({1, 2, 3, 4}));
    EXPECT_EQ(form().Text1, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(form().Text2, 3);
}

// A random source that keeps dealing unsolvable hands cannot hold the page: after a hundred
// hands it is drawn among the solvable ones.
TEST(TwentyFourDeal, EndsEvenWhenEveryDrawIsTheSame) {
    headless::ScriptedRandom same;
    for (int i = 0; i < 100 * 5 + 1; ++i) same.push(0.0);
    const page::CardHand hand = games::dealSolvableHand(same);
    EXPECT_EQ(same.remaining(), 0u);
    EXPECT_EQ(hand.values, (std::array<int, 4>{1, 1, 1, 8}));  // the first solvable hand
    EXPECT_EQ(hand.solutions, games::find24(hand.values));
    EXPECT_FALSE(hand.solutions.isEmpty());
}

// After submit every solution is listed; each box with an expression is marked by what the
// expression makes, an empty one is left alone. No points, and the record keeps score 0.
TEST_F(GamesTab, TwentyFourMarksTheChildsOwnExpressionsAndListsEverySolution) {
    scriptHand({3, 3, 8, 8}, 1);
    click(QStringLiteral("q61"));
    // One solution, so one box: a second page with more boxes for the other cases.
    type(QStringLiteral("answer1"), QStringLiteral("8÷（3－8÷3）"));
    form().pageState.elapsedSeconds = 7;
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QStringLiteral("(√)"));
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>正确答案:<br>(8/(3-(8/3)))<br>，用时7秒！<br><br>")))
        << afterButton().toStdString();
    EXPECT_FALSE(form().pageState.answersPending);
    EXPECT_TRUE(historyFiles().constLast().contains(QStringLiteral("__0__")));

    scriptHand({1, 2, 3, 4}, 4);
    click(QStringLiteral("q61"));
    const struct {
        int box;
        const char16_t* typed;
        const char16_t* mark;  // nullptr: no mark
    } cases[] = {
        {1, u"(1+2+3)×4", u"(√)"},
        {2, u"1 × 2 × 3 × 4", u"(√)"},
        {3, u"6×4", u"(×)"},
        {4, u"(1+2+3)*4*1", u"(×)"},
        {5, u"", nullptr},
        {6, u"   ", nullptr},
        {7, u"(4*(3+(1+2)))", u"(√)"},
    };
    for (const auto& c : cases) type(QStringLiteral("answer%1").arg(c.box), QString::fromUtf16(c.typed));
    scriptRecordDraws();
    press();
    for (const auto& c : cases)
        EXPECT_EQ(textAfter(QStringLiteral("answer%1").arg(c.box)), c.mark ? QString::fromUtf16(c.mark) : QString())
            << c.box;
    EXPECT_GE(afterButton().count(QStringLiteral("<br>")), 45);
    EXPECT_EQ(form().medalCount, 0);
}

TEST_F(GamesTab, MemoryPageShowsEightCardsAndCountsDownToTheirBacks) {
    form().YouXiMiao = 5;
    const int values[8] = {10, 2, 3, 4, 5, 6, 7, 1};
    for (int i = 0; i < 8; ++i) {
        draws->pushInt(1, 10, values[i]);
        draws->pushInt(1, 4, i % 4 + 1);
    }
    click(QStringLiteral("q62"));
    const QString body = form().page.bodyHtml();
    EXPECT_TRUE(body.startsWith(QStringLiteral("<font size=3>你有5秒记忆下面的牌：<input class=text "
                                               "style=\"height:21;font-size:12pt\" name=miao type=text size=27 "
                                               "value=5><br><br><a name=img8><img src=24/10a.gif><img src=24/2b.gif>"
                                               "<img src=24/3c.gif><img src=24/4d.gif><img src=24/5a.gif>")))
        << body.toStdString();
    EXPECT_EQ(form().page.tag(QStringLiteral("answer")), QStringLiteral("102345671"));
    EXPECT_TRUE(form().Timer2->isEnabled());

    QStringList shown;
    for (int s = 0; s < 5; ++s) {
        session->timers.advance(1000);
        shown << form().page.value(QStringLiteral("miao"));
    }
    EXPECT_EQ(shown, (QStringList{"4", "3", "2", "1", "0"}));
    EXPECT_FALSE(form().Timer2->isEnabled());
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("<a name=img8>") +
                                                QStringLiteral("<img src=24/pp.gif>").repeated(8) +
                                                QStringLiteral("</a>")));
}

TEST_F(GamesTab, MemoryCountdownStopsWhenTheChildLeaves) {
    form().YouXiMiao = 3;
    for (int i = 0; i < 16; ++i) draws->push(0.5);
    click(QStringLiteral("q62"));
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("你有3秒")));
    session->timers.advance(1000);
    click(QStringLiteral("q6"));
    EXPECT_FALSE(form().Timer2->isEnabled());
    for (int i = 0; i < 16; ++i) draws->push(0.5);
    click(QStringLiteral("q62"));
    session->timers.advance(1000);
    EXPECT_EQ(form().page.value(QStringLiteral("miao")), QStringLiteral("2"));  // a fresh count
}

// Only the digits and their order count: blanks, commas and full-width digits of an input
// method are the same answer.
TEST_F(GamesTab, MemoryMarksTheCardValuesInOrder) {
    const struct {
        const char16_t* typed;
        const char16_t* mark;
    } cases[] = {
        {u"102345671", u"(√)"},  {u"10 2 3 4 5 6 7 1", u"(√)"}, {u"10，2，3，4，5，6，7，1", u"(√)"},
        {u"１０２３４５６７１", u"(√)"}, {u"102345617", u"(×)"}, {u"10234567", u"(×)"},
        {u"", u"(×)"},
    };
    for (const auto& c : cases) {
        const int values[8] = {10, 2, 3, 4, 5, 6, 7, 1};
        for (int v : values) {
            draws->pushInt(1, 10, v);
            draws->pushInt(1, 4, 1);
        }
        click(QStringLiteral("q62"));
        type(QStringLiteral("answer"), QString::fromUtf16(c.typed));
        form().pageState.elapsedSeconds = 11;
        scriptRecordDraws();
        press();
        EXPECT_EQ(textAfter(QStringLiteral("answer")), QString::fromUtf16(c.mark)) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>正确答案:<br>102345671，用时11秒！")))
            << afterButton().toStdString();
    }
    EXPECT_EQ(form().medalCount, 0);
}

}  // namespace
}  // namespace tf
