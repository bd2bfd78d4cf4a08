// SPDX-License-Identifier: GPL-3.0-or-later
// The pages the server answers with. Every text that came from a child (names, topics) is
// escaped: no markup sent in a name ever reaches a page.
#pragma once

#include "server/score_store.h"

#include <QByteArray>
#include <QString>

namespace tf::server {

QString escapeHtml(const QString& text);
QByteArray htmlPage(const QString& title, const QString& body);

QByteArray uploadAnswerPage(const UploadRecord& record, int rank, int results);
QByteArray errorPage(int status, const QString& message);

struct RankingView {
    RankingFilter filter;
    int page = 1;        // from 1
    int pageCount = 1;
    int results = 0;     // matching the filter
    QList<RankedResult> rows;
    QList<TopicSummary> topics;  // the list of topics, when no topic is chosen
};
QByteArray rankingPage(const RankingView& view);

// "/qorvuall.asp?…" with the filter and page number, query values percent-encoded.
QString rankingAddress(const RankingFilter& filter, int page);

}  // namespace tf::server
