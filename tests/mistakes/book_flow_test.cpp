// SPDX-License-Identifier: GPL-3.0-or-later
// The mistake book in a headless run: wrong answers of a marked drill page go into the book, the
// "错题本" command asks them again on their day with the same boxes, and its answers move them on.
#include "marking/marking_fixture.h"
#include "marking/marking_run.h"
#include "mistakes/schedule.h"
#include "page/two_box_answer.h"

namespace tf {
namespace {

using mistakes::BoxKind;
using mistakes::Mistake;

const QDate kDay0{2026, 3, 2};

class BookFlow : public testing::MarkingTest {
protected:
    void SetUp() override {
        useNodes({{u"", u"q1", u"加法"},
                  {u"q1", u"q11", u"10以内加法"},
                  {u"", u"q78997", u"人民币"},
                  {u"q78997", u"q7899701", u"元角的计算"},
                  {u"", u"q8", u"比较"},
                  {u"", u"q7", u"时间"},
                  {u"q7", u"q75", u"分转时"},
                  {u"q8", u"q81", u"多多少"}});
        onDay(0);
    }
    void onDay(int day) { session->clock.date = kDay0.addDays(day); }
    std::vector<Mistake>& kept() { return session->mistakeStore.entries; }
    page::PageSettings settings() { return form().pageSettings(); }
    QString box(int n, const QString& tag) { return page::answerBox(settings(), n, tag); }
    void openBook() { form().Toolbar1_ButtonClick(QStringLiteral("w13")); }
    QString body() { return form().page.bodyHtml(); }
    // Page text as the shown document writes it back (attribute quotes, blanks).
    static QString asShown(const QString& html) { return html::serializeNodes(html::parseFragment(html)); }

    // Five questions of an addition page: right, wrong, wrong with a picture, wrong in the
    // vertical layout, wrong in the inequality layout.
    void markMixedAdditionPage() {
        const QString html = page::questionBlock(1, QStringLiteral("3+4="), box(1, QStringLiteral("7"))) +
                             page::questionBlock(2, QStringLiteral("5+4="), box(2, QStringLiteral("9"))) +
                             page::questionBlock(3, QStringLiteral("<img src=24/c3.gif>+2="), box(3, QStringLiteral("5"))) +
                             page::questionBlock(4, QStringLiteral("<br>&nbsp;  12<br>&nbsp;+  5<br>---------<br>"),
                                                 page::plainBox(4, QStringLiteral("17"))) +
                             page::questionBlock(5, QStringLiteral("6+"),
                                                 page::inequalityPair(settings(), 5, QStringLiteral("&lt;10"), QStringLiteral("3"))) +
                             page::submitBlock();
        showPage(QStringLiteral("q11"), html);
        typeAll({QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("4"), QStringLiteral("16")});
        type(QStringLiteral("Qanswer5"), QStringLiteral("4"));
        scriptRecordDraws();
        press();
    }
};

// The parent's progress window draws the book's size per day from the same store.
TEST_F(BookFlow, TheBooksSizePerDayIsAFigureOfTheProgressWindow) {
    markMixedAdditionPage();
    ASSERT_EQ(form().progressSeries.size(), 1u);
    EXPECT_EQ(form().progressSeries[0].caption, QStringLiteral("错题本里的题数"));
    const std::vector<double> values = form().progressSeries[0].values(kDay0, 2);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], 3);
    EXPECT_EQ(values[1], 3);
}

TEST_F(BookFlow, WrongAnswersOfAMarkedDrillPageAreKeptAndAskedAgainTheNextDay) {
    markMixedAdditionPage();
    EXPECT_EQ(textAfter(QStringLiteral("answer2")), QStringLiteral("(×，正确答案：9)"));  // marked as ever
    ASSERT_EQ(kept().size(), 3u);  // the picture question cannot be asked from text
    const struct {
        BoxKind kind;
        const char16_t* before;
        const char16_t* between;
        const char16_t* expected;
        const char16_t* typed;
    } want[] = {
        {BoxKind::Single, u"5+4=", u"", u"9", u"8"},
        {BoxKind::Single, u"<br>\u00a0  12<br>\u00a0+  5<br>---------<br>", u"", u"17", u"16"},
        {BoxKind::Inequality, u"6+", u"&lt;10", u"3", u"4"},
    };
    for (std::size_t i = 0; i < kept().size(); ++i) {
        const Mistake& m = kept()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(m.kind, want[i].kind);
        EXPECT_EQ(QString(m.before).replace(QStringLiteral("&nbsp;"), QStringLiteral("\u00a0")),
                  QString::fromUtf16(want[i].before));
        EXPECT_EQ(m.between, QString::fromUtf16(want[i].between));
        EXPECT_EQ(m.expected, QString::fromUtf16(want[i].expected));
        EXPECT_EQ(m.childAnswer, QString::fromUtf16(want[i].typed));
        EXPECT_EQ(m.topic, QStringLiteral("加法/10以内加法"));
        EXPECT_EQ(m.missedOn, kDay0);
        EXPECT_EQ(m.dueOn, kDay0.addDays(1));
    }

    // The same day nothing is due yet.
    openBook();
    EXPECT_TRUE(body().contains(QStringLiteral("今天没有要复习的题。已经学会了0道题。错题本里还有3道题")));
    EXPECT_FALSE(form().page.exists(QStringLiteral("finish")));

    onDay(1);
    openBook();
    EXPECT_TRUE(body().contains(QStringLiteral("今天要复习3道题，已经学会了0道题。")));
    EXPECT_TRUE(body().contains(asShown(QStringLiteral("第1题：5+4=") + box(1, QStringLiteral("9")) + QStringLiteral("<br><br>"))));
    EXPECT_EQ(form().page.tag(QStringLiteral("answer2")), QStringLiteral("17"));
    EXPECT_TRUE(form().page.exists(QStringLiteral("Qanswer3")));
    EXPECT_EQ(form().page.tag(QStringLiteral("answer3")), QStringLiteral("3"));

    typeAll({QStringLiteral("9"), QStringLiteral("17")});
    type(QStringLiteral("Qanswer3"), QStringLiteral("3"));
    form().pageState.elapsedSeconds = 21;
    scriptRecordDraws(5, 6);
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QStringLiteral("(√)"));
    EXPECT_EQ(textAfter(QStringLiteral("answer3")), QStringLiteral("(√)"));
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>非常不错！你的得分是100分，用时21秒！")));
    EXPECT_EQ(form().medalCount, 1);
    EXPECT_TRUE(historyFiles().contains(QStringLiteral("3月3日__错题本__复习__100__56.htm")));
    for (const Mistake& m : kept()) {
        EXPECT_EQ(m.rightInARow, 1);
        EXPECT_EQ(m.dueOn, kDay0.addDays(4));
    }
    // Marked once only; the answers of the book's page are reviews, not new mistakes.
    press();
    EXPECT_EQ(kept().size(), 3u);
    EXPECT_EQ(kept()[0].rightInARow, 1);
}

TEST_F(BookFlow, MoneyComesBackWithBothBoxesAndItsUnitsInTheMark) {
    showPage(QStringLiteral("q7899701"),
             page::questionBlock(1, QStringLiteral("3元5角 + 2元8角 = "),
                                 page::twoBoxAnswer(settings(), 1, 6, QStringLiteral("元"), 3, QStringLiteral("角"))) +
                 page::submitBlock());
    type(QStringLiteral("answerleft1"), QStringLiteral("5"));
    type(QStringLiteral("answerright1"), QStringLiteral("13"));
    scriptRecordDraws();
    press();
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept()[0].kind, BoxKind::TwoBoxes);
    EXPECT_EQ(kept()[0].childAnswer, QStringLiteral("5|13"));

    onDay(1);
    openBook();
    EXPECT_TRUE(body().contains(asShown(
        QStringLiteral("第1题：3元5角 + 2元8角 = ") +
        page::twoBoxAnswer(settings(), 1, 6, QStringLiteral("元"), 3, QStringLiteral("角")) + QStringLiteral("<br><br>"))));
    type(QStringLiteral("answerleft1"), QStringLiteral("6"));
    type(QStringLiteral("answerright1"), QStringLiteral("2"));
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answerright1")), QStringLiteral("(×，正确答案：6元3角)"));
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>你的得分是0分")));
    EXPECT_EQ(kept()[0].dueOn, kDay0.addDays(2));
    EXPECT_EQ(kept()[0].childAnswer, QStringLiteral("6|2"));
}

// Minutes to hours may be marked again: the earlier mark behind the boxes is not taken for part
// of the question, so the question is kept once, with its unit and without its answer.
TEST_F(BookFlow, APageMarkedTwiceKeepsItsQuestionOnce) {
    showPage(QStringLiteral("q75"),
             page::questionBlock(1, QStringLiteral("108分="),
                                 page::twoBoxAnswer(settings(), 1, 1, QStringLiteral("小时"), 48, QStringLiteral("分"))) +
                 page::submitBlock());
    type(QStringLiteral("answerleft1"), QStringLiteral("1"));
    type(QStringLiteral("answerright1"), QStringLiteral("40"));
    press();
    type(QStringLiteral("answerright1"), QStringLiteral("45"));
    press();
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept()[0].rightUnit, QStringLiteral("分"));
    EXPECT_FALSE(kept()[0].after.contains(QStringLiteral("正确答案")));
}

TEST_F(BookFlow, NothingIsKeptWithoutMarkingOrFromPagesOfOtherRules) {
    // The student account: the page is not marked, so nothing is a mistake yet.
    form().PassWordOld = QStringLiteral("579");
    showPage(QStringLiteral("q11"), drillPage({QStringLiteral("9")}));
    typeAll({QStringLiteral("8")});
    press();
    EXPECT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(kept().empty());

    // A picture comparison has its own rule and no numbered questions to ask again.
    form().Password = form().PassWordOld;
    showPage(QStringLiteral("q81"), QStringLiteral("<img src=pic/1.gif> <input name=bj tag=3>") + page::comparisonSubmitBlock());
    type(QStringLiteral("bj"), QStringLiteral("2"));
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("bj")), QStringLiteral("(×，正确答案：3)"));
    EXPECT_TRUE(kept().empty());
}

TEST_F(BookFlow, WithADamagedBookPracticeGoesOnAndTheBookSaysWhy) {
    session->mistakeStore.openProblem = QStringLiteral("错题本的文件已经损坏，读不出来（/x/mistakes.sqlite）。");
    showPage(QStringLiteral("q11"), drillPage({QStringLiteral("9"), QStringLiteral("3")}));
    typeAll({QStringLiteral("8"), QStringLiteral("3")});
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer2")), QStringLiteral("(√)"));
    EXPECT_EQ(historyFiles().size(), 1);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].contains(QStringLiteral("已经损坏")));

    openBook();
    EXPECT_TRUE(body().contains(QStringLiteral("错题本现在不能用。错题本的文件已经损坏")));
    EXPECT_FALSE(form().page.exists(QStringLiteral("finish")));
    EXPECT_EQ(prompts().messages.size(), 1);  // told once
}

TEST_F(BookFlow, TheBookPageHoldsAtMostTheQuestionCountAndScoresOutOfWhatItAsks) {
    form().defaultTiCount = 10;
    QStringList tags;
    for (int i = 1; i <= 12; ++i) tags << QString::number(i);
    QString html;
    for (int n = 1; n <= 12; ++n) html += page::questionBlock(n, QString::number(n) + QStringLiteral("+0="), box(n, tags[n - 1]));
    showPage(QStringLiteral("q11"), html + page::submitBlock());
    scriptRecordDraws();
    press();  // every box empty: twelve mistakes
    ASSERT_EQ(kept().size(), 12u);

    onDay(1);
    openBook();
    EXPECT_TRUE(body().contains(QStringLiteral("今天要复习12道题，已经学会了0道题。这一页先做其中的10道。")));
    EXPECT_TRUE(form().page.exists(QStringLiteral("answer10")));
    EXPECT_FALSE(form().page.exists(QStringLiteral("answer11")));
    // Three of ten right: 30 points, as on any page of ten.
    typeAll({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    scriptRecordDraws();
    press();
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>你的得分是30分")));

    // The next day: the two not yet asked (waiting longest) first, then the seven missed again;
    // nine questions, all right, make 100 (not 9 × 11).
    onDay(2);
    openBook();
    ASSERT_TRUE(body().contains(QStringLiteral("今天要复习9道题，已经学会了0道题。<br><br>")));
    typeAll({QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
             QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")});
    scriptRecordDraws();
    press();
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>非常不错！你的得分是100分")));
}

}  // namespace
}  // namespace tf
