// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/four_ops/chains.h"

#include "page/page_format.h"
#include "support/question_probe.h"
#include "support/session_fixture.h"

#include <array>
#include <vector>

namespace tf {
namespace {

using topics::SiZeYunSuan;
using Four = std::array<int, 4>;

// Pushes one try's four draws, each with the range the builder is expected to draw from.
class ChainTest : public testing::SessionTest {
protected:
    void script(int lo, int hi, const Four& v) {
        for (int x : v) draws->pushInt(lo, hi, x);
    }
};

TEST_F(ChainTest, PageHasTenQuestionsWhateverTheCountSetting) {
    // Even when the page length is set to 50, a chain page still has ten questions.
    form().defaultTiCount = 50;
    // 2, 3, 4 and 5 suit every question of an addition chain, so all ten tries are accepted at
    // once.
    for (int n = 1; n <= 10; ++n) script(2, 21, {2, 3, 4, 5});
    const QString page = SiZeYunSuan(form().pageSettings(), *draws, 9010);
    EXPECT_EQ(draws->remaining(), 0u);
    EXPECT_EQ(testing::questionCount(page), 10);
    // The first question and its box are written out in full, tag 14 being 2+3+4+5.
    EXPECT_TRUE(page.startsWith(
        QStringLiteral("第1题：2+3+4+5=  <input class=text  style='height:21;font-size:12pt'  name=answer1 type=text "
                       "size=7 tag=14><br><br>第2题：")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("name=answer10 type=text size=7 tag=14><br><br>") + page::submitBlock()));
}

// Question n of a page, the questions before and after it given draws that every shape accepts.
TEST_F(ChainTest, QuestionsByKindLevelAndNumber) {
    const struct Case {
        int code;
        int n;
        std::vector<Four> draws;  // the last one is accepted
        const char* text;
        const char* answer;
    } cases[] = {
        {9010, 1, {{2, 3, 4, 5}}, "2+3+4+5", "14"},
        {9011, 1, {{20, 69, 20, 69}}, "20+69+20+69", "178"},
        {9012, 1, {{149, 149, 149, 149}}, "149+149+149+149", "596"},
        // A difference chain starts from the sum of the four, so it ends at the first number.
        {9013, 1, {{21, 21, 21, 21}}, "84-21-21-21", "21"},
        {9014, 1, {{20, 33, 41, 69}}, "163-33-41-69", "20"},
        {9015, 1, {{50, 149, 50, 149}}, "398-149-50-149", "50"},
        {9016, 1, {{5, 3, 9, 2}}, "5+3+9-2", "15"},
        {9016, 3, {{5, 3, 9, 2}, {9, 3, 5, 7}}, "9+3-5-7", "0"},  // -3 is drawn again; 0 stays
        {9016, 5, {{2, 2, 21, 21}}, "2+2-21+21", "4"},            // only the final value counts
        {9017, 7, {{20, 69, 20, 20}, {20, 21, 20, 20}}, "20-21+20+20", "39"},
        {9018, 9, {{50, 149, 149, 50}}, "50-149+149-50", "0"},
        {9018, 10, {{50, 149, 50, 149}, {149, 50, 50, 149}}, "149-50+50-149", "0"},
    };
    // For each level, the largest value first and the smallest after it, so no mixed shape goes
    // below zero and every question outside the case is accepted on its first try.
    const Four safe[] = {{21, 2, 2, 2}, {69, 20, 20, 20}, {149, 50, 50, 50}};
    const int lows[] = {2, 20, 50}, highs[] = {21, 69, 149};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Codes 9010–9018 cycle through three ranges: 9016 gives (9016-9010) % 3 = 0, so 2–21, and
        // 9017 gives 1, so 20–69.
        const int level = (c.code - 9010) % 3;
        // The case's tries are scripted at its own question number and safe draws everywhere else.
        // The mixed kinds' shapes run two questions to each: a+b+c-d, a+b-c-d, a+b-c+d, a-b+c+d,
        // a-b+c-d.
        for (int n = 1; n <= 10; ++n) {
            if (n != c.n) {
                script(lows[level], highs[level], safe[level]);
                continue;
            }
            for (const Four& d : c.draws) script(lows[level], highs[level], d);
        }
        const QString page = SiZeYunSuan(form().pageSettings(), *draws, c.code);
        // All draws used means the case's refused tries were redrawn exactly as scripted.
        EXPECT_EQ(draws->remaining(), 0u);
        const auto q = testing::question(page, c.n);
        EXPECT_EQ(q.text, QString::fromLatin1(c.text) + QStringLiteral("= "));
        EXPECT_EQ(q.box("answer").tag, QString::fromLatin1(c.answer));
    }
}

TEST_F(ChainTest, OtherCodesGiveNoPage) {
    // Codes outside 9010–9018 give an empty page, including bracket-expression codes such as 9001
    // and 9009.
    for (int code : {900, 9009, 9019, 9001}) EXPECT_EQ(SiZeYunSuan(form().pageSettings(), *draws, code), QString()) << code;
}

}  // namespace
}  // namespace tf
