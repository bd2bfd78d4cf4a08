// SPDX-License-Identifier: GPL-3.0-or-later
// Files beside the program: page document, password file, content, practice records.
// Paths are relative to the folder and use "/" (a "\" from page text is accepted too).
//
// An installed program keeps its content in a shared folder it cannot write, and what it writes
// (practice records, the password file) in a folder of the user's: that folder lies over the
// shared one. A file is read from the user's folder first, written there always, and a listing
// holds the names of both.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tf {

class ProgramFolder {
public:
    explicit ProgramFolder(QString root, QString userRoot = {});
    virtual ~ProgramFolder() = default;

    const QString& root() const { return root_; }
    const QString& userRoot() const { return userRoot_; }
    // Where the file is read from: the user's copy when there is one.
    QString absolutePath(const QString& relative) const;

    virtual std::optional<QByteArray> read(const QString& relative) const;
    // Written to a temporary file and renamed into place, so a crash or a full disk never leaves
    // half a file behind. Creates missing folders. False on failure.
    virtual bool writeAtomic(const QString& relative, const QByteArray& data);
    // File names (not folders) of a folder, sorted by name; empty when it is missing.
    virtual QStringList list(const QString& relativeDir) const;
    virtual bool remove(const QString& relative);
    virtual bool exists(const QString& relative) const;

private:
    QString writablePath(const QString& relative) const;
    QString root_;
    QString userRoot_;  // empty: the program folder itself is written
};

}  // namespace tf
