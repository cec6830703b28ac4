/*
 * Hands writePageMetafiles a factory that makes a new WmfRecorder for the page size and resolution
 * it is called with.
 */
#include "core/report/export/WmfExport.h"

#include "core/report/export/PageExport.h"
#include "core/report/export/WmfRecorder.h"

bool ExportToWmf(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings)
{
    return writePageMetafiles(report, fileName, settings,
        [](QSize page, int dotsPerInch) -> std::unique_ptr<MetafileRecorder> {
            return std::make_unique<WmfRecorder>(page, dotsPerInch);
        });
}
