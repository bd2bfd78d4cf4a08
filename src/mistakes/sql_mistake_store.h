// SPDX-License-Identifier: GPL-3.0-or-later
// The mistake book in an SQLite file (Qt SQL). Every save is one transaction. A file that is not
// a readable book of this program's version is left exactly as it is: the program goes on
// without the book rather than risk the child's history.
#pragma once

#include "mistakes/mistake_store.h"

namespace tf::mistakes {

class SqlMistakeStore final : public MistakeStore {
public:
    // The version of the book's tables this program writes (SQLite's user_version).
    static constexpr int kSchemaVersion = 1;

    explicit SqlMistakeStore(QString path);
    ~SqlMistakeStore() override;
    SqlMistakeStore(const SqlMistakeStore&) = delete;
    SqlMistakeStore& operator=(const SqlMistakeStore&) = delete;

    bool open(QString* problem) override;
    std::vector<Mistake> all() const override;
    bool save(std::vector<Mistake>& changed) override;

private:
    QString path_;
    QString connection_;
    bool open_ = false;
};

}  // namespace tf::mistakes
