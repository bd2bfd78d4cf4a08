// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/option_form.h"

#include "app/form1.h"

namespace tf::dialogs {
namespace {

// Each table is indexed by the selected button of its group, in the order groups() lists the
// buttons. For example, button 1 of the question count gives 20.
constexpr int kQuestionCounts[] = {10, 20, 50};
constexpr int kMemoriseSeconds[] = {8, 5, 3};
constexpr int kDecimalPlaces[] = {1, 2, 3, 4};

// The display sizes: font size of the page wrapper, height and font size of the answer boxes.
struct DisplaySizeRow {
    const char* font;
    const char* inputHeight;
    const char* inputFontSize;
};
// The rows follow the small, medium and large buttons. The values stay as text because the
// settings they fill are strings.
constexpr DisplaySizeRow kDisplaySizes[] = {{"3", "21", "12"}, {"6", "32", "22"}, {"9", "45", "33"}};

}  // namespace

const QString OptionForm::kCaption = QStringLiteral("选项");
const QString OptionForm::kOkCaption = QStringLiteral("确定");

// The design is built once, on first use. The last field of each group is its default button, so
// memorise time starts at "5秒".
const std::array<OptionForm::GroupDesign, OptionForm::kGroupCount>& OptionForm::groups() {
    static const std::array<GroupDesign, kGroupCount> design{{
        {QStringLiteral("计算题的出题数"),
         {QStringLiteral("10道题"), QStringLiteral("20道题"), QStringLiteral("50道题")},
         0},
        {QStringLiteral("游戏－训练记忆的记忆时间"),
         {QStringLiteral("8秒"), QStringLiteral("5秒"), QStringLiteral("3秒")},
         1},
        {QStringLiteral("小数题小数位数设置"),
         {QStringLiteral("1位"), QStringLiteral("2位"), QStringLiteral("3位"), QStringLiteral("4位")},
         0},
        {QStringLiteral("字体大小设置"), {QStringLiteral("小"), QStringLiteral("中"), QStringLiteral("大")}, 0},
    }};
    return design;
}

OptionForm::OptionForm(Form1& form) : form_(form) {
    // Every opening starts from these defaults, not from the values form_ holds now.
    for (int g = 0; g < kGroupCount; ++g) selected_[g] = groups()[g].defaultButton;
}

void OptionForm::select(int group, int button) {
    if (group < 0 || group >= kGroupCount) return;
    // A group or button out of range is ignored and the selection stays as it was.
    if (button < 0 || button >= groups()[group].buttons.size()) return;
    selected_[group] = button;
}

void OptionForm::okClick() {
    // Only here are the settings written. Example: the defaults give 10 questions, 5 seconds, 1
    // decimal place and the small size (font "3", box height "21", box font "12").
    form_.defaultTiCount = kQuestionCounts[selected_[QuestionCount]];
    form_.YouXiMiao = kMemoriseSeconds[selected_[MemoriseTime]];
    form_.XiaoShuWeiShu = kDecimalPlaces[selected_[DecimalPlaces]];
    const DisplaySizeRow& size = kDisplaySizes[selected_[DisplaySize]];
    form_.Font1Size = QString::fromLatin1(size.font);
    form_.Input1Height = QString::fromLatin1(size.inputHeight);
    form_.Input1Fontsize = QString::fromLatin1(size.inputFontSize);
    closed_ = true;
}

}  // namespace tf::dialogs
