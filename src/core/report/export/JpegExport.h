#pragma once

#include "core/report/export/ExportSettings.h"

#include <QString>

struct ReportDocument;

// Writes each chosen page of the report as a JPEG picture at the settings'
// resolution and quality, one file per page ("p.jpg", "p_2.jpg"). False when
// it could not be written.
bool ExportToJpeg(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings = {});
