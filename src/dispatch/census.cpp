// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispatch/census.h"

#include "dispatch/dispatch.h"
#include "marking/selection.h"
#include "platform/random_source.h"

namespace tf::dispatch {
namespace {

// Empty columns show "-" so every census line keeps its six tab-separated fields.
QString orDash(const QString& s) { return s.isEmpty() ? QStringLiteral("-") : s; }

// Lists the page's side requests in a fixed order, comma-separated, e.g. "Browser1 x, adds 3
// children"; a page with none gives an empty string, which orDash turns into "-".
QString opens(const page::PageRequests& r) {
    QStringList parts;
    if (r.navigate)
        parts << (r.navigate->area == PageArea::Browser1 ? QStringLiteral("Browser1 ") : QStringLiteral("Browser2 ")) +
                     r.navigate->target;
    if (r.showClockPanel) parts << QStringLiteral("clock panel");
    if (!r.startLevelGame.isEmpty()) parts << QStringLiteral("level game ") + r.startLevelGame;
    if (r.addChildren) parts << QStringLiteral("adds %1 children").arg(r.addChildren->nodes.size());
    if (!r.playSound.isEmpty()) parts << QStringLiteral("sound ") + r.playSound;
    if (r.cardHand) parts << QStringLiteral("24-point hand");
    if (r.startCountdown) parts << QStringLiteral("memory countdown");
    return parts.join(QStringLiteral(", "));
}

}  // namespace

QString census(const Tables& t, catalogue::Tab tab, const ProgramFolder* folder) {
    catalogue::TopicTree tree;
    // A tab with no registered tree gives an empty census.
    if (!buildTabTree(t, tab, tree, folder)) return {};
    // The census lists what runs, not what a page holds: any draws will do.
    Mt19937Random random(1);
    page::PageSettings settings;
    // A stand-in server address, so that the pages served by it show where they come from.
    settings.serverAddress = QStringLiteral("http://server");
    QString out;
    // By index: nodes a bank adds at its first click join the walk at its end.
    for (int i = 0; i < tree.count(); ++i) {
        // Taken by value because tree.add below may grow the tree and leave a reference into it
        // dangling.
        const catalogue::TopicNode node = tree.nodes()[static_cast<std::size_t>(i)];
        // Selecting the node first makes the marking rule and the bindings below be looked up for
        // this very node.
        tree.select(node.key);
        const Selection selection = currentSelection(tree);
        const BuiltPage built = buildPage(t, node, tab, settings, random, folder);
        // Children join under this node's key and get their own census lines later in the same
        // loop.
        if (const auto& children = built.requests.addChildren)
            for (const catalogue::TopicNode& child : children->nodes)
                tree.add(node.key, child.key, child.text, child.tag, child.image, child.selectedImage);
        const MarkingRow* rule = markingRowFor(t, selection);
        QStringList bindings;
        for (const BindingRow* b : bindingsFor(t, selection)) bindings << QString::fromLatin1(b->name);
        // A group node runs no rows, so it shows "(group hint)" instead of an empty column.
        const QString rows = built.groupNode ? QStringLiteral("(group hint)") : built.rows.join(u',');
        out += QStringList{node.key,
                           node.tag,
                           orDash(rows),
                           rule ? QString::fromLatin1(rule->name) : QStringLiteral("-"),
                           orDash(bindings.join(u',')),
                           orDash(opens(built.requests))}
                   .join(u'\t') +
               u'\n';
    }
    return out;
}

}  // namespace tf::dispatch
