// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/http_front.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QVariant>
#include <algorithm>

namespace tf::server {
namespace {

// A request of ours is a short GET. Anything arriving in bigger pieces, or announcing a body
// larger than that or of no stated length, is cut off before the HTTP parser keeps it in memory
// (the parser holds a whole body before the request reaches the router).
constexpr qint64 kMaxChunkBytes = 16 * 1024;
const char* const kSeen = "tallyfern-seen";        // bytes of an unfinished line
const char* const kTargets = "tallyfern-targets";  // request targets as sent, oldest first

// A header line that announces more body than a request of ours can have.
bool announcesLargeBody(const QByteArray& line) {
    const QByteArray lower = line.toLower();
    if (lower.startsWith("transfer-encoding:")) return true;
    if (!lower.startsWith("content-length:")) return false;
    bool ok = false;
    const qint64 length = lower.mid(15).trimmed().toLongLong(&ok);
    return !ok || length > kMaxChunkBytes;
}

// Qt's parser turns bytes that are not UTF-8 into U+FFFD, which would lose a GBK query of an
// older sender. So each request line is also noted as it arrived, before the parser reads it.
// False when the connection announces a body too large to accept.
bool noteRequestLines(QTcpSocket* socket) {
    QByteArray seen = socket->property(kSeen).toByteArray() + socket->peek(socket->bytesAvailable());
    QByteArrayList targets = socket->property(kTargets).value<QByteArrayList>();
    qsizetype start = 0;
    for (qsizetype end; (end = seen.indexOf("\r\n", start)) >= 0; start = end + 2) {
        const QByteArray line = seen.mid(start, end - start);
        if (announcesLargeBody(line)) return false;
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[2].startsWith("HTTP/1.") && !words[0].isEmpty() &&
            std::all_of(words[0].begin(), words[0].end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            targets.append(words[1]);
    }
    seen.remove(0, start);
    if (seen.size() > kMaxChunkBytes) seen.clear();  // no request line is that long: a flood
    socket->setProperty(kSeen, seen);
    socket->setProperty(kTargets, QVariant::fromValue(targets));
    return true;
}

QByteArray takeRequestTarget(QTcpSocket* socket) {
    QByteArrayList targets = socket->property(kTargets).value<QByteArrayList>();
    if (targets.isEmpty()) return {};
    const QByteArray first = targets.takeFirst();
    socket->setProperty(kTargets, QVariant::fromValue(targets));
    return first;
}

class GuardedTcpServer : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Connected before the HTTP server's own reader, so this look comes first.
        connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (socket->bytesAvailable() > kMaxChunkBytes || !noteRequestLines(socket)) socket->abort();
        });
        addPendingConnection(socket);
    }
};

QHttpServerResponder::StatusCode statusCode(int status) { return static_cast<QHttpServerResponder::StatusCode>(status); }

}  // namespace

HttpFront::HttpFront(RequestRouter& router, QObject* parent) : QAbstractHttpServer(parent), router_(router) {
    clock_.start();
}

quint16 HttpFront::start(const QHostAddress& address, quint16 port) {
    auto* tcp = new GuardedTcpServer(this);
    if (!tcp->listen(address, port)) {
        delete tcp;
        return 0;
    }
    bind(tcp);
    return tcp->serverPort();
}

bool HttpFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    ServerRequest in;
    switch (request.method()) {
    case QHttpServerRequest::Method::Get: in.method = "GET"; break;
    case QHttpServerRequest::Method::Head: in.method = "HEAD"; break;
    case QHttpServerRequest::Method::Post: in.method = "POST"; break;
    case QHttpServerRequest::Method::Put: in.method = "PUT"; break;
    case QHttpServerRequest::Method::Delete: in.method = "DELETE"; break;
    default: in.method = "OTHER"; break;
    }
    const QByteArray target = takeRequestTarget(socket);
    if (!target.isEmpty()) {
        const qsizetype mark = target.indexOf('?');
        in.path = mark < 0 ? target : target.left(mark);
        in.query = mark < 0 ? QByteArray() : target.mid(mark + 1);
    } else {
        const QUrl url = request.url();
        in.path = url.path(QUrl::FullyEncoded).toLatin1();
        in.query = url.query(QUrl::FullyEncoded).toLatin1();
    }
    in.client = request.remoteAddress().toString();
    in.bodyBytes = request.body().size();
    const ServerResponse out = router_.handle(in, clock_.elapsed());

    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(statusCode(out.status));
    responder.writeHeader("Content-Type", out.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(out.body.size()));
    responder.writeHeader("Cache-Control", "no-store");
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    if (!out.allow.isEmpty()) responder.writeHeader("Allow", out.allow);
    responder.writeBody(in.method == "HEAD" ? QByteArray() : out.body);
    return true;
}

void HttpFront::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

}  // namespace tf::server
