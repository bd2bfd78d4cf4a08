// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheet_command.h"

#include "app/form1.h"

namespace tf {

// With nothing selected in the tree, the message is returned and nothing is built. Otherwise the
// request carries a copy of the node, its parent's caption when parentOf finds one, and the
// window's settings. Any other message comes from buildWorksheet.
std::variant<worksheet::Worksheet, QString> selectedTopicWorksheet(Form1& f, int pages) {
    const catalogue::TopicNode* node = f.tree.selected();
    if (!node) return kChooseTopicFirst;
    worksheet::Request r;
    r.tab = f.tab();
    r.node = *node;
    if (const catalogue::TopicNode* parent = f.tree.parentOf(*node)) r.parentText = parent->text;
    r.settings = f.pageSettings();
    r.pages = pages;
    return worksheet::buildWorksheet(*f.tables, r, f.platform.random, &f.platform.folder);
}

}  // namespace tf
