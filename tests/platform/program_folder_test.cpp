// SPDX-License-Identifier: GPL-3.0-or-later
// The installed layout: shared content below, the user's own folder over it for what is written.
#include "platform/install_layout.h"
#include "platform/program_folder.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tf {
namespace {

void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(ProgramFolder, TheUsersFolderLiesOverTheSharedOne) {
    QTemporaryDir shared, user;
    put(shared.filePath(QStringLiteral("kvologin.ini")), "shipped");
    put(shared.filePath(QStringLiteral("history/old.htm")), "an old record");
    ProgramFolder folder(shared.path(), user.path());

    EXPECT_EQ(folder.read(QStringLiteral("kvologin.ini")), QByteArray("shipped"));
    ASSERT_TRUE(folder.writeAtomic(QStringLiteral("kvologin.ini"), "changed"));
    EXPECT_EQ(folder.read(QStringLiteral("kvologin.ini")), QByteArray("changed"));
    QFile sharedFile(shared.filePath(QStringLiteral("kvologin.ini")));
    ASSERT_TRUE(sharedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(sharedFile.readAll(), QByteArray("shipped"));  // the shared folder is never written

    ASSERT_TRUE(folder.writeAtomic(QStringLiteral("history/new.htm"), "a new record"));
    EXPECT_EQ(folder.list(QStringLiteral("history")), (QStringList{"new.htm", "old.htm"}));
    EXPECT_EQ(folder.absolutePath(QStringLiteral("history/new.htm")), user.filePath(QStringLiteral("history/new.htm")));
    EXPECT_EQ(folder.absolutePath(QStringLiteral("history/old.htm")), shared.filePath(QStringLiteral("history/old.htm")));
    EXPECT_TRUE(folder.remove(QStringLiteral("history/new.htm")));
    EXPECT_FALSE(folder.exists(QStringLiteral("history/new.htm")));
}

TEST(InstallLayout, BesideTheProgramOrInTheSharedFolder) {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    // Nothing anywhere: the executable's folder.
    EXPECT_EQ(programFolderFor(bin, QStringLiteral("/u")).root, QDir(bin).absolutePath());
    // Installed: the shared folder with the user's folder over it.
    put(prefix.filePath(QStringLiteral("share/tallyfern/help.htm")), "<html>");
    const FolderLayout installed = programFolderFor(bin, QStringLiteral("/u"));
    EXPECT_EQ(installed.root, QDir::cleanPath(prefix.filePath(QStringLiteral("share/tallyfern"))));
    EXPECT_EQ(installed.userRoot, QStringLiteral("/u"));
    // A build or copied folder with its own help.htm stays self-contained.
    put(prefix.filePath(QStringLiteral("bin/help.htm")), "<html>");
    const FolderLayout portable = programFolderFor(bin, QStringLiteral("/u"));
    EXPECT_EQ(portable.root, QDir(bin).absolutePath());
    EXPECT_TRUE(portable.userRoot.isEmpty());
}

}  // namespace
}  // namespace tf
