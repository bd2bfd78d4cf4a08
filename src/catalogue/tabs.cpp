// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tabs.h"

namespace tf::catalogue {

// This scans kTabs in strip order for an exact caption match. An empty or unknown caption gives
// nullopt.
std::optional<Tab> tabCaptioned(const QString& caption) {
    for (const TabInfo& t : kTabs)
        if (caption == QStringView(t.caption)) return t.id;
    return std::nullopt;
}

}  // namespace tf::catalogue
