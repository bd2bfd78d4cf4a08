// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests of page families: the exact text a family builds, and the body the
// document model makes of a page text (blanks inside tags and quoting normalised).
#pragma once

#include "app/form1.h"
#include "catalogue/tag.h"
#include "html/html_document.h"
#include "page/page_context.h"

#include <stdexcept>

namespace tf::testing {

// Runs one family on a node of the current tree with the window's settings as they stand, and
// returns the page text, before the dispatch wraps it and writes it into the body.
inline QString familyPage(Form1& form, const QString& key, page::Family family, RandomSource& random) {
    const catalogue::TopicNode* node = form.tree.find(key);
    if (!node) throw std::logic_error("familyPage: the tree has no such node");
    const catalogue::Tag tag = catalogue::parseTag(node->tag);
    const page::PageSettings settings = form.pageSettings();
    page::PageContext ctx{settings, *node, tag.head, tag.number, form.tab(), random, QString(), QString(), {}};
    family(ctx);
    return ctx.pageHtml;
}

inline QString asBody(const QString& html) {
    html::Document doc;
    doc.setBodyInnerHtml(html);
    return doc.bodyInnerHtml();
}

}  // namespace tf::testing
