// SPDX-License-Identifier: GPL-3.0-or-later
// The server inside the desktop program: when no server address is set, the program runs its own
// on 127.0.0.1, on a free port, with its results in an SQLite file of the user's data folder, so
// uploads, the family's ranking and the worked problems work on one machine without a network.
// It runs on a thread of its own, so a slow disk never holds up the window.
#pragma once

#include "server/request_router.h"

#include <QString>
#include <memory>

namespace tf::server {

struct ServerOptions {
    QString contentRoot;  // the program folder (qorvu/yyts/…)
    QString database;     // as ScoreStore::open takes it
    ServerLimits limits{};
};

class EmbeddedServer {
public:
    // Starts the server and waits until it listens. Returns nothing and sets `error` on failure.
    static std::unique_ptr<EmbeddedServer> start(const ServerOptions& options, QString* error);
    ~EmbeddedServer();  // stops the server and waits for its thread

    QString address() const { return address_; }  // "http://127.0.0.1:PORT"

private:
    class Thread;
    explicit EmbeddedServer(std::unique_ptr<Thread> thread, QString address);
    std::unique_ptr<Thread> thread_;
    QString address_;
};

}  // namespace tf::server
