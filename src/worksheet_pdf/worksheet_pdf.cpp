// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_pdf/worksheet_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace tf::worksheet {

void printWorksheet(const Worksheet& sheet, QPagedPaintDevice& device, const QString& programFolder) {
    device.setPageSize(QPageSize(QPageSize::A4));
    // Sets A4 with 18 mm margins on every side before the document is laid out, so the text is
    // laid out for that page size.
    device.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    QTextDocument doc;
    // The trailing "/" makes the folder the base itself; without it, relative picture addresses
    // would resolve against the folder's parent.
    doc.setBaseUrl(QUrl::fromLocalFile(QDir(programFolder).absolutePath() + u'/'));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSize(13);
    doc.setDefaultFont(font);
    doc.setHtml(worksheetHtml(sheet));
    // The document is split into device pages here; the page-break-before styles in the HTML start
    // the new sheets.
    doc.print(&device);
}

bool writeWorksheetPdf(const Worksheet& sheet, const QString& path, const QString& programFolder, QString* error) {
    // QPdfWriter reports nothing when it cannot open its file: try the file first.
    {
        // Opening for writing creates or empties the file, and the probe is closed at the end of
        // this scope before the writer opens the same path.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            if (error) *error = probe.errorString();
            return false;
        }
    }
    {
        // The writer lives in its own scope, so its destructor has finished the file before its
        // size is read.
        QPdfWriter writer(path);
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("Tallyfern"));
        writer.setResolution(300);
        printWorksheet(sheet, writer, programFolder);
    }
    // A file that is still empty means nothing was written, even though the writer raised no
    // error.
    if (QFileInfo(path).size() == 0) {
        if (error) *error = QStringLiteral("empty PDF");
        return false;
    }
    return true;
}

}  // namespace tf::worksheet
