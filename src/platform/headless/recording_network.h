// SPDX-License-Identifier: GPL-3.0-or-later
// The score server and the user's browser without a network: requests wait until the test
// answers them, addresses opened in the browser are remembered.
#pragma once

#include "platform/score_server.h"

#include <QStringList>
#include <deque>
#include <stdexcept>

namespace tf::headless {

class RecordingScoreServer final : public ScoreServer {
public:
    void send(const QString& url, std::function<void(const ScoreServerReply&)> done) override {
        sent << url;
        pending_.push_back(std::move(done));
    }
    // Answers the oldest request still waiting.
    void answer(const ScoreServerReply& reply) {
        if (pending_.empty()) throw std::logic_error("RecordingScoreServer: no request is waiting");
        auto done = std::move(pending_.front());
        pending_.pop_front();
        done(reply);
    }
    std::size_t waiting() const { return pending_.size(); }

    QStringList sent;

private:
    std::deque<std::function<void(const ScoreServerReply&)>> pending_;
};

class RecordingWebOpener final : public WebOpener {
public:
    void open(const QString& url) override { opened << url; }
    QStringList opened;
};

}  // namespace tf::headless
