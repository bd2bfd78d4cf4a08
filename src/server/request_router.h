// SPDX-License-Identifier: GPL-3.0-or-later
// What the server answers to one request, without sockets: the HTTP front hands every request
// here, and tests call it directly. Uploads go to the store, the ranking is read from it, and the
// worked word problems are files of the program's content folder.
#pragma once

#include "server/rate_limiter.h"
#include "server/score_store.h"

#include <QByteArray>
#include <QString>

namespace tf::server {

struct ServerLimits {
    int maxTargetBytes = 2048;     // the request line's path and query
    int maxBodyBytes = 0;          // pages are only read: a request has no body
    int uploadsPerMinute = 30;     // per address
    int readsPerMinute = 600;      // per address, pages and pictures
    int rankingPageSize = 50;
};

struct ServerRequest {
    QByteArray method;   // "GET", "HEAD", …
    QByteArray path;     // percent-encoded, as sent
    QByteArray query;    // percent-encoded (or raw GBK bytes), without "?"
    QString client;      // the sender's address
    qint64 bodyBytes = 0;
};

struct ServerResponse {
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
    QByteArray allow;  // for 405: the methods that are allowed
};

class RequestRouter {
public:
    RequestRouter(ScoreStore& store, QString contentRoot, ServerLimits limits = {});
    ServerResponse handle(const ServerRequest& request, qint64 nowMs);

private:
    ServerResponse upload(const ServerRequest& request);
    ServerResponse ranking(const ServerRequest& request);
    ServerResponse wordProblem(int grade, const ServerRequest& request);
    ServerResponse picture(const QString& name);

    ScoreStore& store_;
    QString contentRoot_;
    ServerLimits limits_;
    RateLimiter uploads_;
    RateLimiter reads_;
};

}  // namespace tf::server
