// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/concepts/knowledge_banks.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace tf::topics {
namespace {

// Lines that are no entry still use up their numbers, so the entries after them keep the
// counters of their own lines.
const QString kBank = QStringLiteral(
    "[自然数]0，1，2……叫做自然数。\r\n"
    "没有方括号的一行\r\n"
    "前面有字[质数]只有两个因数\r\n"
    "[]没有题目\r\n"
    "[合数]4是最小的合数。");

TEST(LineBank, EntriesKeepTheNumbersOfTheirLines) {
    const auto entries = lineBankEntries(kBank);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].line, 0);
    EXPECT_EQ(entries[0].title, QStringLiteral("自然数"));
    EXPECT_EQ(entries[0].text, QStringLiteral("0，1，2……叫做自然数。"));
    EXPECT_EQ(entries[1].line, 4);
    EXPECT_EQ(entries[1].title, QStringLiteral("合数"));

    const page::ChildNodes children = knowledgeBankChildren(QStringLiteral("q6002"), QStringLiteral("{6002"),
                                                            page::LoadedFlag::KnowledgeIntegers, kBank);
    ASSERT_EQ(children.nodes.size(), 2u);
    EXPECT_EQ(children.nodes[1].key, QStringLiteral("q6002005"));
    EXPECT_EQ(children.nodes[1].tag, QStringLiteral("{6002005"));
    EXPECT_EQ(children.nodes[1].text, QStringLiteral("合数"));
    EXPECT_EQ(children.nodes[1].image, 3);
    EXPECT_EQ(children.nodes[1].selectedImage, 3);

    EXPECT_FALSE(lineBankEntry(kBank, 1));   // the line without "]"
    EXPECT_FALSE(lineBankEntry(kBank, 2));   // "[" not at the start
    EXPECT_FALSE(lineBankEntry(kBank, 99));  // past the end
    EXPECT_EQ(lineBankEntry(kBank, 4)->title, QStringLiteral("合数"));
}

// Only the first 999 lines are read, so index 999 (the thousandth line) has no entry even though
// it is well formed.
TEST(LineBank, ReadsNoMoreThan999Lines) {
    QStringList lines;
    for (int i = 1; i <= 1005; ++i) lines << QStringLiteral("[第%1条]说明").arg(i);
    const auto entries = lineBankEntries(lines.join(QStringLiteral("\r\n")));
    ASSERT_EQ(entries.size(), 999u);
    EXPECT_EQ(entries.back().title, QStringLiteral("第999条"));
    EXPECT_FALSE(lineBankEntry(lines.join(QStringLiteral("\r\n")), 999));
}

TEST(LineBank, EntryAndGroupPages) {
    EXPECT_EQ(knowledgeEntryPage(QStringLiteral("合数"), lineBankEntry(kBank, 4)),
              QStringLiteral("<h1>合数</h1><h2><br>&nbsp;&nbsp;&nbsp;&nbsp;4是最小的合数。</h2>"));
    // A child whose line is gone (or is no entry) says so instead of showing nothing.
    EXPECT_EQ(knowledgeEntryPage(QStringLiteral("质数"), lineBankEntry(kBank, 2)),
              QStringLiteral("<h1>质数</h1><h2>这一条的内容找不到了。</h2>"));
    // The group page counts the entries and lists their titles joined by 、.
    EXPECT_EQ(knowledgeGroupPage(QStringLiteral("整数"), kBank),
              QStringLiteral("<h1>整数</h1><h2>“整数”一共有2个知识点。点击左边的知识点，就能看到它的讲解和例子："
                             "</h2><p>自然数、合数</p>"));
}

TEST(LineBank, RecordingsAreNamedByCaptionInsideTheSoundFolder) {
    const struct {
        const char* caption;
        const char* file;
    } cases[] = {
        {"自然数", "sound/自然数.mp3"},
        {"2、5、3的倍数的特征", "sound/2、5、3的倍数的特征.mp3"},
        {"../../secret", ""},
        {"a\\b", ""},
        {"C:x", ""},
        {"", ""},
    };
    // A caption with .., a backslash or a drive colon, and the empty caption, all give no path, so
    // a recording path never leaves sound/.
    for (const auto& c : cases)
        EXPECT_EQ(entryRecording(QString::fromUtf8(c.caption)), QString::fromUtf8(c.file)) << c.caption;
}

TEST(LineBank, CodesOfGroupsAndChildren) {
    // Group codes run from 6002 to 6006. A child code is a group code times 1000 plus 1..999, so
    // 6002000 with a counter of 0, 6007 with its children, and 60020 are all rejected.
    for (int n : {6002, 6006, 6002001, 6004027, 6006999}) EXPECT_TRUE(isKnowledgeBankCode(n)) << n;
    for (int n : {6001, 6007, 6002000, 6007001, 600, 60020}) EXPECT_FALSE(isKnowledgeBankCode(n)) << n;
}

}  // namespace
}  // namespace tf::topics
