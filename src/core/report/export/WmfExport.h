#pragma once

#include "core/report/export/ExportSettings.h"

#include <QString>

struct ReportDocument;

// Writes each chosen page of the report as a placeable Windows Metafile of a
// US Letter sheet, texts as texts in the Windows code page of their script, one
// file per page ("p.wmf", "p_2.wmf"). False when it could not be written.
bool ExportToWmf(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings = {});
