// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/squares_and_cubes.h"
#include "page/page_format.h"
#include "support/session_fixture.h"

namespace tf {
namespace {

using topics::QiuLiFang;

class QiuLiFangTest : public testing::SessionTest {};

// The outer loop sets defaultTiCount to 10 and then to 50, yet the expected page is the same both
// times, so each of the three codes always yields exactly ten questions whatever the question
// count setting.
TEST_F(QiuLiFangTest, TenQuestionsInCountingOrderWhateverTheQuestionCount) {
    const struct {
        int code;
        const char* intro;
        int first;
        const char* word;
        int power;
    } cases[] = {
        {7598901, "我们应该背下20以内的平方结果。<br><br>", 1, "的平方 = ", 2},
        {7598902, "我们应该背下20以内的平方结果。<br><br>", 11, "的平方 = ", 2},
        {7598903, "我们应该背下10以内的立方结果。<br><br>", 1, "的立方 = ", 3},
    };
    for (int count : {10, 50}) {
        form().defaultTiCount = count;
        for (const auto& c : cases) {
            QString expected = QString::fromUtf8(c.intro);
            for (int i = 1; i <= 10; ++i) {
                // Questions count up from c.first: code 7598902 starts at 11, so question 1 is 11
                // and question 10 is 20, while codes 7598901 and 7598903 run from 1 to 10.
                const int n = c.first + i - 1;
                // power chooses square or cube, e.g. n = 12 with power 2 gives 144, and n = 10
                // with power 3 gives 1000.
                const int answer = c.power == 2 ? n * n : n * n * n;
                expected += page::questionBlock(i, QString::number(n) + QString::fromUtf8(c.word),
                                                page::answerBox(form().pageSettings(), i, QString::number(answer)));
            }
            expected += page::submitBlock();
            EXPECT_EQ(QiuLiFang(form().pageSettings(), c.code), expected) << c.code << " count " << count;
        }
    }
}

TEST_F(QiuLiFangTest, EndsOfTheTables) {
    const QString second = QiuLiFang(form().pageSettings(), 7598902);
    EXPECT_TRUE(second.contains(QStringLiteral("第1题：11的平方 = ") +
                                page::answerBox(form().pageSettings(), 1, QStringLiteral("121"))));
    EXPECT_TRUE(second.contains(QStringLiteral("第10题：20的平方 = ") +
                                page::answerBox(form().pageSettings(), 10, QStringLiteral("400"))));
    EXPECT_TRUE(QiuLiFang(form().pageSettings(), 7598903)
                    .contains(QStringLiteral("10的立方 = ") +
                              page::answerBox(form().pageSettings(), 10, QStringLiteral("1000"))));
    // Code 7598904, one past the three listed, gives only the submit block, with no intro and no
    // questions.
    EXPECT_EQ(QiuLiFang(form().pageSettings(), 7598904), page::submitBlock());
}

}  // namespace
}  // namespace tf
