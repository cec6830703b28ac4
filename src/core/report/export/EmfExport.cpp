/*
 * Passes writePageMetafiles a factory that makes an EmfRecorder for a given page size and
 * resolution, so drawing becomes EMF records.
 */
#include "core/report/export/EmfExport.h"

#include "core/report/export/EmfRecorder.h"
#include "core/report/export/PageExport.h"

bool ExportToEmf(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings)
{
    return writePageMetafiles(report, fileName, settings,
        [](QSize page, int dotsPerInch) -> std::unique_ptr<MetafileRecorder> {
            return std::make_unique<EmfRecorder>(page, dotsPerInch);
        });
}
