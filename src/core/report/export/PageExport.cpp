/*
 * Runs the exports that make one file per page. writeReportPages lays out the report, picks the
 * pages and hands each to a callback with the file's device; the picture and metafile variants
 * build on it and differ only in what they do with a page. Callers number pages from 1, the
 * renderer from 0, hence the page - 1 in both.
 */
#include "core/report/export/PageExport.h"

#include "core/report/ReportRenderer.h"
#include "core/report/export/ExportFile.h"
#include "core/report/export/MetafileDevice.h"
#include "core/report/export/MetafileRecorder.h"

#include <QIODevice>
#include <QImage>
#include <QPainter>

namespace {

// Twips: fine enough for any line of the page, small enough for the 16-bit
// coordinates of a WMF.
constexpr int metafileDotsPerInch = 1440;

} // namespace

bool writeReportPages(const ReportDocument& report, const QString& fileName,
    const ExportSettings& settings,
    const std::function<bool(QIODevice&, const ReportRenderer&, int page)>& writePage)
{
    const ReportRenderer renderer(report);
    const QList<int> pages = settings.pages(renderer.pageCount());
    // With no page chosen this is false before any file is touched.
    return !pages.isEmpty() && writePagesSafely(fileName, pages, [&](QIODevice& device, int page) {
        return writePage(device, renderer, page);
    });
}

bool writePagePictures(const ReportDocument& report, const QString& fileName,
    const ExportSettings& settings,
    const std::function<bool(QIODevice&, const QImage&)>& writePicture)
{
    return writeReportPages(report, fileName, settings,
        [&](QIODevice& device, const ReportRenderer& renderer, int page) {
            return writePicture(device, renderer.pageImage(page - 1, settings.dotsPerInch));
        });
}

bool writePageMetafiles(const ReportDocument& report, const QString& fileName,
    const ExportSettings& settings,
    const std::function<std::unique_ptr<MetafileRecorder>(QSize page, int dotsPerInch)>&
        newRecorder)
{
    // 1440 / 96 makes 15 twips a layout unit, so a Letter sheet is 12240 by 15840, well within the
    // 32767 of a signed 16-bit coordinate.
    const double scale = metafileDotsPerInch / ReportUnits::perInch;
    const QSize sheet(
        qRound(ReportUnits::pageWidth * scale), qRound(ReportUnits::pageHeight * scale));
    return writeReportPages(report, fileName, settings,
        [&](QIODevice& device, const ReportRenderer& renderer, int page) {
            // Each page gets its own recorder, so object numbers and state start afresh in each
            // file. The painter is declared last and so goes before the device and recorder it
            // uses.
            const std::unique_ptr<MetafileRecorder> recorder
                = newRecorder(sheet, metafileDotsPerInch);
            MetafileDevice metafile(*recorder);
            QPainter painter;
            if (!painter.begin(&metafile))
                return false;
            renderer.drawPage(painter, page - 1);
            painter.end();
            const QByteArray file = recorder->finish();
            // An empty result means a record could not be made; a short write fails the page as
            // well.
            return !file.isEmpty() && device.write(file) == file.size();
        });
}
