#pragma once

#include "core/report/export/ExportSettings.h"

#include <QString>

struct ReportDocument;

// Writes the report as a PDF on US Letter, texts and charts as vectors and
// the fonts embedded; the chosen pages only. False when it could not be written.
bool ExportToPdf(const ReportDocument& report, const QString& fileName,
    const ExportSettings& settings = {});
