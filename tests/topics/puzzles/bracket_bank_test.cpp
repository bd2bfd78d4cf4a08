// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/puzzles/bracket_bank.h"

#include "marking/answer_reveal.h"
#include "page/builtin_texts.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tf::topics {
namespace {

// The entries split out of this bank are: index 0 the text before the first bracket, index 1 "甲",
// index 2 an entry with no closing "】" and so no title, and index 3 "乙".
const QString kBank = QStringLiteral("开头的说明\r\n【甲】一题\r\n答案=1\r\n【没有标题的一段\r\n【乙】两  空\r\n第二行答案=2");

TEST(BracketBank, ChildrenAreNumberedFrom002AndAnEntryWithoutTitleKeepsItsNumber) {
    // A child's key and tag are the prefix plus its entry index plus one, padded to three digits,
    // so 甲 at index 1 gets 002 and 乙 at index 3 gets 004; the untitled entry yields no child but
    // still uses up 003.
    const auto children = bracketBankChildren(splitBracketBank(kBank), QStringLiteral("q59"), QStringLiteral("?59"));
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].key, QStringLiteral("q59002"));
    EXPECT_EQ(children[0].tag, QStringLiteral("?59002"));
    EXPECT_EQ(children[0].text, QStringLiteral("甲"));
    EXPECT_EQ(children[1].key, QStringLiteral("q59004"));
    EXPECT_EQ(children[1].text, QStringLiteral("乙"));
    EXPECT_EQ(children[1].image, 2);
    EXPECT_EQ(children[1].selectedImage, 2);
}

TEST(BracketBank, EntryPageShowsTheProblemOnlyWithBlanksAndBreaksWritten) {
    const QStringList entries = splitBracketBank(kBank);
    // Only the text before "答案=" is shown, with "\r\n" turned into <br> and each space into
    // &nbsp;; "一题\r\n" therefore ends in a trailing <br>.
    EXPECT_EQ(bracketEntryPage(QStringLiteral("甲"), entries, 1), QStringLiteral("<h1>甲</h1><h2>一题<br></h2>"));
    EXPECT_EQ(bracketEntryPage(QStringLiteral("乙"), entries, 3),
              QStringLiteral("<h1>乙</h1><h2>两&nbsp;&nbsp;空<br>第二行</h2>"));
    // A title with an index past the last entry gives the not-in-bank message instead of an h1.
    EXPECT_EQ(bracketEntryPage(QStringLiteral("?"), entries, 9), QStringLiteral("<h2>这道题不在题库里。</h2>"));
}

TEST(BracketBank, AnswerIsEverythingAfterTheFirstMark) {
    // Only the first "答案=" splits the entry, so a later mark stays part of the answer text.
    EXPECT_EQ(*entryAnswer(QStringLiteral("题答案=第一步\r\n第二步 答案=再说")),
              QStringLiteral("第一步\r\n第二步 答案=再说"));
    EXPECT_FALSE(entryAnswer(QStringLiteral("没有答案")).has_value());
    EXPECT_EQ(answerRevealHtml(QStringLiteral("第一步\r\n第二 步"), 7),
              QStringLiteral("<h2>第一步<br>第二&nbsp;步</h2><br>思考用时7秒！"));
}

// The bank "智力体操" the program carries: at least twenty puzzles, each with a title and an answer.
TEST(BracketBank, BuiltinPuzzleBankHasTwentyOrMoreEntriesEachWithItsAnswer) {
    const QStringList entries = splitBracketBank(builtinText(15));
    const auto children = bracketBankChildren(entries, QStringLiteral("q59"), QStringLiteral("?59"));
    EXPECT_GE(children.size(), 20u);
    // Each entry after the preamble must yield a child, so an untitled entry in the builtin bank
    // leaves one child too few.
    EXPECT_EQ(static_cast<qsizetype>(children.size()), entries.size() - 1) << "an entry has no title";
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const auto answer = entryAnswer(entries[i]);
        EXPECT_TRUE(answer && !answer->trimmed().isEmpty()) << i;
    }
}

}  // namespace
}  // namespace tf::topics
