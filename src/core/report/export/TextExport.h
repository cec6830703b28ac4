#pragma once

#include "core/report/export/ExportSettings.h"

#include <QString>

struct ReportDocument;

// Writes the report's texts as a plain text file: UTF-8 with a byte order
// mark and CR LF line ends, which Windows Notepad and the editors of Linux
// alike open with every letter intact, Cyrillic too. The texts come in
// reading order, one band after another with an empty line between; the
// texts of one line of the page share a line of the file, each near the
// column its place on the page gives (a character for every 6/96 inch) and
// at least two spaces after the text before it. A gap of more than a line
// between two lines of a band is kept as an empty line. The chosen pages
// only; false when it could not be written.
bool ExportToText(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings = {});
