// SPDX-License-Identifier: GPL-3.0-or-later
// All practice records of the "history" folder, read for the progress window. Reading thousands
// of marked pages takes a while, so what was read is kept in an index file beside the folder
// ("history.idx") and a record is read again only when its file is new or has changed.
#pragma once

#include "progress/record_summary.h"

#include <QDate>
#include <vector>

namespace tf {
class ProgramFolder;
}

namespace tf::progress {

inline const QString kIndexFile = QStringLiteral("history.idx");

struct RecordSet {
    std::vector<RecordSummary> records;  // in file-name order
    int foreign = 0;  // files the program did not write (skipped)
    int damaged = 0;  // records that could not be read (skipped)
    int readFromFiles = 0;  // records read from their files this time (the rest came from the index)
};

// Reads the records, using and refreshing the index. An index that is missing, unreadable or
// out of step with the folder is rebuilt; a failed index write only costs time next time.
RecordSet loadRecords(ProgramFolder& folder, const QDate& today);

}  // namespace tf::progress
