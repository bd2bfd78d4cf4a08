// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/option_form.h"

#include "support/session_fixture.h"

#include <QRegularExpression>

namespace tf::dialogs {
namespace {

class OptionFormTest : public testing::SessionTest {
protected:
    // Opens the dialog through the toolbar, clicks the buttons (group, button) and presses "确定".
    void chooseOptions(std::vector<std::pair<int, int>> clicks) {
        prompts().optionScripts.push_back([clicks](OptionForm& f) {
            for (auto [g, b] : clicks) f.select(g, b);
            f.okClick();
            EXPECT_TRUE(f.closed());
        });
        form().Toolbar1_ButtonClick(QStringLiteral("w2"));
    }
    // Snapshot of the six form values the dialog sets, compared field by field by the defaulted
    // ==.
    struct Settings {
        int count, seconds, places;
        QString font, height, fontSize;
        bool operator==(const Settings&) const = default;
    };
    Settings settings() {
        return {form().defaultTiCount, form().YouXiMiao,    form().XiaoShuWeiShu,
                form().Font1Size,      form().Input1Height, form().Input1Fontsize};
    }
};

// No clicks means pressing "确定" at once, which gives 10, 5, 1, "3", "21", "12". Button b of group
// 2 gives b+1 places, so 1, 3 and 2 give 2, 4 and 3. Group 3 sets font, height and font size
// together: 3/21/12, 6/32/22 and 9/45/33.
TEST_F(OptionFormTest, EveryButtonSetsItsValue) {
    const struct {
        std::vector<std::pair<int, int>> clicks;
        Settings expected;
    } cases[] = {
        {{}, {10, 5, 1, "3", "21", "12"}},
        {{{0, 1}, {1, 0}, {2, 1}, {3, 1}}, {20, 8, 2, "6", "32", "22"}},
        {{{0, 2}, {1, 2}, {2, 3}, {3, 2}}, {50, 3, 4, "9", "45", "33"}},
        {{{2, 2}, {0, 1}, {0, 0}}, {10, 5, 3, "3", "21", "12"}},  // the last click in a group counts
    };
    for (const auto& c : cases) {
        chooseOptions(c.clicks);
        EXPECT_TRUE(settings() == c.expected) << c.clicks.size();
    }
}

// The first call applies 50, 8, 4 and large. Reopened, the dialog shows the defaults (0, 1, 0, 0).
// Closing it without "确定" keeps the applied values, while an immediate "确定" restores every
// default.
TEST_F(OptionFormTest, EachOpeningStartsFromTheDefaultsAndOnlyOkApplies) {
    chooseOptions({{0, 2}, {1, 0}, {2, 3}, {3, 2}});
    // Opened again: the defaults are selected, not what was chosen before.
    prompts().optionScripts.push_back([](OptionForm& f) {
        EXPECT_EQ(f.selected(OptionForm::QuestionCount), 0);
        EXPECT_EQ(f.selected(OptionForm::MemoriseTime), 1);
        EXPECT_EQ(f.selected(OptionForm::DecimalPlaces), 0);
        EXPECT_EQ(f.selected(OptionForm::DisplaySize), 0);
        f.select(OptionForm::QuestionCount, 1);  // then closed with the close box
    });
    form().Toolbar1_ButtonClick(QStringLiteral("w2"));
    EXPECT_TRUE((settings() == Settings{50, 8, 4, "9", "45", "33"}));
    // Pressing "确定" at once brings back every default.
    chooseOptions({});
    EXPECT_TRUE((settings() == Settings{10, 5, 1, "3", "21", "12"}));
}

// Checks the four groups' captions and button labels in order; the decimal group is checked only
// for its four buttons.
TEST_F(OptionFormTest, TheGroupsAreAsDesigned) {
    const auto& g = OptionForm::groups();
    EXPECT_EQ(g[0].caption, QStringLiteral("计算题的出题数"));
    EXPECT_EQ(g[0].buttons,
              (QStringList{QStringLiteral("10道题"), QStringLiteral("20道题"), QStringLiteral("50道题")}));
    EXPECT_EQ(g[1].caption, QStringLiteral("游戏－训练记忆的记忆时间"));
    EXPECT_EQ(g[1].buttons, (QStringList{QStringLiteral("8秒"), QStringLiteral("5秒"), QStringLiteral("3秒")}));
    EXPECT_EQ(g[2].caption, QStringLiteral("小数题小数位数设置"));
    EXPECT_EQ(g[2].buttons.size(), 4);
    EXPECT_EQ(g[3].caption, QStringLiteral("字体大小设置"));
    EXPECT_EQ(g[3].buttons, (QStringList{QStringLiteral("小"), QStringLiteral("中"), QStringLiteral("大")}));
    EXPECT_EQ(OptionForm::kCaption, QStringLiteral("选项"));
}

// Uses real draws with seed 11. After choosing 50, clicking q11 sets tagNumber 10, and the count
// drops to 20 questions on the page. q12 then still gets 20, because the lowered defaultTiCount is
// kept.
TEST_F(OptionFormTest, FiftyQuestionsBecomeTwentyOnATenNode) {
    headless::HeadlessSession run(dir.path(), std::make_unique<Mt19937Random>(11));
    run.form.Form_Load();
    run.prompts.optionScripts.push_back([](OptionForm& f) {
        f.select(OptionForm::QuestionCount, 2);
        f.okClick();
    });
    run.form.Toolbar1_ButtonClick(QStringLiteral("w2"));
    ASSERT_EQ(run.form.defaultTiCount, 50);
    run.form.TreeView1_NodeClick(QStringLiteral("q11"));  // "10以内加法", tag "+10"
    EXPECT_EQ(run.form.pageState.tagNumber, 10);
    EXPECT_EQ(run.form.defaultTiCount, 20);
    EXPECT_EQ(run.form.page.bodyHtml().count(QRegularExpression(QStringLiteral("第\\d+题："))), 20);
    run.form.TreeView1_NodeClick(QStringLiteral("q12"));  // "+50": the count stays lowered
    EXPECT_EQ(run.form.defaultTiCount, 20);
    EXPECT_EQ(run.form.page.bodyHtml().count(QRegularExpression(QStringLiteral("第\\d+题："))), 20);
}

// The new count and size apply from the next node click: 20 numbered questions, font size 9, and
// inputs 45 high with 33pt text. Pressing "确定" does not rebuild the page already shown.
TEST_F(OptionFormTest, TheNextPageUsesTheNewCountAndSize) {
    // Real draws: the page's content does not matter here, only its length and look.
    headless::HeadlessSession run(dir.path(), std::make_unique<Mt19937Random>(7));
    run.form.Form_Load();
    run.form.TabStrip1_Click(1);
    run.form.TreeView1_NodeClick(QStringLiteral("q71"));
    const QString before = run.form.page.bodyHtml();
    run.prompts.optionScripts.push_back([](OptionForm& f) {
        f.select(OptionForm::QuestionCount, 1);
        f.select(OptionForm::DisplaySize, 2);
        f.okClick();
    });
    run.form.Toolbar1_ButtonClick(QStringLiteral("w2"));
    EXPECT_EQ(run.form.page.bodyHtml(), before);  // the page shown keeps its look
    run.form.TreeView1_NodeClick(QStringLiteral("q71"));
    const QString page = run.form.page.bodyHtml();
    EXPECT_EQ(page.count(QRegularExpression(QStringLiteral("第\\d+题："))), 20);
    EXPECT_TRUE(page.contains(QStringLiteral("第20题：")));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<font size=9>")));
    EXPECT_TRUE(page.contains(QStringLiteral("height:45;font-size:33pt")));
}

}  // namespace
}  // namespace tf::dialogs
