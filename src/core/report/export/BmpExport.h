#pragma once

#include "core/report/export/ExportSettings.h"

#include <QString>

struct ReportDocument;

// Writes each chosen page of the report as a 24-bit BMP picture at the
// settings' resolution, one file per page ("p.BMP", "p_2.BMP"). False when it
// could not be written.
bool ExportToBmp(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings = {});
