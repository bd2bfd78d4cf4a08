// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_network.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace tf::shell {

QtScoreServer::QtScoreServer() : network_(new QNetworkAccessManager) {}

QtScoreServer::~QtScoreServer() { delete network_; }

void QtScoreServer::send(const QString& url, std::function<void(const ScoreServerReply&)> done) {
    const QUrl target(url, QUrl::StrictMode);
    if (!target.isValid() ||
        (target.scheme() != QStringLiteral("http") && target.scheme() != QStringLiteral("https"))) {
        // Answered later all the same, as a real request would be.
        QTimer::singleShot(0, network_, [done, url] { done({false, QStringLiteral("地址无效：") + url}); });
        return;
    }
    QNetworkRequest request(target);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply* reply = network_->get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Any answer outside 2xx is a failure, whatever the network layer thought of it; the
        // server's own page says what was wrong, in words a child's parent can read.
        if (status != 0 && (status < 200 || status >= 300)) {
            done({false, QStringLiteral("HTTP %1").arg(status), reply->readAll(), status});
        } else if (reply->error() != QNetworkReply::NoError) {
            done({false, reply->errorString(), {}, status});
        } else {
            done({true, QString(), reply->readAll(), status});
        }
    });
}

void QtWebOpener::open(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

}  // namespace tf::shell
