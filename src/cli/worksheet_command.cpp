// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/worksheet_command.h"

#include "app/worksheet_command.h"
#include "cli/page_command.h"
#include "cli/page_options.h"
#include "app/headless/headless_session.h"
#include "worksheet_pdf/worksheet_pdf.h"

namespace tf::cli {

int runWorksheet(const QStringList& args, const QString& programFolder, QTextStream& out, QTextStream& err) {
    // "--pages" and "--pdf" are the worksheet's own; the rest chooses the page as `page` does.
    QStringList pageArgs;
    QString pdf;
    int pages = 1;
    // --pages and --pdf are consumed here with their values. Every other argument goes on to
    // parsePageArguments, unchanged and in order.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a != QStringLiteral("--pages") && a != QStringLiteral("--pdf")) {
            pageArgs << a;
            continue;
        }
        if (i + 1 >= args.size()) {
            err << "tallyfern-cli: " << a << " needs a value\n" << kWorksheetUsage;
            return 2;
        }
        const QString value = args[++i];
        if (a == QStringLiteral("--pdf")) {
            pdf = value;
        } else {
            bool ok = false;
            pages = value.toInt(&ok);
            // A page count that is not a number, or lies outside 1 to worksheet::kMaxPages, ends
            // the run before any session is built.
            if (!ok || pages < 1 || pages > worksheet::kMaxPages) {
                err << "tallyfern-cli: --pages must be 1 .. " << worksheet::kMaxPages << '\n' << kWorksheetUsage;
                return 2;
            }
        }
    }
    // The PDF path is checked before the page arguments are parsed, so a missing --pdf is reported
    // first.
    if (pdf.isEmpty()) {
        err << "tallyfern-cli: --pdf FILE is required\n" << kWorksheetUsage;
        return 2;
    }
    const auto parsed = parsePageArguments(pageArgs);
    if (const QString* problem = std::get_if<QString>(&parsed)) {
        err << "tallyfern-cli: " << *problem << '\n' << kWorksheetUsage;
        return 2;
    }
    const PageRequest& r = std::get<PageRequest>(parsed);
    headless::HeadlessSession session(programFolder, randomFor(r));
    Form1& form = session.form;
    // Uses the same lookup as `page`: a tab click, clicks on any banks, then the settings.
    const catalogue::TopicNode* node = locateNode(form, r, err);
    if (!node) return 2;
    // The node is only selected, not clicked, because selectedTopicWorksheet works from the tree's
    // selection.
    form.tree.select(node->key);
    const auto built = selectedTopicWorksheet(form, pages);
    if (const QString* message = std::get_if<QString>(&built)) {
        err << "tallyfern-cli: " << *message << '\n';
        // This exits with 1 rather than 2: the arguments were valid, but the topic could not make
        // a worksheet.
        return 1;
    }
    const auto& sheet = std::get<worksheet::Worksheet>(built);
    QString error;
    if (!worksheet::writeWorksheetPdf(sheet, pdf, programFolder, &error)) {
        err << "tallyfern-cli: cannot write " << pdf << ": " << error << '\n';
        return 1;
    }
    // "page" or "pages" follows the number of pages. The answer key is written as well but is not
    // counted.
    out << "wrote " << pdf << " (" << sheet.pages.size() << (sheet.pages.size() == 1 ? " page" : " pages")
        << " and the answer key)\n";
    return 0;
}

}  // namespace tf::cli
