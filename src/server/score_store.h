// SPDX-License-Identifier: GPL-3.0-or-later
// The results children sent, kept in SQL: an SQLite file by default (one family's machine), or a
// PostgreSQL database that many machines of a school share. The schema is built by numbered
// migrations, the same statements for both. A store belongs to the thread that opened it.
#pragma once

#include "server/upload_fields.h"

#include <QString>
#include <memory>
#include <optional>

namespace tf::server {

struct RankingFilter {
    QString topic;
    QString grade;     // empty: every grade
    QString province;  // empty: everywhere
};

struct RankedResult {
    int rank = 0;
    UploadRecord record;
};

struct TopicSummary {
    QString topic;
    int bestSeconds = 0;
    int results = 0;
};

class ScoreStore {
public:
    // `database`: empty or a file path (SQLite, "sqlite:" prefix allowed) or
    // "postgresql://user:password@host:port/name". Returns nothing and sets `error` on failure.
    static std::unique_ptr<ScoreStore> open(const QString& database, QString* error);
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    bool isPostgres() const { return postgres_; }
    int schemaVersion() const;

    // Stores one result; it is on disk (committed) when this returns true.
    bool add(const UploadRecord& record, QString* error);
    // Where a result of `seconds` just stored stands in its topic's ranking (equal times are
    // listed earliest first).
    int rankOf(const QString& topic, int seconds) const;
    int countFor(const RankingFilter& filter) const;
    QList<RankedResult> ranking(const RankingFilter& filter, int offset, int limit) const;
    int topicCount() const;
    QList<TopicSummary> topics(int offset, int limit) const;
    int totalResults() const;

private:
    ScoreStore(QString connection, bool postgres);
    bool migrate(QString* error);

    QString connection_;
    bool postgres_ = false;
};

}  // namespace tf::server
