#pragma once

#include "core/report/export/ExportSettings.h"

#include <QString>

struct ReportDocument;

// Writes the report as an RTF document for word processors: US Letter pages
// with margins of half an inch, every line of text in a frame at its place
// in its face, size and colour, the charts and pictures as PNG pictures at
// their places (drawn at the settings' resolution), the frame lines as
// drawing shapes. The chosen pages only; false when it could not be written.
bool ExportToRtf(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings = {});
