/*
 * Sets up the printer, opens one QPainter on it as the job, draws, and closes it. Both functions
 * set name and page layout before the painter begins, because that is when the job starts.
 */
#include "gui/services/ReportPrinting.h"

#include "core/report/ReportChartPainter.h"
#include "core/report/ReportRenderer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {

bool jobSucceeded(const QPrinter& printer)
{
    const QPrinter::PrinterState state = printer.printerState();
    // Any state but these two counts as success, including a job still active.
    return state != QPrinter::Error && state != QPrinter::Aborted;
}

} // namespace

bool ReportPrinting::printReport(QPrinter& printer, const ReportDocument& report)
{
    const ReportRenderer renderer(report);
    printer.setDocName(report.title);
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = 0; page < renderer.pageCount(); ++page) {
        // Beginning the painter already opened the first page, so a new one is asked for only from
        // the second on.
        if (page > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        renderer.drawPage(painter, page);
    }
    // The painter is ended first, as that finishes the job whose state is then read.
    return painter.end() && jobSucceeded(printer);
}

bool ReportPrinting::printChart(QPrinter& printer, const ChartData& chart)
{
    printer.setDocName(chart.title);
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The chart is drawn in layout units of 1/96 inch, as in the report.
    const double scaleX = printer.logicalDpiX() / ReportUnits::perInch;
    const double scaleY = printer.logicalDpiY() / ReportUnits::perInch;
    painter.scale(scaleX, scaleY);
    // At 600 dpi the scale is 600 / 96 = 6.25, so a width of 4800 pixels becomes 768 units, or 8
    // inches.
    const QRectF area(0, 0, printer.width() / scaleX, printer.height() / scaleY);
    ReportChartPainter::draw(painter, area, chart, 11);
    return painter.end() && jobSucceeded(printer);
}
