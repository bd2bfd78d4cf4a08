// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/score_server.h"

namespace tf {
namespace {

// Answers every request with ok false, status 0 and an empty body, so callers take their failure
// path.
class NoScoreServer final : public ScoreServer {
public:
    void send(const QString&, std::function<void(const ScoreServerReply&)> done) override {
        done({false, QStringLiteral("没有网络"), {}});
    }
};

class NoWebOpener final : public WebOpener {
public:
    void open(const QString&) override {}
};

}  // namespace

// Function-local statics give one shared instance each, built on first use.
ScoreServer& noScoreServer() {
    static NoScoreServer server;
    return server;
}

WebOpener& noWebOpener() {
    static NoWebOpener opener;
    return opener;
}

}  // namespace tf
