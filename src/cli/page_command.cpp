// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/page_command.h"

#include "catalogue/tabs.h"
#include "app/headless/headless_session.h"

namespace tf::cli {
namespace {

// Matches the caption exactly against each tab's caption and returns its position in kTabs, which
// is the index TabStrip1_Click takes.
std::optional<int> tabIndex(const QString& caption) {
    for (std::size_t i = 0; i < catalogue::kTabs.size(); ++i)
        if (caption == QString::fromUtf16(catalogue::kTabs[i].caption)) return static_cast<int>(i);
    return std::nullopt;
}

const catalogue::TopicNode* findNode(const catalogue::TopicTree& tree, const PageRequest& r) {
    // With no key only the tag is compared, otherwise only the key. The first node in build order
    // wins, so a tag shared by two nodes finds the earlier one.
    for (const catalogue::TopicNode& node : tree.nodes())
        if (r.key.isEmpty() ? node.tag == r.tag : node.key == r.key) return &node;
    return nullptr;
}

// The nodes whose tag (or key) begins the one asked for: a bank's entries ("{8005002") join the
// tree only when its node ("{8005") has been clicked.
QStringList parentCandidates(const catalogue::TopicTree& tree, const PageRequest& r) {
    QStringList keys;
    for (const catalogue::TopicNode& node : tree.nodes()) {
        const QString& mine = r.key.isEmpty() ? node.tag : node.key;
        const QString& wanted = r.key.isEmpty() ? r.tag : r.key;
        // Only strict prefixes longer than one character count, so a bare head character or the
        // wanted node itself is never taken. Example: wanted "{8005002" collects the node tagged
        // "{8005".
        if (mine.size() > 1 && mine.size() < wanted.size() && wanted.startsWith(mine)) keys << node.key;
    }
    return keys;
}

}  // namespace

// A seed makes the draws the same on every run of the same request.
std::unique_ptr<RandomSource> randomFor(const PageRequest& r) {
    return r.seed ? std::make_unique<Mt19937Random>(*r.seed) : std::make_unique<Mt19937Random>();
}

const catalogue::TopicNode* locateNode(Form1& form, const PageRequest& r, QTextStream& err) {
    const std::optional<int> tab = tabIndex(r.tab);
    if (!tab) {
        err << "tallyfern-cli: no tab \"" << r.tab << "\"\n";
        return nullptr;
    }
    // Clicking the tab rebuilds form.tree, which findNode then searches.
    form.TabStrip1_Click(*tab);
    const catalogue::TopicNode* node = findNode(form.tree, r);
    if (!node) {
        // The candidates are gathered before any click, and each is clicked once in build order;
        // the search is then repeated once. A node that only appears after clicking a node those
        // clicks added is not reached.
        for (const QString& key : parentCandidates(form.tree, r)) form.TreeView1_NodeClick(key);
        node = findNode(form.tree, r);
    }
    if (!node) {
        err << "tallyfern-cli: no node with " << (r.key.isEmpty() ? "tag \"" + r.tag : "key \"" + r.key)
            << "\" on the tab \"" << r.tab << "\"\n";
        return nullptr;
    }
    // The settings are applied only after the node is found, so a failed lookup leaves the form's
    // mode, count and decimals as they were.
    form.displayMode = r.mode;
    if (r.count) form.defaultTiCount = *r.count;
    if (r.decimals) form.XiaoShuWeiShu = *r.decimals;
    return node;
}

int runPage(const PageRequest& r, const QString& programFolder, QTextStream& out, QTextStream& err) {
    headless::HeadlessSession session(programFolder, randomFor(r));
    Form1& form = session.form;
    const catalogue::TopicNode* node = locateNode(form, r, err);
    if (!node) return 2;
    // This click writes the page or sets shownNavigation.
    form.TreeView1_NodeClick(node->key);
    // A node that opens a file or an address is told by that line alone.
    if (const auto& to = form.shownNavigation) {
        // Only Browser1 is named as such; every other area prints as Browser2.
        out << "navigate " << (to->area == PageArea::Browser1 ? "Browser1 " : "Browser2 ") << to->target << '\n';
        return 0;
    }
    out << form.page.bodyHtml() << '\n';
    return 0;
}

}  // namespace tf::cli
