// SPDX-License-Identifier: GPL-3.0-or-later
// The program's server (scores, worked problems) and the user's web browser. Sending is
// asynchronous: the answer arrives later, on the event thread, through the callback.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace tf {

struct ScoreServerReply {
    bool ok = false;
    QString error{};    // what went wrong, for the child to read; empty when ok
    QByteArray body{};  // what the server sent back: the page, or its page about what was wrong
    int status = 0;     // the HTTP status the server answered with; 0 when none came
};

// A reply that brought a page: ok, and a status of the 2xx family when the server gave one (a
// "404 Not Found" page is no page of ours).
inline bool brought(const ScoreServerReply& r) { return r.ok && (r.status == 0 || (r.status >= 200 && r.status < 300)); }

class ScoreServer {
public:
    virtual ~ScoreServer() = default;
    // Requests the address (a full URL with its query). `done` runs exactly once, later.
    virtual void send(const QString& url, std::function<void(const ScoreServerReply&)> done) = 0;
};

// Opens a web address in the user's own browser.
class WebOpener {
public:
    virtual ~WebOpener() = default;
    virtual void open(const QString& url) = 0;
};

// For a platform put together without a network (small tests and tools): every request fails
// at once with a plain reason, and nothing is opened.
ScoreServer& noScoreServer();
WebOpener& noWebOpener();

}  // namespace tf
