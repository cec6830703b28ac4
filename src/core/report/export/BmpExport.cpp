/*
 * Passes writePagePictures a callback that encodes one page image with Qt's BMP writer and returns
 * whether that succeeded.
 */
#include "core/report/export/BmpExport.h"

#include "core/report/export/PageExport.h"

#include <QImageWriter>

bool ExportToBmp(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings)
{
    return writePagePictures(report, fileName, settings, [](QIODevice& device, const QImage& page) {
        return QImageWriter(&device, "bmp").write(page);
    });
}
