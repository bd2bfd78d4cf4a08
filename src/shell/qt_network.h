// SPDX-License-Identifier: GPL-3.0-or-later
// The score server over HTTP, and the user's own web browser.
#pragma once

#include "platform/score_server.h"

class QNetworkAccessManager;

namespace tf::shell {

class QtScoreServer final : public ScoreServer {
public:
    QtScoreServer();
    ~QtScoreServer() override;
    // A request that has not finished after this long counts as failed.
    static constexpr int kTimeoutMs = 15000;
    void send(const QString& url, std::function<void(const ScoreServerReply&)> done) override;

private:
    QNetworkAccessManager* network_;
};

class QtWebOpener final : public WebOpener {
public:
    void open(const QString& url) override;
};

}  // namespace tf::shell
