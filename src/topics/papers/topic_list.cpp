// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/papers/topic_list.h"

#include "platform/program_folder.h"
#include "topics/teaching/grade_file.h"

#include <QStringList>

namespace tf::topics {

std::optional<QString> listTitle(const QString& line) {
    const qsizetype open = line.indexOf(u'>');
    if (open < 0) return std::nullopt;
    const qsizetype close = line.indexOf(u'<');
    // The first "<" must come after the first ">": "<br>…" has no title in front of its tag.
    if (close < open) return std::nullopt;
    const QString title = line.mid(open + 1, close - open - 1);
    if (title.isEmpty()) return std::nullopt;
    return title;
}

std::vector<ListItem> listItems(const QString& text, int maxLines) {
    std::vector<ListItem> topicListLines;
    const QStringList lines = text.split(u'\n');
    for (qsizetype k = 0; k < lines.size() && k < maxLines; ++k) {
        QString line = lines[k];
        if (line.endsWith(u'\r')) line.chop(1);
        if (const auto title = listTitle(line)) topicListLines.push_back({static_cast<int>(k), *title});
    }
    return topicListLines;
}

std::vector<ListItem> readListFile(const ProgramFolder* folder, const QString& relative, int maxLines) {
    if (!folder) return {};
    const std::optional<QByteArray> bytes = folder->read(relative);
    if (!bytes) return {};
    // GBK as the program writes it; a list saved as UTF-8 by a modern editor reads as well.
    return listItems(decodeHandEditedText(*bytes), maxLines);
}

}  // namespace tf::topics
