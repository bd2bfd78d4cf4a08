// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/dispatch.h"

#include "app/form1.h"
#include "catalogue/tag.h"
#include "exercises/page_format.h"

#include <array>

namespace tf::exercises {
namespace {

// Group nodes of the four operations ("+0" ...) show a hint instead of a page.
QString groupHint(const QString& head) {
    // Only "+" and "-" mention the toolbar's display modes; any other head gives an empty hint.
    const QString modes = QStringLiteral(
        "<br>点击工具栏上的“竖式”按钮，出题形式就是以竖式形式出现！<br>点击工具栏上的“最大”按钮，出题形式就是以不等式形式出现！");
    if (head == QStringLiteral("+")) return QStringLiteral("加法题!") + modes;
    if (head == QStringLiteral("-")) return QStringLiteral("减法题!") + modes;
    if (head == QStringLiteral("×")) return QStringLiteral("乘法题!");
    if (head == QStringLiteral("÷")) return QStringLiteral("除法题!");
    return {};
}

// Clears the previous page's state before a new one is built: no pending binding, elapsed seconds
// and countdown at zero, answers pending, no choice made, level game kind "000", Timer1 running
// and Timer2 and Timer6 stopped.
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

// Compares decimal text, so 7234701 starts with "72347"; a negative number begins with "-" and
// matches no digit prefix.
bool numberStartsWith(int number, QStringView digits) { return QString::number(number).startsWith(digits); }

// The tab is recognised by its caption text alone.
bool PageContext::onDecimalTab() const { return form.tabCaption() == QStringLiteral("小数计算"); }

namespace {

// "[a|b]" in a buffer on the stack: rejection loops test many pairs, and the test needs no
// allocation this way.
class PairKey {
public:
    // Two ints need at most 11 characters each ("-2147483648") plus three delimiters, 25 in all,
    // within the 32-slot buffer.
    PairKey(int first, int second) {
        buffer_[size_++] = u'[';
        appendNumber(first);
        buffer_[size_++] = u'|';
        appendNumber(second);
        buffer_[size_++] = u']';
    }
    QStringView view() const { return QStringView(buffer_.data(), size_); }

private:
    void appendNumber(int v) {
        std::array<char16_t, 11> digits{};
        qsizetype n = 0;
        // Widened before negating: -2147483648 has no positive int counterpart but fits in long
        // long.
        long long rest = v;
        if (rest < 0) {
            buffer_[size_++] = u'-';
            rest = -rest;
        }
        // The do-while writes "0" for zero; digits come out lowest first and are copied back in
        // reverse.
        do {
            digits[n++] = static_cast<char16_t>(u'0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        while (n > 0) buffer_[size_++] = digits[--n];
    }

    std::array<char16_t, 32> buffer_{};
    qsizetype size_ = 0;
};

}  // namespace

// For example (3, -4) gives "[3|-4]".
QString PageContext::pairText(int first, int second) { return PairKey(first, second).view().toString(); }

// A substring search over the history; the brackets keep "[1|2]" from matching inside "[11|22]".
bool PageContext::pairUsed(int first, int second) const { return usedPairs.contains(PairKey(first, second).view()); }

void PageContext::rememberPair(int first, int second) { usedPairs += PairKey(first, second).view(); }

void TreeView1_NodeClick(Form1& f) {
    const catalogue::TopicNode* node = f.tree.selected();
    // Without a selected node the click changes nothing, not even the page state.
    if (!node) return;
    resetPageState(f);
    f.platform.page.bringToFront(PageArea::Browser1);
    const catalogue::Tag tag = catalogue::parseTag(node->tag);
    f.tagHead = tag.head;
    f.tagNumber = tag.number;

    // Group nodes mark the body as bound and write their hint only when there is one; the page
    // state has already been reset.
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
    // Every row of this head whose test accepts the number runs, in table order; a tag no row
    // serves leaves the page empty.
    for (const DispatchRow& row : dispatchTable())
        if (row.head == head && row.accepts(f.tagNumber)) row.build(ctx);
    // The page is written once, after all rows have run, wrapped in the form's font size.
    f.writeBody(page::fontWrapped(f, ctx.pageHtml));
}

}  // namespace tf::exercises
