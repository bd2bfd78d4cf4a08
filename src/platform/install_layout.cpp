// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/install_layout.h"

#include <QDir>
#include <QFileInfo>

namespace tf {

FolderLayout programFolderFor(const QString& executableDir, const QString& userDataDir) {
    const QDir beside(executableDir);
    if (QFileInfo::exists(beside.filePath(QStringLiteral("help.htm")))) return {beside.absolutePath(), {}};
    const QString shared = QDir::cleanPath(beside.filePath(QStringLiteral("../share/tallyfern")));
    if (QFileInfo::exists(QDir(shared).filePath(QStringLiteral("help.htm")))) return {shared, userDataDir};
    // Neither: the executable's folder all the same, which shows the built-in page document.
    return {beside.absolutePath(), {}};
}

}  // namespace tf
