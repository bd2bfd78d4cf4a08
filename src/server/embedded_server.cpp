// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/embedded_server.h"

#include "server/http_front.h"
#include "server/score_store.h"

#include <QThread>
#include <future>

namespace tf::server {

class EmbeddedServer::Thread : public QThread {
public:
    explicit Thread(ServerOptions options) : options_(std::move(options)) {}
    // Takes the promise's future; it is called once, before start(), since a second call throws.
    std::future<std::pair<quint16, QString>> started() { return ready_.get_future(); }

protected:
    void run() override {
        // Store, router and front live and die on this thread: Qt SQL connections and sockets
        // belong to the thread that made them.
        QString error;
        auto store = ScoreStore::open(options_.database, &error);
        if (!store) {
            // Every path of run sets the value, or start would wait on get() forever.
            ready_.set_value({0, error});
            return;
        }
        RequestRouter router(*store, options_.contentRoot, options_.limits);
        HttpFront front(router);
        // Port 0 lets the system choose a free port; 0 coming back means listening failed.
        const quint16 port = front.start(QHostAddress::LocalHost, 0);
        ready_.set_value({port, port ? QString() : QStringLiteral("no free port on 127.0.0.1")});
        // Runs until the destructor's quit; store, router and front are then destroyed on this
        // thread.
        if (port) exec();
    }

private:
    ServerOptions options_;
    std::promise<std::pair<quint16, QString>> ready_;
};

EmbeddedServer::EmbeddedServer(std::unique_ptr<Thread> thread, QString address)
    : thread_(std::move(thread)), address_(std::move(address)) {}

EmbeddedServer::~EmbeddedServer() {
    // quit ends exec's loop, and wait blocks until run has returned, before the thread object is
    // deleted.
    thread_->quit();
    thread_->wait();
}

std::unique_ptr<EmbeddedServer> EmbeddedServer::start(const ServerOptions& options, QString* error) {
    auto thread = std::make_unique<Thread>(options);
    auto started = thread->started();
    thread->start();
    // Blocks until run reports a port or an error.
    const auto [port, why] = started.get();
    if (!port) {
        // run has returned or is about to; waiting first keeps the unique_ptr from destroying a
        // QThread that is still running.
        thread->wait();
        if (error) *error = why;
        return nullptr;
    }
    return std::unique_ptr<EmbeddedServer>(
        new EmbeddedServer(std::move(thread), QStringLiteral("http://127.0.0.1:%1").arg(port)));
}

}  // namespace tf::server
