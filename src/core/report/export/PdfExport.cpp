/*
 * Writes all chosen pages into a single PDF through the renderer; when no page is chosen it
 * returns false without starting a file.
 */
#include "core/report/export/PdfExport.h"

#include "core/report/ReportRenderer.h"
#include "core/report/export/ExportFile.h"

bool ExportToPdf(const ReportDocument& report, const QString& fileName, const ExportSettings& settings)
{
    const ReportRenderer renderer(report);
    const QList<int> pages = settings.pages(renderer.pageCount());
    return !pages.isEmpty()
        && writeFileSafely(fileName, [&](QIODevice& device) { return renderer.writePdf(device, pages); });
}
