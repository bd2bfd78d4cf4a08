// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/dispatch.h"

#include "app/form1.h"
#include "catalogue/tag.h"
#include "exercises/page_format.h"

namespace tf::exercises {
namespace {

// Group nodes of the four operations ("+0" ...) show a hint instead of a page.
QString groupHint(const QString& head) {
    const QString modes = QStringLiteral(
        "<br>点击工具栏上的“竖式”按钮，出题形式就是以竖式形式出现！<br>点击工具栏上的“最大”按钮，出题形式就是以不等式形式出现！");
    if (head == QStringLiteral("+")) return QStringLiteral("加法题!") + modes;
    if (head == QStringLiteral("-")) return QStringLiteral("减法题!") + modes;
    if (head == QStringLiteral("×")) return QStringLiteral("乘法题!");
    if (head == QStringLiteral("÷")) return QStringLiteral("除法题!");
    return {};
}

void resetPageState(Form1& f) {
    f.bodyBindPending = false;
    f.elapsedSeconds = 0;
    f.answersPending = true;
    f.choiceCorrect = false;
    f.choiceMade = false;
    f.levelGameKind = QStringLiteral("000");
    f.Timer1->setEnabled(true);
    f.Timer2->setEnabled(false);
    f.countdownTicks = 0;
    f.Timer6->setEnabled(false);
}

}  // namespace

bool PageContext::onDecimalTab() const { return form.tabCaption() == QStringLiteral("小数计算"); }

void TreeView1_NodeClick(Form1& f) {
    const catalogue::TopicNode* node = f.tree.selected();
    if (!node) return;
    resetPageState(f);
    f.platform.page.bringToFront(PageArea::Browser1);
    const catalogue::Tag tag = catalogue::parseTag(node->tag);
    f.tagHead = tag.head;
    f.tagNumber = tag.number;

    if (f.tagNumber == 0) {
        const QString hint = groupHint(f.tagHead);
        f.bindings.bdBound = true;
        if (!hint.isEmpty()) f.writeBody(hint);
        return;
    }
    // Ten-within drills have only 36 distinct questions: a page of 50 would have to repeat.
    if (f.tagNumber == 10 && f.defaultTiCount == 50) f.defaultTiCount = 20;

    PageContext ctx{f, *node, f.tagHead, f.tagNumber, QString(), QString(), f.platform.random};
    const char16_t head = f.tagHead.isEmpty() ? u'\0' : f.tagHead.at(0).unicode();
    for (const DispatchRow& row : dispatchTable())
        if (row.head == head && row.accepts(f.tagNumber)) row.build(ctx);
    f.writeBody(page::fontWrapped(f, ctx.pageHtml));
}

}  // namespace tf::exercises
