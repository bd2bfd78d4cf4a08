// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/teaching/grade_file.h"

#include "platform/gbk.h"
#include "platform/program_folder.h"


namespace tf::topics {

// Grade 3 gives "3.txt".
QString gradeFileName(int grade) { return QString::number(grade) + QStringLiteral(".txt"); }

QString decodeHandEditedText(const QByteArray& bytes) { return gbk::decodeUtf8OrGbk(bytes); }

std::vector<GradeUnit> gradeUnits(const QString& text) {
    std::vector<GradeUnit> units;
    const QStringList lines = text.split(u'\n');
    // At most kMaxGradeLines lines are read. A unit's number is its 1-based line position, and
    // empty lines are skipped but still counted, so later units keep their line numbers.
    for (qsizetype k = 0; k < lines.size() && k < kMaxGradeLines; ++k) {
        QString line = lines[k];
        // Chopping the CR lets CR LF files split the same way as LF ones.
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty()) continue;
        units.push_back({static_cast<int>(k) + 1, line});
    }
    return units;
}

std::vector<GradeUnit> readGradeUnits(const ProgramFolder& folder, int grade) {
    const std::optional<QByteArray> bytes = folder.read(gradeFileName(grade));
    // A file that cannot be read gives an empty list.
    if (!bytes) return {};
    return gradeUnits(decodeHandEditedText(*bytes));
}

}  // namespace tf::topics
