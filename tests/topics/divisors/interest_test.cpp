// SPDX-License-Identifier: GPL-3.0-or-later
// The interest pages: what question i asks, what it expects (worked exactly, written in its
// shortest form), and the rate table.
#include "catalogue/tabs.h"
#include "page/page_format.h"
#include "support/family_page.h"
#include "support/question_probe.h"
#include "support/session_fixture.h"
#include "topics/divisors/interest.h"

namespace tf {
namespace {

// Adapts the interest builder to the page-builder shape that familyPage calls: whatever QiuLiXi
// returns becomes the page's HTML.
void interestPage(page::PageContext& ctx) { ctx.pageHtml = topics::QiuLiXi(ctx); }

// Amounts are held in fen, a hundredth of a yuan, and written without trailing zeros: 12800
// becomes "128", 150 becomes "1.5", 5 becomes "0.05", and a negative amount keeps its sign.
TEST(YuanText, WritesFenInTheShortestForm) {
    const struct {
        std::int64_t fen;
        const char* text;
    } cases[] = {{5925, "59.25"}, {12800, "128"}, {150, "1.5"}, {5, "0.05"}, {0, "0"}, {236500, "2365"}, {-150, "-1.5"}};
    for (const auto& c : cases) EXPECT_EQ(topics::yuanText(c.fen), QString::fromLatin1(c.text)) << c.fen;
}

// Every test starts on the Divisors tab with 20 questions a page, so the cases can ask for
// question 20.
class InterestPages : public testing::SessionTest {
protected:
    void SetUp() override {
        form().TabStrip1_Click(catalogue::tabIndex(catalogue::Tab::Divisors));
        form().defaultTiCount = 20;
    }
    // The page is built from the scripted draws, though the expected answers here depend only on
    // the key and the question's number.
    QString page(const char* key) { return testing::familyPage(form(), QString::fromLatin1(key), interestPage, *draws); }
};

// The q7537501 expectations follow from its intro, 0.36% a year on 10000 yuan over a 360-day year:
// 15 days gives 10000 × 0.0036 × 15 / 360 = 1.5, and question i asks for 15·i days.
TEST_F(InterestPages, QuestionsAskTheirTimeAndExpectTheInterest) {
    const struct {
        const char* key;
        int question;
        const char16_t* text;
        const char* tag;
    } cases[] = {
        {"q7537501", 1, u"15天的利息 = ", "1.5"},
        {"q7537501", 10, u"150天的利息 = ", "15"},
        {"q7537501", 7, u"105天的利息 = ", "10.5"},
        {"q7537502", 1, u"1月的利息 = ", "3"},  // no whole term yet: all at the demand rate
        {"q7537502", 2, u"2月的利息 = ", "6"},
        {"q7537502", 3, u"3月的利息 = ", "56.25"},
        {"q7537502", 4, u"4月的利息 = ", "59.25"},
        {"q7537502", 20, u"20月的利息 = ", "343.5"},  // six terms and two months
        {"q7537503", 4, u"7月的利息 = ", "128"},
        {"q7537504", 4, u"14月的利息 = ", "281"},
        {"q7537505", 5, u"30月的利息 = ", "728"},
        {"q7537506", 3, u"54月的利息 = ", "1299"},
        {"q7537507", 3, u"90月的利息 = ", "2365"},
        {"q7537507", 20, u"600月的利息 = ", "22750"},
    };
    for (const auto& c : cases) {
        // The question is read back from the whole page, so a wrong question count would show up
        // here as a missing question.
        const testing::Question q = testing::question(page(c.key), c.question);
        EXPECT_EQ(q.text, QString::fromUtf16(c.text)) << c.key << " " << c.question;
        EXPECT_EQ(q.box("answer").tag, QString::fromLatin1(c.tag)) << c.key << " " << c.question;
    }
}

// Each box is followed by " 元", so the unit comes after the answer box rather than in the question
// text.
TEST_F(InterestPages, PageIsTheIntroThenTheQuestionsThenTheButton) {
    form().defaultTiCount = 10;
    const page::PageSettings s = form().pageSettings();
    const QString text = page("q7537501");
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("活期存款年利率是百分之零点三六，壹万元存如下天数的利息是多少？（银行按360天计一年）<br><br>") +
        page::questionBlock(1, QStringLiteral("15天的利息 = "), page::answerBox(s, 1, QStringLiteral("1.5")) + QStringLiteral(" 元"))));
    EXPECT_TRUE(text.endsWith(page::answerBox(s, 10, QStringLiteral("15")) + QStringLiteral(" 元<br><br>") + page::submitBlock()));
    EXPECT_EQ(testing::questionCount(text), 10);
    EXPECT_TRUE(page("q7537507").startsWith(QStringLiteral("五年整存利率是百分之四点五五，")));
}

// q7537508 has no questions: its page is just the button, and the table is shown only as a
// navigation into the second browser area.
TEST_F(InterestPages, RateTableOpensInTheSecondViewUnderAPageWithOnlyTheButton) {
    EXPECT_EQ(page("q7537508"), page::submitBlock());
    form().TreeView1_NodeClick(QStringLiteral("q7537508"));
    ASSERT_TRUE(form().shownNavigation.has_value());
    EXPECT_EQ(form().shownNavigation->area, PageArea::Browser2);
    EXPECT_EQ(form().shownNavigation->target, QStringLiteral("zimu/最新银行利率表.htm"));
}

}  // namespace
}  // namespace tf
