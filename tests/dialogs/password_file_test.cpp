// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/password_file.h"

#include <gtest/gtest.h>

namespace tf::dialogs {
namespace {

TEST(PasswordFile, Decoding) {
    const struct {
        QByteArray bytes;
        const char16_t* password;  // nullptr: unreadable
    } cases[] = {
        {"104\r\n105\r\n106\r\n\r\n", u"abc"},
        {"104\r\n105\r\n106", u"ab"},  // text after the last line end is ignored
        {"60\r\n62\r\n64\r\n\r\n", u"579"},
        {"", u""},
        {"\r\n\r\n\r\n", u""},
        {"104\r\n\r\n106\r\n", u"ac"},  // empty lines are skipped
        {"104\r\nxyz\r\n", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = decodePasswordFile(c.bytes);
        if (!c.password) {
            EXPECT_FALSE(got.has_value()) << c.bytes.constData();
        } else {
            ASSERT_TRUE(got.has_value()) << c.bytes.constData();
            EXPECT_EQ(*got, QString::fromUtf16(c.password)) << c.bytes.constData();
        }
    }
}

TEST(PasswordFile, ChineseCharacterUsesSignedGbkCode) {
    // "中" is D6 D0 in GBK: 0xD6D0 as a signed 16-bit number is -10544, stored as -10537.
    const QByteArray file = encodePasswordFile(QStringLiteral("a中"));
    EXPECT_EQ(file, QByteArray("104\r\n-10537\r\n\r\n"));
    EXPECT_EQ(decodePasswordFile(file).value(), QStringLiteral("a中"));
}

TEST(PasswordFile, WritingEndsWithAnEmptyLine) {
    EXPECT_EQ(encodePasswordFile(QStringLiteral("579")), QByteArray("60\r\n62\r\n64\r\n\r\n"));
    EXPECT_EQ(encodePasswordFile(QString()), QByteArray("\r\n"));
}

}  // namespace
}  // namespace tf::dialogs
