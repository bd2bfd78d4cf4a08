// SPDX-License-Identifier: GPL-3.0-or-later
// The census of every built tab against its golden table (census.tsv, written by
// `tallyfern-cli census`). A change here is a change of what some node runs, marks or opens:
// look at the difference before writing the table anew.
#include "dispatch/census.h"
#include "platform/program_folder.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QFile>

namespace tf::dispatch {
namespace {

QString golden() {
    QFile f(QStringLiteral(TALLYFERN_TESTS_DIR "/dispatch/census.tsv"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(Census, EveryNodeOfEveryBuiltTabAsTheGoldenTableHasIt) {
    // The build's program folder, as `tallyfern-cli census` reads it: some trees list its files.
    const ProgramFolder folder(QStringLiteral(TALLYFERN_PROGRAM_DIR));
    QString now;
    for (const catalogue::TabInfo& info : catalogue::kTabs) {
        const QString table = census(tables(), info.id, &folder);
        if (!table.isEmpty()) now += QStringLiteral("# ") + QString::fromUtf16(info.caption) + u'\n' + table;
    }
    const QStringList want = golden().split(u'\n');
    const QStringList have = now.split(u'\n');
    ASSERT_FALSE(want.size() < 2) << "census.tsv is missing";
    // Line by line, so a failure names the node.
    for (qsizetype i = 0; i < std::max(want.size(), have.size()); ++i)
        ASSERT_EQ(have.value(i), want.value(i)) << "line " << i + 1;
}

}  // namespace
}  // namespace tf::dispatch
