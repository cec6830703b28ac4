/*
 * Encodes each page image straight into the device handed to it with Qt's JPEG writer; a page that
 * fails to encode makes the export false.
 */
#include "core/report/export/JpegExport.h"

#include "core/report/export/PageExport.h"

#include <QImageWriter>

bool ExportToJpeg(
    const ReportDocument& report, const QString& fileName, const ExportSettings& settings)
{
    return writePagePictures(
        report, fileName, settings, [&](QIODevice& device, const QImage& page) {
            QImageWriter writer(&device, "jpeg");
            writer.setQuality(settings.jpegQuality);
            return writer.write(page);
        });
}
