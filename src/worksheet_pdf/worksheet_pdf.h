// SPDX-License-Identifier: GPL-3.0-or-later
// Lays a worksheet out on A4 pages, for a printer or a PDF file. Needs Qt Gui (fonts, text
// layout): the window and the command-line worksheet use it; the core does not.
#pragma once

#include "worksheet/worksheet.h"

class QPagedPaintDevice;

namespace tf::worksheet {

// Prints the worksheet on the device, which is set to A4. `programFolder` resolves the pictures
// a page may show (relative addresses such as "zimu/...").
void printWorksheet(const Worksheet& sheet, QPagedPaintDevice& device, const QString& programFolder);

// Writes the worksheet as a PDF file. False, with a reason in `error`, when the file cannot be
// written.
bool writeWorksheetPdf(const Worksheet& sheet, const QString& path, const QString& programFolder, QString* error);

}  // namespace tf::worksheet
