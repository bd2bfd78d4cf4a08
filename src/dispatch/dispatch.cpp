// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispatch/dispatch.h"

#include "catalogue/tag.h"
#include "page/page_format.h"

namespace tf::dispatch {
namespace {

// Group nodes of the four operations ("+0" ...) show a hint instead of a page.
QString groupHint(const QString& head) {
    // Only "+" and "-" mention the toolbar's display modes; any other head gives an empty hint.
    const QString modes = QStringLiteral(
        "<br>点击工具栏上的“竖式”按钮，出题形式就是以竖式形式出现！<br>"
        "点击工具栏上的“最大”按钮，出题形式就是以不等式形式出现！");
    if (head == QStringLiteral("+")) return QStringLiteral("加法题!") + modes;
    if (head == QStringLiteral("-")) return QStringLiteral("减法题!") + modes;
    if (head == QStringLiteral("×")) return QStringLiteral("乘法题!");
    if (head == QStringLiteral("÷")) return QStringLiteral("除法题!");
    return {};
}

}  // namespace

BuiltPage buildPage(const Tables& t, const catalogue::TopicNode& node, catalogue::Tab tab,
                    const page::PageSettings& settings, RandomSource& random, const ProgramFolder* folder) {
    const catalogue::Tag tag = catalogue::parseTag(node.tag);
    BuiltPage built;
    // Tag number 0 marks a group node: no rows run, the hint is returned without the font wrapper
    // and the requests stay empty.
    if (tag.number == 0) {
        built.groupNode = true;
        built.html = groupHint(tag.head);
        return built;
    }
    // Each row writes into ctx.pageHtml and ctx.requests, so a later row can replace or extend
    // what an earlier one built.
    page::PageContext ctx{settings, node, tag.head, tag.number, tab, random, QString(), QString(), {}, folder};
    for (const topics::DispatchRow* row : rowsFor(t, tag.head, tag.number)) {
        row->build(ctx);
        built.rows << QString::fromLatin1(row->name);
    }
    // Only the finished page is wrapped in the font size, once, after all rows have run.
    built.html = page::fontWrapped(settings, ctx.pageHtml);
    built.requests = ctx.requests;
    return built;
}

}  // namespace tf::dispatch
