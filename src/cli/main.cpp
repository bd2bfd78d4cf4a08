// SPDX-License-Identifier: GPL-3.0-or-later
// tallyfern-cli: the program's pages without a window.
#include "cli/page_command.h"
#include "cli/page_options.h"
#include "cli/solve24_command.h"
#include "cli/tree_command.h"
#include "cli/worksheet_command.h"
#include "platform/install_layout.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    // Only the worksheet lays out text and fonts (Qt Gui); it needs no screen.
    const bool worksheet = argc > 1 && std::strcmp(argv[1], "worksheet") == 0;
    if (worksheet && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        worksheet ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // The program folder: the executable's folder (where the build puts the content), or the
    // installed shared content folder.
    const QString folder = tf::programFolderFor(QCoreApplication::applicationDirPath(), QString()).root;
    if (!args.isEmpty() && args.first() == QStringLiteral("solve24")) return tf::cli::runSolve24(args.mid(1), out, err);
    if (args.size() == 2 && args.first() == QStringLiteral("tree")) return tf::cli::runTree(args[1], folder, out, err);
    if (worksheet) return tf::cli::runWorksheet(args.mid(1), folder, out, err);
    if (!args.isEmpty() && args.first() == QStringLiteral("census") && args.size() <= 2)
        return tf::cli::runCensus(args.value(1), folder, out, err);
    if (args.isEmpty() || args.first() != QStringLiteral("page")) {
        err << tf::cli::kPageUsage << tf::cli::kTreeUsage << tf::cli::kCensusUsage << tf::cli::kSolve24Usage
            << tf::cli::kWorksheetUsage;
        return 2;
    }
    const auto parsed = tf::cli::parsePageArguments(args.mid(1));
    if (const QString* problem = std::get_if<QString>(&parsed)) {
        err << "tallyfern-cli: " << *problem << '\n' << tf::cli::kPageUsage;
        return 2;
    }
    return tf::cli::runPage(std::get<tf::cli::PageRequest>(parsed), folder, out, err);
}
