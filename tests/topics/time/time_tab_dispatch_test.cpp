// SPDX-License-Identifier: GPL-3.0-or-later
// Clicking the nodes of the tab "时间转换".
#include "support/question_probe.h"
#include "support/session_fixture.h"

namespace tf {
namespace {

// Index passed to TabStrip1_Click for the tab captioned 时间转换.
constexpr int kTimeTab = 1;

class TimeTabClick : public testing::SessionTest {
protected:
    // A whole run whose draws come from a seeded generator, for pages of many questions.
    void useSeededDraws(std::uint64_t seed) {
        // Clears the scripted queue and replaces the whole session with one drawing from a seeded
        // Mt19937Random. After this call `draws` is null and must not be used.
        draws = nullptr;
        session = std::make_unique<headless::HeadlessSession>(dir.path(), std::make_unique<Mt19937Random>(seed));
    }
    QString click(const char* key) {
        // Returns the whole body after the click, including the <font size=3> wrapper.
        form().TreeView1_NodeClick(QString::fromLatin1(key));
        return form().page.bodyHtml();
    }
};

TEST_F(TimeTabClick, ConversionNodeGetsItsQuestionsAfterTheEmptyIntervalPage) {
    form().TabStrip1_Click(kTimeTab);
    ASSERT_EQ(form().tabCaption(), QStringLiteral("时间转换"));
    form().defaultTiCount = 2;
    // Two questions, each with an hour from 2..9 and a minute from 1..59. 3小时5分 is 3·60 + 5 = 185
    // minutes, and 9小时59分 is 599.
    draws->pushInt(2, 9, 3);
    draws->pushInt(1, 59, 5);
    draws->pushInt(2, 9, 9);
    draws->pushInt(1, 59, 59);
    const QString body = click("q71");
    EXPECT_EQ(draws->remaining(), 0u);
    EXPECT_TRUE(body.startsWith(QStringLiteral("<font size=3>第1题：3小时5分=")));
    EXPECT_EQ(testing::box(body, "answer", 1).tag, QStringLiteral("185"));
    EXPECT_EQ(testing::questionText(body, 2), QStringLiteral("9小时59分="));
    EXPECT_EQ(testing::box(body, "answer", 2).tag, QStringLiteral("599"));
    // One submit button serves the whole page, however many questions it holds.
    EXPECT_EQ(body.count(QStringLiteral("name=finish")), 1);
    EXPECT_TRUE(form().pageState.answersPending);
}

TEST_F(TimeTabClick, EveryNodeOfTheTabBuildsItsPage) {
    const struct Case {
        const char* key;
        int questions;
        const char* opening;  // the start of the page inside the font wrapper
        const char* button;   // value of "finish", or nullptr for a page without one
    } cases[] = {
        {"q7", 0, "", nullptr},
        {"q77977", 0, "", nullptr},
        {"q72347", 0, "", nullptr},
        {"q78997", 0, "", nullptr},
        {"q71", 20, "第1题：", "提交答案"},
        {"q72", 20, "第1题：", "提交答案"},
        {"q73", 20, "第1题：", "提交答案"},
        {"q74", 20, "第1题：", "提交答案"},
        {"q75", 20, "第1题：", "提交答案"},
        {"q76", 20, "第1题：", "提交答案"},
        {"q78", 0, "<b>各个年级的时间难题</b>", "查看答案"},
        {"q7797701", 20, "第1题：", "提交答案"},
        {"q7797702", 20, "第1题：", "提交答案"},
        {"q7797703", 20, "第1题：", "提交答案"},
        {"q7234701", 20, "时间和时间之间只有加减法运算，没有乘法运算。加法", "提交答案"},
        {"q7234702", 20, "时间和时间之间只有加减法运算，没有乘法运算。减法", "提交答案"},
        {"q7234703", 20, "乘法运算的应用题如：", "提交答案"},
        {"q7234704", 20, "除法运算的应用题如：", "提交答案"},
        {"q7234705", 20, "除法运算的应用题还有如：", "提交答案"},
        {"q7899701", 20, "第1题：", "提交答案"},
        {"q7899702", 20, "第1题：", "提交答案"},
        {"q7899703", 20, "钱数和钱数之间只有加减法运算，没有乘法运算。加法", "提交答案"},
        {"q7899704", 10, "钱数和钱数之间只有加减法运算，没有乘法运算。减法", "提交答案"},
        {"q7899705", 20, "涉及到钱的乘法运算应用题如：", "提交答案"},
        {"q7899706", 20, "涉及到钱的除法运算应用题如：", "提交答案"},
    };
    // A fixed seed makes every generated page the same on each run, so the question counts stay
    // stable.
    useSeededDraws(11);
    form().TabStrip1_Click(kTimeTab);
    form().defaultTiCount = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString body = click(c.key);
        EXPECT_TRUE(body.startsWith(QStringLiteral("<font size=3>") + QString::fromUtf8(c.opening)))
            << body.toStdString();
        EXPECT_TRUE(body.endsWith(QStringLiteral("</font>")));
        EXPECT_EQ(testing::questionCount(body), c.questions);
        if (c.questions > 0) {
            EXPECT_TRUE(body.contains(QStringLiteral("第%1题：").arg(c.questions)));
        }
        if (c.button) {
            EXPECT_EQ(body.count(QStringLiteral("name=finish")), 1);
            EXPECT_EQ(form().page.value(QStringLiteral("finish")), QString::fromUtf8(c.button));
        } else {
            // A page without a button must be nothing but the empty wrapper.
            EXPECT_EQ(body, QStringLiteral("<font size=3></font>"));
        }
        // Every node in the list leaves the browser area in front.
        EXPECT_EQ(session->pageView.front, PageArea::Browser1);
    }
}

TEST_F(TimeTabClick, ClockLessonBringsTheClockPanelToTheFrontUntilTheNextClick) {
    form().TabStrip1_Click(kTimeTab);
    // The clock lesson writes an empty page but switches the front area to the clock panel. The
    // next click on another node switches back.
    EXPECT_EQ(click("q77"), QStringLiteral("<font size=3></font>"));
    EXPECT_EQ(session->pageView.front, PageArea::ClockPanel);
    click("q78");
    EXPECT_EQ(session->pageView.front, PageArea::Browser1);
}

}  // namespace
}  // namespace tf
