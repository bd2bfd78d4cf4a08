// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tree_command.h"

#include "catalogue/tabs.h"
#include "dispatch/census.h"
#include "app/headless/headless_session.h"

namespace tf::cli {

QString treeListing(const catalogue::TopicTree& tree) {
    QString out;
    for (const auto& n : tree.nodes()) {
        int depth = 0;
        // Depth is counted by walking parent links until parentOf returns null at a top-level
        // node. A root gets 0 and its child gets 1.
        for (const auto* p = tree.parentOf(n); p; p = tree.parentOf(*p)) ++depth;
        // An empty parent key prints as "-", so that column is never blank.
        out += QStringList{QString::number(depth),
                           n.parentKey.isEmpty() ? QStringLiteral("-") : n.parentKey,
                           n.key,
                           n.text,
                           n.tag,
                           QString::number(n.image),
                           QString::number(n.selectedImage),
                           n.expanded ? QStringLiteral("1") : QStringLiteral("0")}
                   .join(u'\t') +
               u'\n';
    }
    return out;
}

int runTree(const QString& caption, const QString& programFolder, QTextStream& out, QTextStream& err) {
    // The caption must match exactly. A session is built only for the matching tab, and its random
    // source is unseeded.
    for (std::size_t i = 0; i < catalogue::kTabs.size(); ++i) {
        if (caption != QString::fromUtf16(catalogue::kTabs[i].caption)) continue;
        headless::HeadlessSession session(programFolder, std::make_unique<Mt19937Random>());
        session.form.TabStrip1_Click(static_cast<int>(i));
        out << treeListing(session.form.tree);
        return 0;
    }
    err << "tallyfern-cli: no tab is captioned \"" << caption << "\"\n" << kTreeUsage;
    return 2;
}

int runCensus(const QString& caption, const QString& programFolder, QTextStream& out, QTextStream& err) {
    // The shared dispatch tables are combined with the program folder, for tabs whose census lists
    // files.
    const dispatch::Tables& t = dispatch::tables();
    const ProgramFolder folder(programFolder);
    // An empty caption means none was given: main passes args.value(1), which is empty when census
    // has no argument.
    if (!caption.isEmpty()) {
        const auto tab = catalogue::tabCaptioned(caption);
        if (!tab) {
            err << "tallyfern-cli: no tab is captioned \"" << caption << "\"\n" << kCensusUsage;
            return 2;
        }
        out << dispatch::census(t, *tab, &folder);
        return 0;
    }
    for (const catalogue::TabInfo& info : catalogue::kTabs) {
        const QString table = dispatch::census(t, info.id, &folder);
        // A tab whose census is empty is left out together with its heading.
        if (!table.isEmpty()) out << "# " << QString::fromUtf16(info.caption) << '\n' << table;
    }
    return 0;
}

}  // namespace tf::cli
