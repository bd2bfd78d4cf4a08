// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/page_bridge.h"

namespace tf::shell {

// Turns the loose maps sent by the page script into a typed PageEvent: each value becomes a
// string, each checked entry a bool, and the active element's tag, text and outer HTML go together
// into e.active. Without an onEvent handler the event is built and dropped.
void PageBridge::pageEvent(const QString& kind, const QString& targetName, const QVariantMap& values,
                           const QVariantMap& checked, const QString& activeTag, const QString& activeText,
                           const QString& activeOuterHtml) {
    PageEvent e;
    e.kind = kind;
    e.targetName = targetName;
    for (auto it = values.cbegin(); it != values.cend(); ++it) e.values.insert(it.key(), it.value().toString());
    for (auto it = checked.cbegin(); it != checked.cend(); ++it) e.checked.insert(it.key(), it.value().toBool());
    e.active = {activeTag, activeText, activeOuterHtml};
    if (onEvent) onEvent(e);
}

// The page reports its address as a string; it is wrapped as a QUrl for onReady, and ignored when
// no handler is set.
void PageBridge::documentReady(const QString& url) {
    if (onReady) onReady(QUrl(url));
}

}  // namespace tf::shell
