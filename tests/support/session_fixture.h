// SPDX-License-Identifier: GPL-3.0-or-later
// A headless run in a fresh temporary program folder holding a copy of help.htm.
#pragma once

#include "page/page_context.h"
#include "app/headless/headless_session.h"
#include "platform/headless/scripted_random.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace tf::testing {

class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        QFile::copy(QStringLiteral(TALLYFERN_CONTENT_DIR "/help.htm"), dir.filePath(QStringLiteral("help.htm")));
        auto rng = std::make_unique<headless::ScriptedRandom>();
        draws = rng.get();
        session = std::make_unique<headless::HeadlessSession>(dir.path(), std::move(rng));
    }

    Form1& form() { return session->form; }
    headless::ScriptedPrompts& prompts() { return session->prompts; }
    void writeFile(const QString& name, const QByteArray& bytes) { session->folder.writeAtomic(name, bytes); }

    // Runs a page builder for a node with this tag number, with the window's settings as they
    // stand and the scripted draws; what it asks of the window besides its page lands in
    // `requests`.
    template <typename Builder>
    QString buildFor(int tagNumber, Builder build) {
        const page::PageSettings settings = form().pageSettings();
        page::PageContext ctx{
            settings, catalogue::TopicNode{}, QString(), tagNumber, form().tab(), *draws, QString(), QString(), {}};
        QString html = build(ctx);
        requests = ctx.requests;
        return html;
    }
    page::PageRequests requests;

    QTemporaryDir dir;
    headless::ScriptedRandom* draws = nullptr;
    std::unique_ptr<headless::HeadlessSession> session;
};

}  // namespace tf::testing
