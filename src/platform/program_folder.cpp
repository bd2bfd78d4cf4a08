// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tf {

namespace {

// Turns "\a\b.htm" or "/a/b.htm" into "a/b.htm", so QDir::filePath joins it to the root instead of
// taking it as an absolute path.
QString cleanRelative(const QString& relative) {
    QString rel = relative;
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/')) rel.remove(0, 1);
    return rel;
}

}  // namespace

ProgramFolder::ProgramFolder(QString root, QString userRoot) : root_(std::move(root)), userRoot_(std::move(userRoot)) {}

QString ProgramFolder::writablePath(const QString& relative) const {
    return QDir(userRoot_.isEmpty() ? root_ : userRoot_).filePath(cleanRelative(relative));
}

// The user's copy is looked for on disk at each call, so once writeAtomic has written a file, that
// copy is read from then on instead of the shared one.
QString ProgramFolder::absolutePath(const QString& relative) const {
    const QString shared = QDir(root_).filePath(cleanRelative(relative));
    if (userRoot_.isEmpty()) return shared;
    const QString own = writablePath(relative);
    return QFileInfo::exists(own) ? own : shared;
}

std::optional<QByteArray> ProgramFolder::read(const QString& relative) const {
    QFile f(absolutePath(relative));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

bool ProgramFolder::writeAtomic(const QString& relative, const QByteArray& data) {
    const QString path = writablePath(relative);
    // Creates the target's missing folders. QSaveFile then writes a temporary file and replaces
    // the target only on commit.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // A short write discards the temporary file, leaving any old file as it was.
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QStringList ProgramFolder::list(const QString& relativeDir) const {
    QStringList names;
    // Both roots are listed and an empty user root is skipped. A name present in both folders
    // appears once after removeDuplicates.
    for (const QString& root : {root_, userRoot_}) {
        if (root.isEmpty()) continue;
        const QDir dir(QDir(root).filePath(cleanRelative(relativeDir)));
        if (dir.exists()) names += dir.entryList(QDir::Files, QDir::Name);
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

// Only the folder the program writes holds files it may delete.
bool ProgramFolder::remove(const QString& relative) { return QFile::remove(writablePath(relative)); }

// True when either the user's copy or the shared file exists.
bool ProgramFolder::exists(const QString& relative) const { return QFileInfo::exists(absolutePath(relative)); }

}  // namespace tf
