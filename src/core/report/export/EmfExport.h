#pragma once

#include "core/report/export/ExportSettings.h"

#include <QString>

struct ReportDocument;

// Writes each chosen page of the report as an Enhanced Metafile of a US
// Letter sheet, texts as Unicode texts, one file per page ("p.emf",
// "p_2.emf"). False when it could not be written.
bool ExportToEmf(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings = {});
