// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/password_form.h"

#include "dialogs/login_form.h"
#include "dialogs/password_file.h"
#include "support/session_fixture.h"

#include <QDir>

namespace tf::dialogs {
namespace {

const QByteArray kStored579 = "60\r\n62\r\n64\r\n\r\n";

class PasswordFormTest : public testing::SessionTest {
protected:
    void SetUp() override {
        writeFile(kPasswordFile, kStored579);
        prompts().loginScripts.push_back([](LoginForm& f) {
            f.List1_Click(0);
            f.Text2 = QStringLiteral("579");
            f.Command2_Click();
        });
        form().Form_Load();
        ASSERT_TRUE(form().isAdvancedUser());
    }
    // Opens "密码", types both boxes and presses "确定"; whether the dialog closed.
    bool change(const QString& oldPassword, const QString& newPassword) {
        bool closed = false;
        prompts().passwordScripts.push_back([&](PasswordForm& f) {
            f.Text1 = oldPassword;
            f.Text2 = newPassword;
            f.okClick();
            closed = f.closed();
        });
        form().Toolbar1_ButtonClick(QStringLiteral("w1"));
        return closed;
    }
    QByteArray stored() { return *session->folder.read(kPasswordFile); }
};

TEST_F(PasswordFormTest, RefusalsLeaveTheFileAlone) {
    const struct {
        const char16_t* oldPassword;
        const char16_t* newPassword;
        QString message;
        bool closes;
    } cases[] = {
        {u"579", u"", PasswordForm::kEmptyMessage, false},  // even with the right old password
        {u"", u"abc", PasswordForm::kEmptyMessage, false},
        {u"", u"", PasswordForm::kEmptyMessage, false},
        {u"578", u"abc", PasswordForm::kWrongOldMessage, true},
        {u"579 ", u"abc", PasswordForm::kWrongOldMessage, true},
        {u"579", u"a\U0001F600", PasswordForm::kUnsupportedMessage, false},  // GBK has no emoji
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.newPassword).toStdString());
        prompts().messages.clear();
        EXPECT_EQ(change(QString::fromUtf16(c.oldPassword), QString::fromUtf16(c.newPassword)), c.closes);
        EXPECT_EQ(prompts().messages, QStringList{c.message});
        EXPECT_EQ(stored(), kStored579);
    }
    EXPECT_EQ(PasswordForm::kEmptyMessage, QStringLiteral("密码框不能空！"));
    EXPECT_EQ(PasswordForm::kWrongOldMessage, QStringLiteral("老密码不对！不能修改！"));
}

TEST_F(PasswordFormTest, NewPasswordIsWrittenAndCountsFromTheNextLogin) {
    const QString fresh = QStringLiteral("新a1");
    EXPECT_TRUE(change(QStringLiteral("579"), fresh));
    EXPECT_TRUE(prompts().messages.isEmpty());
    // One line per character ("新" is a double-byte GBK code read as a signed 16-bit number),
    // and a final empty line.
    EXPECT_EQ(stored(), QByteArray("-12087\r\n104\r\n56\r\n\r\n"));
    // This run keeps its passwords: the user is still advanced.
    EXPECT_EQ(form().PassWordOld, QStringLiteral("579"));
    EXPECT_EQ(form().Password, QStringLiteral("579"));
    EXPECT_TRUE(form().isAdvancedUser());

    // The next login reads the new password back, and only the new one lets in.
    prompts().loginScripts.push_back([](LoginForm& f) {
        f.List1_Click(0);
        f.Text2 = QStringLiteral("579");
        f.Command2_Click();
    });
    form().Toolbar1_ButtonClick(QStringLiteral("w11"));
    EXPECT_EQ(form().PassWordOld, fresh);
    EXPECT_FALSE(form().isAdvancedUser());
    prompts().loginScripts.push_back([fresh](LoginForm& f) {
        f.List1_Click(0);
        f.Text2 = fresh;
        f.Command2_Click();
    });
    form().Toolbar1_ButtonClick(QStringLiteral("w11"));
    EXPECT_TRUE(form().isAdvancedUser());
}

TEST_F(PasswordFormTest, AFailedWriteIsReportedAndTheDialogStaysOpen) {
    // A folder where the file should be: the rename into place cannot succeed.
    QFile::remove(dir.filePath(kPasswordFile));
    ASSERT_TRUE(QDir(dir.path()).mkdir(kPasswordFile));
    EXPECT_FALSE(change(QStringLiteral("579"), QStringLiteral("abc")));
    EXPECT_EQ(prompts().messages, QStringList{PasswordForm::kNotSavedMessage});
}

}  // namespace
}  // namespace tf::dialogs
