// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/papers/contents_page.h"

#include "topics/papers/olympiad_tree.h"
#include "topics/papers/papers_tree.h"

namespace tf::topics {
namespace {

// Builds a fresh tree with the same builder the tab uses, so the two olympiad tabs reread their
// list files here. Any other tab gives an empty tree, and its group then shows the no-content
// line.
catalogue::TopicTree treeOf(catalogue::Tab tab, const ProgramFolder* folder) {
    catalogue::TopicTree tree;
    switch (tab) {
    case catalogue::Tab::Papers: JiaShiJuan(tree); break;
    case catalogue::Tab::Olympiad: buildOlympiadTab(tree, folder); break;
    case catalogue::Tab::OlympiadPapers: buildOlympiadPapersTab(tree, folder); break;
    default: break;
    }
    return tree;
}

}  // namespace

QString contentsPage(const QString& caption, const QStringList& titles) {
    // The caption and titles are HTML-escaped because list-file titles are hand-edited text that
    // could otherwise be read as markup.
    QString page = QStringLiteral("<h2>") + caption.toHtmlEscaped() + QStringLiteral("</h2>");
    if (titles.isEmpty()) return page + QStringLiteral("<p>这里暂时还没有内容。</p>");
    page += QStringLiteral("<p>点击左边目录里的标题，就能打开它。</p><ol>");
    for (const QString& title : titles) page += QStringLiteral("<li>") + title.toHtmlEscaped() + QStringLiteral("</li>");
    return page + QStringLiteral("</ol>");
}

void groupContentsPage(page::PageContext& ctx) {
    const catalogue::TopicTree tree = treeOf(ctx.tab, ctx.folder);
    QStringList titles;
    // Only the clicked node's direct children are listed, in the order the builder added them.
    for (const catalogue::TopicNode* child : tree.children(ctx.node.key)) titles << child->text;
    ctx.pageHtml += contentsPage(ctx.node.text, titles);
}

}  // namespace tf::topics
