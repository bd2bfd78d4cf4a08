// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tf {

ProgramFolder::ProgramFolder(QString root) : root_(std::move(root)) {}

QString ProgramFolder::absolutePath(const QString& relative) const {
    QString rel = relative;
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/')) rel.remove(0, 1);
    return QDir(root_).filePath(rel);
}

std::optional<QByteArray> ProgramFolder::read(const QString& relative) const {
    QFile f(absolutePath(relative));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

bool ProgramFolder::writeAtomic(const QString& relative, const QByteArray& data) {
    const QString path = absolutePath(relative);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QStringList ProgramFolder::list(const QString& relativeDir) const {
    QDir dir(absolutePath(relativeDir));
    if (!dir.exists()) return {};
    return dir.entryList(QDir::Files, QDir::Name);
}

bool ProgramFolder::remove(const QString& relative) { return QFile::remove(absolutePath(relative)); }

bool ProgramFolder::exists(const QString& relative) const { return QFileInfo::exists(absolutePath(relative)); }

}  // namespace tf
