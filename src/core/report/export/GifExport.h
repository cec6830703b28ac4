#pragma once

#include "core/report/export/ExportSettings.h"

#include <QString>

struct ReportDocument;

// Writes each chosen page of the report as a GIF picture at the settings'
// resolution (150 dpi by default), in the 256 colours the page uses most,
// one file per page ("p.GIF", "p_2.GIF"). False when it could not be written.
bool ExportToGif(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings = {});
