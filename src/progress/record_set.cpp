// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/record_set.h"

#include "marking/records.h"
#include "platform/program_folder.h"

#include <QFileInfo>
#include <QHash>

namespace tf::progress {
namespace {

// The index's first line; an index starting with anything else is read as empty, so every record
// is read from its file again.
const QByteArray kIndexHeader = QByteArrayLiteral("tallyfern-record-index 1");

// What the index knows of one file: enough to tell whether the file changed since.
struct Stamp {
    // -1 marks a file that could not be found; loadRecords never reuses an index row with that
    // size.
    qint64 size = -1;
    qint64 modified = 0;
    bool operator==(const Stamp&) const = default;
};

struct IndexRow {
    Stamp stamp;
    RecordProblem problem = RecordProblem::None;
    RecordSummary summary;
};

// Size and modification time in milliseconds; a missing file gives the default Stamp.
Stamp stampOf(const ProgramFolder& folder, const QString& relative) {
    const QFileInfo info(folder.absolutePath(relative));
    if (!info.exists()) return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// These three words must match the ones parseRow accepts, or rows carrying them are dropped and
// their files are read again.
QString problemText(RecordProblem p) {
    switch (p) {
    case RecordProblem::None: return QStringLiteral("ok");
    case RecordProblem::Foreign: return QStringLiteral("foreign");
    case RecordProblem::Damaged: return QStringLiteral("damaged");
    }
    return {};
}

QString factsText(const std::vector<FactAttempt>& facts) {
    QStringList parts;
    // A page asking 7+8 right and 13-6 wrong gives "7+8:1,13-6:0"; fact texts from factOf hold
    // neither ',' nor ':', so parseRow can split them back.
    for (const FactAttempt& f : facts) parts << f.fact + (f.right ? QStringLiteral(":1") : QStringLiteral(":0"));
    return parts.join(u',');
}

QString rowText(const QString& name, const IndexRow& row) {
    const RecordSummary& s = row.summary;
    // Thirteen fields, the count parseRow requires; a page with no known time writes an empty
    // field.
    const QStringList fields{name,
                             QString::number(row.stamp.size),
                             QString::number(row.stamp.modified),
                             problemText(row.problem),
                             s.date.toString(Qt::ISODate),
                             s.time.isValid() ? s.time.toString(QStringLiteral("HH:mm:ss")) : QString(),
                             s.parentText,
                             s.nodeText,
                             QString::number(s.score),
                             QString::number(s.seconds),
                             QString::number(s.questions),
                             QString::number(s.wrong),
                             factsText(s.facts)};
    return fields.join(u'\t');
}

// A row that does not read back completely is dropped: its record is read from its file again.
std::optional<std::pair<QString, IndexRow>> parseRow(const QString& line) {
    const QStringList f = line.split(u'\t');
    // Any other count, such as a line cut short, drops the row.
    if (f.size() != 13) return std::nullopt;
    IndexRow row;
    bool ok1 = false, ok2 = false;
    row.stamp = {f[1].toLongLong(&ok1), f[2].toLongLong(&ok2)};
    if (!ok1 || !ok2) return std::nullopt;
    if (f[3] == QStringLiteral("foreign"))
        row.problem = RecordProblem::Foreign;
    else if (f[3] == QStringLiteral("damaged"))
        row.problem = RecordProblem::Damaged;
    else if (f[3] != QStringLiteral("ok"))
        return std::nullopt;
    RecordSummary& s = row.summary;
    s.fileName = f[0];
    // Foreign and damaged rows keep only name, stamp and problem, since loadRecords counts them
    // without using a summary.
    if (row.problem == RecordProblem::None) {
        s.date = QDate::fromString(f[4], Qt::ISODate);
        if (!s.date.isValid()) return std::nullopt;
        if (!f[5].isEmpty()) s.time = QTime::fromString(f[5], QStringLiteral("HH:mm:ss"));
        s.parentText = f[6];
        s.nodeText = f[7];
        // Numbers that fail to parse read as 0 rather than dropping the row.
        s.score = f[8].toInt();
        s.seconds = f[9].toInt();
        s.questions = f[10].toInt();
        s.wrong = f[11].toInt();
        if (!f[12].isEmpty()) {
            for (const QString& part : f[12].split(u',')) {
                const qsizetype colon = part.lastIndexOf(u':');
                // No colon, or a colon at the start, means a missing fact text.
                if (colon <= 0) return std::nullopt;
                // Anything but "1" after the colon reads as a wrong answer.
                s.facts.push_back({part.left(colon), part.mid(colon + 1) == QStringLiteral("1")});
            }
        }
    }
    return std::make_pair(f[0], row);
}

// A missing index, or one with another header, gives an empty hash.
QHash<QString, IndexRow> readIndex(const ProgramFolder& folder) {
    QHash<QString, IndexRow> rows;
    const auto bytes = folder.read(kIndexFile);
    if (!bytes) return rows;
    const QList<QByteArray> lines = bytes->split('\n');
    if (lines.isEmpty() || lines.first().trimmed() != kIndexHeader) return rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Each row ends with '\n', so the last piece after splitting is empty.
        if (lines[i].isEmpty()) continue;
        // A repeated name keeps its last row.
        if (auto row = parseRow(QString::fromUtf8(lines[i]))) rows.insert(row->first, row->second);
    }
    return rows;
}

}  // namespace

RecordSet loadRecords(ProgramFolder& folder, const QDate& today) {
    RecordSet set;
    const QHash<QString, IndexRow> index = readIndex(folder);
    const QStringList names = folder.list(kHistoryFolder);
    // Differing counts catch files removed since the index was written, which the loop over the
    // folder's names cannot notice.
    bool changed = index.size() != names.size();
    // The new index is built from the folder's current names, so it drops the rows of removed
    // files.
    QByteArray fresh = kIndexHeader + '\n';
    for (const QString& name : names) {
        const QString relative = kHistoryFolder + u'/' + name;
        const Stamp stamp = stampOf(folder, relative);
        IndexRow row;
        const auto known = index.constFind(name);
        // A row is reused only for an existing file whose size and time both match.
        if (known != index.cend() && known->stamp == stamp && stamp.size >= 0) {
            row = *known;
        } else {
            changed = true;
            row.stamp = stamp;
            const auto bytes = folder.read(relative);
            if (!bytes) {
                // An unreadable file is still indexed with its stamp as damaged, so it is not
                // tried again until it changes.
                row.problem = RecordProblem::Damaged;
            } else {
                ReadRecord read = readRecord(name, *bytes, today);
                row.problem = read.problem;
                row.summary = std::move(read.summary);
            }
            ++set.readFromFiles;
        }
        // Set for rows from the index as well; for a reread foreign or damaged file, readRecord's
        // summary does not carry the name.
        row.summary.fileName = name;
        switch (row.problem) {
        case RecordProblem::None: set.records.push_back(row.summary); break;
        case RecordProblem::Foreign: ++set.foreign; break;
        case RecordProblem::Damaged: ++set.damaged; break;
        }
        // Foreign and damaged files get rows too, which spares reading them next time.
        fresh += rowText(name, row).toUtf8() + '\n';
    }
    // The index is rewritten only when a row was read from a file or the counts differ.
    if (changed) folder.writeAtomic(kIndexFile, fresh);
    return set;
}

}  // namespace tf::progress
