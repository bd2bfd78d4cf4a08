// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/family_page.h"
#include "support/session_fixture.h"

namespace tf {
namespace {

using testing::asBody;

// Builds the expected difficulty block. There are three radio lines, each with its own name (n1 to
// n3) and tag, and " checked" goes into the %1 of the line whose index equals checked. For
// example, radios(2) marks only the 5-second line, and any value outside 0 to 2 leaves all three
// unchecked.
QString radios(int checked) {
    const char* lines[3] = {
        "<input type=radio name=n1 value=V2 tag=容易%1>初级算术魔法师：9秒一道题&nbsp;&nbsp;<br>",
        "<input type=radio name=n2 value=V2 tag=中等%1>中级算术魔法师：7秒一道题&nbsp;&nbsp;<br>",
        "<input type=radio name=n3 value=V2 tag=较难%1>高级算术魔法师：5秒一道题&nbsp;&nbsp;<br>",
    };
    QString html = QStringLiteral("难度选择：<br><br>");
    for (int i = 0; i < 3; ++i)
        html += QString::fromUtf8(lines[i]).arg(i == checked ? QStringLiteral(" checked") : QString());
    return html;
}

class LevelGamePage : public testing::SessionTest {
protected:
    // Tab 0 is selected before every test, so the node keys below are clicked in that tab's tree.
    void SetUp() override { form().TabStrip1_Click(0); }  // "加减乘除"
};

TEST_F(LevelGamePage, PaceRadioIsCheckedAndGameNodesAnnounceTheStart) {
    const struct {
        const char* key;
        int interval;
        int checked;
        const char* announce;  // nullptr: the group node starts nothing
    } cases[] = {
        {"q5111", 9000, 0, nullptr},
        {"q5111", 5000, 2, nullptr},
        {"q511102", 9000, 0, "<br><br>9秒后开始算术闯关，做好准备哦。"},
        {"q511103", 7000, 1, "<br><br>7秒后开始算术闯关，做好准备哦。"},
        {"q511105", 5000, 2, "<br><br>5秒后开始算术闯关，做好准备哦。"},
    };
    for (const auto& c : cases) {
        form().levelGameInterval = c.interval;
        form().TreeView1_NodeClick(QString::fromLatin1(c.key));
        const QString page = radios(c.checked) + (c.announce ? QString::fromUtf8(c.announce) : QString());
        // The whole body is compared, wrapped in one font tag, so any extra element fails the
        // case; no case shows a finish button.
        EXPECT_EQ(form().page.bodyHtml(), asBody(QStringLiteral("<font size=3>") + page + QStringLiteral("</font>")))
            << c.key << " " << c.interval;
        EXPECT_FALSE(form().page.exists(QStringLiteral("finish"))) << c.key;
    }
}

TEST_F(LevelGamePage, OperationNodesStartTheirGameTheGroupNodeDoesNot) {
    const struct {
        const char* key;
        const char* kind;
        bool timer;
        int limit;
    } cases[] = {
        {"q5111", "000", false, -1},     {"q511102", "511102", true, 10}, {"q511103", "511103", true, 10},
        {"q511104", "511104", true, 31}, {"q511105", "511105", true, 31},
    };
    // Timer5 is disabled, the bound set to -1 and the question number to 4 before each click. The
    // expected values can then only come from the click: the group node leaves the bound at -1 and
    // the timer off.
    for (const auto& c : cases) {
        form().Timer5->setEnabled(false);
        form().levelGame.levelOperandLimit = -1;
        form().levelGame.levelQuestionNo = 4;
        form().TreeView1_NodeClick(QString::fromLatin1(c.key));
        EXPECT_EQ(form().pageState.levelGameKind, QString::fromLatin1(c.kind)) << c.key;
        EXPECT_EQ(form().Timer5->isEnabled(), c.timer) << c.key;
        EXPECT_EQ(form().levelGame.levelOperandLimit, c.limit) << c.key;
        if (c.timer) {
            // Whatever the chosen pace, an operation node's timer starts at 9000 ms with the
            // question counter back at 0.
            EXPECT_EQ(form().Timer5->interval(), 9000) << c.key;
            EXPECT_EQ(form().levelGame.levelQuestionNo, 0) << c.key;
        }
    }
}

}  // namespace
}  // namespace tf
