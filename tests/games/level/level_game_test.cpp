// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/level/level_game.h"
#include "support/family_page.h"
#include "support/session_fixture.h"

namespace tf {
namespace {

using testing::asBody;

// kTryAgain is what the body holds after a restart; kWrong and kTimeout are the prompts that cause
// a restart; kPassed comes with the tenth right answer.
const QString kTryAgain = QStringLiteral("做好准备！这次不要轻易出错了哦！");
const QString kWrong = QStringLiteral("你答错了，只好从头开始了！");
const QString kTimeout = QStringLiteral("规定时间没有答出题，只好从头开始了！");
const QString kPassed = QStringLiteral("恭喜，你得到了100分，可以进入下一关了！");

class LevelGame : public testing::SessionTest {
protected:
    void SetUp() override { form().TabStrip1_Click(0); }  // "加减乘除"

    games::LevelGameState& game() { return form().levelGame; }
    void click(const char* key) { form().TreeView1_NodeClick(QString::fromLatin1(key)); }
    // Moves the session's scripted timers, so every question and countdown step comes only from
    // these calls.
    void advance(int ms) { session->timers.advance(ms); }
    QString body() { return form().page.bodyHtml(); }

    // One operand draw at the current bound of the running game.
    void scriptOperands(int a, int b) {
        // Addition and subtraction draw a from 2 to one below the bound, then b from 1 to a-1, so
        // b is always below a. The other kinds draw both from 1 to 9. The pushes must match the
        // game's draw order, as the tests check that no scripted draw is left over.
        if (form().pageState.levelGameKind == QStringLiteral("511102") ||
            form().pageState.levelGameKind == QStringLiteral("511103")) {
            draws->pushInt(2, game().levelOperandLimit - 1, a);
            draws->pushInt(1, a - 1, b);
        } else {
            draws->pushInt(1, 9, a);
            draws->pushInt(1, 9, b);
        }
    }
    // One question's draws: the operands, then the answer's position k.
    void scriptQuestion(int a, int b, int k) {
        scriptOperands(a, b);
        // The answer's position is drawn last, from 0 to 3, after the operands a question keeps.
        draws->pushInt(0, 3, k);
    }
    // A mouse-down binds the radios, the mouse-up chooses.
    void choose(int j) {
        const QString name = QStringLiteral("R") + QString::number(j);
        // The mouse-down binds the radio and only the mouse-up counts as the choice, so both are
        // sent in that order.
        form().pageMouseDown(name);
        form().pageMouseUp(name, ActiveElement{});
    }
    // Returns the radio, 1 to 4, whose tag equals the answer box's tag; it returns 0 when no
    // question is on the page.
    int rightRadio() {
        for (int j = 1; j <= 4; ++j)
            if (form().page.tag(QStringLiteral("R") + QString::number(j)) ==
                form().page.tag(QStringLiteral("answerguoguan")))
                return j;
        return 0;
    }
    int progressImages() { return static_cast<int>(body().count(QStringLiteral("jindu.gif"))); }
    QString countdown() {
        // Returns the countdown span's inner HTML, or "(none)" before the first question has put a
        // span on the page.
        const html::Node* span = form().page.find(QStringLiteral("spanguan"));
        return span ? html::Document::innerHtml(*span) : QStringLiteral("(none)");
    }
    // Ten distinct addition or subtraction pairs valid at any bound from 10 on.
    void playLevelRight() {
        // Each pair has a below 10 and b below a, and no pair repeats, so all ten are accepted as
        // drawn at a bound of 10 or more. That makes ten right answers in a row.
        static const int pairs[10][2] = {{2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2},
                                         {4, 3}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
        for (const auto& p : pairs) {
            scriptQuestion(p[0], p[1], 1);
            advance(form().levelGameInterval);
            choose(rightRadio());
        }
    }
};

TEST_F(LevelGame, QuestionPageOfEachOperation) {
    const struct {
        const char* key;
        int a, b, k;
        const char* question;
        int answer;
    } cases[] = {
        {"q511102", 7, 5, 2, "7+5", 12}, {"q511103", 7, 5, 0, "12-5", 7},
        {"q511103", 2, 1, 3, "3-1", 2},  // the offers run -1, 0, 1, 2
        {"q511104", 4, 7, 3, "4×7", 28}, {"q511105", 4, 7, 1, "28÷7", 4},
    };
    // Subtraction and division show the operands' result first: 7,5 gives "12-5" with answer 7,
    // and 4,7 gives "28÷7" with answer 4. The four radios offer answer-k up to answer-k+3, so the
    // right one is always radio k+1.
    for (const auto& c : cases) {
        click(c.key);
        scriptQuestion(c.a, c.b, c.k);
        advance(9000);
        QString expected = QStringLiteral("第1关：<span id=spanguan></span><br><br>第1题：") +
                           QString::fromUtf8(c.question) +
                           QStringLiteral("= <input class=text name=answerguoguan type=text size=7 tag=") +
                           QString::number(c.answer) + QStringLiteral("><br><br>");
        for (int j = 0; j < 4; ++j) {
            const QString v = QString::number(c.answer - c.k + j);
            expected += QStringLiteral("<input type=radio name=R%1 value=V1 tag=").arg(j + 1) + v + u'>' + v +
                        QStringLiteral("&nbsp;&nbsp;");
        }
        EXPECT_EQ(body(), asBody(expected)) << c.key;
        EXPECT_EQ(rightRadio(), c.k + 1) << c.key;
        // No draw left over shows that the game drew exactly the operands and the position of this
        // one question.
        EXPECT_EQ(draws->remaining(), 0u) << c.key;
    }
}

TEST_F(LevelGame, RepeatedPairsAndProductsOverTheBoundAreDrawnAgain) {
    const struct {
        const char* key;
        std::vector<std::pair<int, int>> draws;  // in draw order, per question
        std::vector<const char*> questions;
        std::vector<int> drawsPerQuestion;
    } cases[] = {
        // 9×9 is over 31; the second question cannot have 9×9 or 4×7 again.
        {"q511104", {{9, 9}, {4, 7}, {9, 9}, {4, 7}, {3, 3}}, {"4×7=", "3×3="}, {2, 3}},
        {"q511105", {{9, 9}, {4, 7}, {4, 7}, {2, 8}}, {"28÷7=", "16÷8="}, {2, 2}},
        {"q511102", {{7, 5}, {7, 5}, {8, 1}}, {"7+5=", "8+1="}, {1, 2}},
        {"q511103", {{7, 5}, {7, 5}, {8, 1}}, {"12-5=", "9-1="}, {1, 2}},
    };
    // Rejected pairs are drawn again before the position is drawn. For q511104, 9×9=81 is over the
    // bound of 31 and 4×7 is taken. In the second question, 9×9 and a repeat of 4×7 are both
    // refused before 3×3 is taken. For q511102, the repeated 7,5 is refused and 8,1 gives "8+1".
    for (const auto& c : cases) {
        click(c.key);
        size_t next = 0;
        for (size_t q = 0; q < c.questions.size(); ++q) {
            for (int i = 0; i < c.drawsPerQuestion[q]; ++i, ++next) {
                scriptOperands(c.draws[next].first, c.draws[next].second);
            }
            // Exactly one position is drawn per question, after all its operand draws.
            draws->pushInt(0, 3, 0);
            advance(9000);
            EXPECT_TRUE(body().contains(QString::fromUtf8(c.questions[q]))) << c.key << " " << q << "\n"
                                                                            << body().toStdString();
            choose(rightRadio());
        }
        EXPECT_EQ(draws->remaining(), 0u) << c.key;
    }
}

TEST_F(LevelGame, QuestionsComeAtThePaceAndTheCountdownRunsInStep) {
    const struct {
        const char* radio;
        int pace;
        QStringList shown;
    } cases[] = {
        {"n1", 9000, {"8秒", "7秒", "6秒", "5秒", "4秒", "3秒", "2秒", "1秒"}},
        {"n2", 7000, {"6秒", "5秒", "4秒", "3秒", "2秒", "1秒"}},
        {"n3", 5000, {"4秒", "3秒", "2秒", "1秒"}},
    };
    for (const auto& c : cases) {
        form().levelGameInterval = 9000;
        click("q511102");
        // The radio click sets the pace (n1 9000, n2 7000, n3 5000) and leaves only that radio
        // checked.
        form().pageMouseDown(QString::fromLatin1(c.radio));
        form().pageMouseUp(QString::fromLatin1(c.radio), ActiveElement{});
        ASSERT_EQ(form().levelGameInterval, c.pace) << c.radio;
        for (const char* n : {"n1", "n2", "n3"})
            EXPECT_EQ(form().page.checked(QString::fromLatin1(n)),
                      QString::fromLatin1(n) == QString::fromLatin1(c.radio));

        // The level was reset at the old pace: the first question still comes after 9 s.
        scriptQuestion(3, 1, 0);
        advance(8999);
        ASSERT_FALSE(form().page.exists(QStringLiteral("spanguan"))) << c.radio;
        advance(1);
        ASSERT_TRUE(body().contains(QStringLiteral("第1题：3+1="))) << c.radio;
        choose(rightRadio());
        // From then on the new pace, with the countdown started at the question.
        for (int round = 2; round <= 3; ++round) {
            QStringList seen;
            // The countdown shows the seconds left, from pace/1000-1 down to 1. At 7000 ms that is
            // six ticks, "6秒" to "1秒", and the question comes at the seventh second (999+1 ms
            // after them).
            for (int s = 1; s < c.pace / 1000; ++s) {
                advance(1000);
                seen << countdown();
            }
            EXPECT_EQ(seen, c.shown) << c.radio << " round " << round;
            scriptQuestion(round + 2, 1, 0);
            advance(999);
            EXPECT_FALSE(body().contains(QStringLiteral("第%1题").arg(round))) << c.radio;
            advance(1);
            EXPECT_TRUE(body().contains(QStringLiteral("第%1题：%2+1=").arg(round).arg(round + 2))) << c.radio;
            choose(rightRadio());
        }
        // Every question was answered in time, so no prompt appears.
        EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.join(u'|').toStdString();
    }
}

TEST_F(LevelGame, RightChoiceScoresOnceAnySecondChoiceRestartsTheLevel) {
    const struct {
        const char* what;
        int secondChoice;  // 0: the same radio again
    } cases[] = {{"same radio again", 0}, {"another radio", 4}};
    for (const auto& c : cases) {
        prompts().messages.clear();
        click("q511102");
        scriptQuestion(7, 5, 1);
        advance(9000);
        const int right = rightRadio();
        choose(right);
        // A right choice scores 10, appends "(√)10" and adds one progress image.
        EXPECT_EQ(game().levelScore, 10) << c.what;
        EXPECT_TRUE(body().contains(QStringLiteral("(√)10"))) << c.what;
        EXPECT_EQ(progressImages(), 1) << c.what;
        EXPECT_TRUE(form().page.checked(QStringLiteral("R%1").arg(right)));

        // Any second choice on the same question counts as wrong, even the same right radio. It
        // resets the score and the question number while Timer5 keeps running.
        choose(c.secondChoice ? c.secondChoice : right);
        EXPECT_EQ(prompts().messages, QStringList{kWrong}) << c.what;
        EXPECT_EQ(body(), kTryAgain) << c.what;
        EXPECT_EQ(game().levelScore, 0) << c.what;
        EXPECT_EQ(game().levelQuestionNo, 0) << c.what;
        EXPECT_TRUE(form().Timer5->isEnabled()) << c.what;

        // The same pair may come again: the level starts from nothing.
        scriptQuestion(7, 5, 1);
        advance(9000);
        EXPECT_TRUE(body().contains(QStringLiteral("第1题：7+5="))) << c.what;
    }
}

TEST_F(LevelGame, WrongChoiceMarksTheBoxAndStartsAgain) {
    click("q511102");
    scriptQuestion(7, 5, 0);  // right is R1
    advance(9000);
    // The log is cleared so only the marking from this choice is checked.
    session->pageView.log.clear();
    choose(2);
    EXPECT_TRUE(session->pageView.log.contains(QStringLiteral("text after answerguoguan (×)")));
    EXPECT_EQ(prompts().messages, QStringList{kWrong});
    EXPECT_EQ(body(), kTryAgain);
}

TEST_F(LevelGame, ProgressBarGrowsWithEveryRightAnswer) {
    click("q511102");
    static const int pairs[9][2] = {{2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {4, 3}, {5, 1}, {5, 2}, {5, 3}};
    int n = 0;
    for (const auto& p : pairs) {
        scriptQuestion(p[0], p[1], 2);
        advance(9000);
        ++n;
        // There is one progress image per right answer, added at the choice and not when the
        // question is shown, and the score text grows by 10 each time.
        EXPECT_EQ(progressImages(), n - 1) << "question " << n;
        choose(rightRadio());
        EXPECT_EQ(progressImages(), n) << "question " << n;
        EXPECT_TRUE(body().contains(QStringLiteral("(√)%1").arg(10 * n)));
    }
}

TEST_F(LevelGame, TenRightPassTheLevelAndRaiseTheBound) {
    const struct {
        int passed;
        int limit;
        const char* page;
    } levels[] = {
        {1, 20, "做好准备！第 2关开始了！<br><br><img src=g1.gif>"},
        {2, 50, "做好准备！第 3关开始了！<br><br><img src=g2.gif>"},
        {3, 100, "做好准备！第 4关开始了！<br><br><img src=g3.gif>"},
    };
    click("q511102");
    for (const auto& level : levels) {
        prompts().messages.clear();
        playLevelRight();
        // Each passed level gives one kPassed prompt and raises the addition bound: 10 to 20, then
        // 50, then 100. Timer5 then waits for the next level and Timer6 is off.
        EXPECT_EQ(prompts().messages, QStringList{kPassed}) << level.passed;
        EXPECT_EQ(body(), asBody(QString::fromUtf8(level.page))) << level.passed;
        EXPECT_EQ(game().addLevel, level.passed);
        EXPECT_EQ(game().levelOperandLimit, level.limit);
        EXPECT_EQ(game().levelScore, 0);
        EXPECT_TRUE(form().Timer5->isEnabled());
        EXPECT_FALSE(form().Timer6->isEnabled());
    }
    // The next level's operands come from the raised bound: a runs up to 99.
    scriptQuestion(99, 98, 0);
    advance(9000);
    EXPECT_TRUE(body().startsWith(QStringLiteral("第4关："))) << body().toStdString();
    EXPECT_TRUE(body().contains(QStringLiteral("第1题：99+98=")));
}

TEST_F(LevelGame, PassedLevelsOfOneOperationSetTheBoundOfAnother) {
    // With multiplication at level 2, clicking division still starts its bound at 31. Passing one
    // division level sets divLevel to 1, and the bound becomes 50 from the row that pairs mul 2
    // with div 1.
    game().mulLevel = 2;
    click("q511105");
    EXPECT_EQ(game().levelOperandLimit, 31);
    static const int pairs[10][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}, {4, 1}};
    for (const auto& p : pairs) {
        scriptQuestion(p[0], p[1], 3);
        advance(9000);
        choose(rightRadio());
    }
    EXPECT_EQ(game().divLevel, 1);
    EXPECT_EQ(game().levelOperandLimit, 50);
    EXPECT_EQ(body(),
              asBody(QStringLiteral("做好准备！第 2关开始了！<br><br><img src=g1.gif><br><br><img src=g2.gif>")));

    // A new start puts the bound back but the level number continues.
    click("q511105");
    EXPECT_EQ(game().levelOperandLimit, 31);
    scriptQuestion(2, 2, 0);
    advance(9000);
    EXPECT_TRUE(body().startsWith(QStringLiteral("第2关：")));
}

TEST_F(LevelGame, InitnextGGAppliesTheRowsInOrder) {
    const struct {
        int add, sub, mul, div, before, after;
    } cases[] = {
        {1, 0, 0, 0, 10, 20},  {0, 1, 0, 0, 10, 20},  {2, 0, 0, 0, 20, 50},
        {0, 3, 0, 0, 10, 100}, {4, 0, 0, 0, 10, 200}, {5, 0, 0, 0, 77, 77},  // no row matches: the bound stays
        {0, 0, 1, 0, 31, 50},  {1, 0, 2, 0, 31, 81},                         // multiplication overrides addition
        {0, 0, 2, 1, 31, 50},                                                // division overrides multiplication
        {0, 0, 1, 2, 31, 81},  {0, 0, 3, 0, 81, 81},  {2, 0, 3, 3, 81, 50},
    };
    // initnextGG reads the four pass counts and sets the bound from the last matching row. For
    // example, add 4 gives 200, and add 1 with mul 2 gives 81. If no row matches, the bound is
    // kept (add 5 keeps 77). Timer6 is turned off in every case.
    for (const auto& c : cases) {
        game().addLevel = c.add;
        game().subLevel = c.sub;
        game().mulLevel = c.mul;
        game().divLevel = c.div;
        game().levelOperandLimit = c.before;
        form().Timer6->setEnabled(true);
        games::initnextGG(form().levelGameHost());
        EXPECT_EQ(game().levelOperandLimit, c.after) << c.add << c.sub << c.mul << c.div;
        EXPECT_FALSE(form().Timer6->isEnabled());
    }
}

// An unanswered question is not noticed at its own deadline. It is noticed when the next question
// is due: that tick prompts kTimeout, resets the counter, and the next question needs a full 9000
// ms more.
TEST_F(LevelGame, UnansweredQuestionRestartsTheLevelAtTheNextQuestionTime) {
    click("q511102");
    scriptQuestion(3, 1, 0);
    advance(9000);
    choose(rightRadio());
    scriptQuestion(4, 1, 0);
    advance(9000);  // question 2 is left unanswered
    scriptQuestion(5, 1, 0);
    advance(9000);  // question 3 finds it
    EXPECT_EQ(prompts().messages, QStringList{kTimeout});
    EXPECT_EQ(body(), kTryAgain);
    EXPECT_EQ(game().levelQuestionNo, 0);
    EXPECT_FALSE(form().Timer6->isEnabled());
    EXPECT_TRUE(form().Timer5->isEnabled());
    scriptQuestion(6, 1, 0);
    advance(8999);
    EXPECT_EQ(body(), kTryAgain);
    advance(1);
    EXPECT_TRUE(body().contains(QStringLiteral("第1题：6+1=")));
    EXPECT_EQ(prompts().messages.size(), 1);
}

TEST_F(LevelGame, TenthQuestionWaitsForTheChoiceWithoutATimeout) {
    click("q511102");
    static const int pairs[10][2] = {{2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {4, 3}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
    for (int n = 0; n < 10; ++n) {
        scriptQuestion(pairs[n][0], pairs[n][1], 0);
        advance(9000);
        if (n < 9) choose(rightRadio());
    }
    // Before the tenth question Timer5 stops, so 120 s with no choice brings no timeout and the
    // countdown is expected to stay at "1秒".
    EXPECT_FALSE(form().Timer5->isEnabled());
    advance(120000);
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_TRUE(body().contains(QStringLiteral("第10题：5+4=")));
    EXPECT_EQ(countdown(), QStringLiteral("1秒"));
    choose(rightRadio());
    EXPECT_EQ(prompts().messages, QStringList{kPassed});
}

TEST_F(LevelGame, MissedNinthQuestionFoundAtTheTenthStillRestartsTheLevel) {
    click("q511102");
    static const int pairs[10][2] = {{2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {4, 3}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
    for (int n = 0; n < 10; ++n) {
        scriptQuestion(pairs[n][0], pairs[n][1], 0);
        advance(9000);
        // The missed ninth is found when the tenth is due, and the level restarts just as it does
        // earlier in the level.
        if (n < 8) choose(rightRadio());
    }
    EXPECT_EQ(prompts().messages, QStringList{kTimeout});
    EXPECT_EQ(body(), kTryAgain);
    scriptQuestion(6, 1, 0);
    advance(9000);
    EXPECT_TRUE(body().contains(QStringLiteral("第1题：6+1="))) << body().toStdString();
}

TEST_F(LevelGame, AnotherClickEndsTheGameAtTheNextTick) {
    const struct {
        const char* what;
        int tab;          // -1: a node click
        const char* key;  // the node clicked
    } cases[] = {
        {"difficulty node", -1, "q5111"},
        {"addition group", -1, "q1"},
        {"a tab click", 3, nullptr},
    };
    for (const auto& c : cases) {
        form().TabStrip1_Click(0);
        click("q511104");
        scriptQuestion(2, 3, 0);
        advance(9000);
        ASSERT_TRUE(form().page.exists(QStringLiteral("answerguoguan")));
        if (c.tab >= 0)
            form().TabStrip1_Click(c.tab);
        else
            click(c.key);
        // After leaving the game, 60 s of ticks change nothing on the page, stop both timers,
        // bring no prompt and draw nothing. This holds whether the click was the difficulty node,
        // another group or a tab.
        const QString shown = body();
        advance(60000);
        EXPECT_EQ(body(), shown) << c.what;
        EXPECT_FALSE(form().Timer5->isEnabled()) << c.what;
        EXPECT_FALSE(form().Timer6->isEnabled()) << c.what;
        EXPECT_TRUE(prompts().messages.isEmpty()) << c.what;
        EXPECT_EQ(draws->remaining(), 0u) << c.what;
    }
}

TEST_F(LevelGame, RadioBeforeTheFirstQuestionDoesNothing) {
    click("q511102");
    const QString page = body();
    for (int j = 1; j <= 4; ++j) {
        choose(j);
        // Before the first question, neither a choice nor a direct bcheck_onmouseup call changes
        // the page or the score.
        games::bcheck_onmouseup(form().levelGameHost(), j);  // even a stray call finds no question to answer
    }
    EXPECT_EQ(body(), page);
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(game().levelScore, 0);
    scriptQuestion(3, 2, 0);
    advance(9000);
    EXPECT_TRUE(body().contains(QStringLiteral("第1题：3+2=")));
}

}  // namespace
}  // namespace tf
