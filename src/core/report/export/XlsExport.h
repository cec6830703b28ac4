#pragma once

#include "core/report/export/ExportSettings.h"

#include <QString>

struct ReportDocument;

// The report rearranged for a spreadsheet, before it is exported as one: the
// "Ampelon®" footers emptied, the values of the cost and savings blocks and
// of the system data moved to shared left edges, so that they meet in
// columns, and the duty cycle's headings aligned left.
void arrangeForSpreadsheet(ReportDocument& report);

// Writes the report as an Excel 97-2003 workbook of one sheet, named after
// the report's title ("Report" without one): every text in the cell of its
// place on the page. The columns are the distinct left edges of the texts'
// items (edges a few units apart share one), the rows the lines of the
// pages, one after another, with an empty row between bands. A text that is
// one figure (readFigure) is a number shown as the report shows it; texts
// that meet in one cell are joined by a space. The chosen pages only; false
// when it could not be written.
bool ExportToXls(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings = {});
