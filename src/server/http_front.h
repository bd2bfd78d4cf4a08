// SPDX-License-Identifier: GPL-3.0-or-later
// The server on the network: Qt's HTTP server hands each request to the router and writes its
// answer. Connections that send more than a request may hold are cut before they are read.
#pragma once

#include "server/request_router.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHostAddress>

namespace tf::server {

class HttpFront : public QAbstractHttpServer {
    Q_OBJECT
public:
    HttpFront(RequestRouter& router, QObject* parent = nullptr);
    // Listens on the address; port 0 picks a free one. Returns the port, or 0 when it failed.
    quint16 start(const QHostAddress& address, quint16 port);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    RequestRouter& router_;
    QElapsedTimer clock_;
};

}  // namespace tf::server
