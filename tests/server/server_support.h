// SPDX-License-Identifier: GPL-3.0-or-later
// What the server tests share: raw HTTP over loopback, a store in a temporary folder, a
// throwaway PostgreSQL cluster, and upload queries.
#pragma once

#include "server/score_store.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tf::server::testing {

struct HttpAnswer {
    int status = 0;  // 0: no answer (connection refused or cut)
    QByteArray headers;
    QByteArray body;
    QString text() const { return QString::fromUtf8(body); }
};

// Sends `requestHead` (everything up to and including the blank line; a body may follow) to
// 127.0.0.1:port on a fresh connection and reads the whole answer. Blocking; any thread.
HttpAnswer rawRequest(quint16 port, const QByteArray& request);
HttpAnswer get(quint16 port, const QByteArray& target, const QByteArray& method = "GET");

// An upload query as the desktop window sends it (percent-encoded UTF-8).
QByteArray uploadQuery(const QString& topic, int seconds, const QString& name, const QString& province = "北京",
                       const QString& grade = "三年级", const QString& sex = "[女]", const QString& date = "2026/12/12");

// A PostgreSQL cluster in a temporary folder, run by the system's "postgres" user, stopped and
// removed at the end. `url()` is empty (and `why()` says why) when it could not be started.
class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();
    QString url() const { return url_; }
    QString why() const { return why_; }

private:
    QTemporaryDir dir_;
    QString binDir_;
    QString dataDir_;
    QString url_;
    QString why_;
};

// The cluster shared by every PostgreSQL test of the run, started at the first use.
PostgresCluster& postgres();

// Each test gets a database of its own in that cluster: an empty one, named after the test.
QString freshPostgresDatabase(const QString& name);

}  // namespace tf::server::testing
