// SPDX-License-Identifier: GPL-3.0-or-later
// The one object the page's bridge script can talk to (over QWebChannel): events in, changes out.
#pragma once

#include "app/page_events.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <functional>

namespace tf::shell {

class PageBridge final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    std::function<void(const PageEvent&)> onEvent;
    std::function<void(const QUrl&)> onReady;

public slots:
    void pageEvent(const QString& kind, const QString& targetName, const QVariantMap& values,
                   const QVariantMap& checked, const QString& activeTag, const QString& activeText,
                   const QString& activeOuterHtml);
    void documentReady(const QString& url);

signals:
    void update(const QString& op, const QString& name, const QString& data, bool flag);
};

}  // namespace tf::shell
