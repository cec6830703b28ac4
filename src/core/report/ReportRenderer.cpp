#include "core/report/ReportRenderer.h"

#include "core/report/ReportChartPainter.h"
#include "core/report/ReportFonts.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The rectangle a label's text takes: as designed, or as wide as the text
// for an auto-sized label, which keeps the edge it is aligned to.
QRectF labelBox(const ReportItem& item, const QFontMetricsF& metrics)
{
    QRectF box = item.geometry;
    if (box.height() <= 0)
        box.setHeight(metrics.height());
    if (item.autoSize || box.width() <= 0) {
        const double width = metrics.horizontalAdvance(item.text());
        if (item.alignment & Qt::AlignRight)
            box.setLeft(box.right() - width);
        else
            box.setWidth(width);
    }
    return box;
}

void drawLabel(QPainter& painter, const ReportItem& item)
{
    const QString text = item.text();
    if (text.trimmed().isEmpty())
        return;
    const QFontMetricsF metrics(painter.font());
    const QRectF box = labelBox(item, metrics);
    const int flags = int(item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop
        | (item.autoSize ? 0 : int(Qt::TextWordWrap));
    painter.drawText(box, flags, text);
}

// A memo's lines one under the other, each wrapped at the memo's width.
void drawMemo(QPainter& painter, const ReportItem& item)
{
    const QFontMetricsF metrics(painter.font());
    const int flags
        = int(item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap;
    double top = item.geometry.top();
    for (const QString& line : item.lines) {
        const QRectF room(item.geometry.left(), top, item.geometry.width(), 1e6);
        const QRectF used = line.trimmed().isEmpty()
            ? QRectF(room.topLeft(), QSizeF(room.width(), metrics.height()))
            : painter.boundingRect(room, flags, line);
        if (!line.trimmed().isEmpty())
            painter.drawText(room, flags, line);
        top += std::max(used.height(), metrics.height());
    }
}

void drawImage(QPainter& painter, const ReportItem& item)
{
    if (item.image.isNull() || item.geometry.width() <= 0)
        return;
    painter.drawImage(item.geometry, item.image);
}

void drawShape(QPainter& painter, const ReportItem& item)
{
    if (item.geometry.width() <= 0 || item.geometry.height() <= 0)
        return;
    painter.setPen(QPen(item.color, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(item.geometry);
}

} // namespace

ReportRenderer::ReportRenderer(const ReportDocument& report)
    : m_report(report)
    , m_pages(layoutPages(report))
{
}

void ReportRenderer::drawPage(QPainter& painter, int page) const
{
    const QPaintDevice* device = painter.device();
    painter.save();
    const double scale = device->logicalDpiX() / ReportUnits::perInch;
    painter.scale(scale, device->logicalDpiY() / ReportUnits::perInch);
    drawPageInLayoutUnits(painter, page);
    painter.restore();
}

void ReportRenderer::drawPageInLayoutUnits(QPainter& painter, int page) const
{
    if (page < 0 || page >= m_pages.size())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const ReportPage::Placed& placed : m_pages.at(page).bands) {
        const QPointF origin(ReportUnits::margin, ReportUnits::margin + placed.top);
        for (const ReportItem& item : m_report.bands.at(placed.band).items)
            drawItem(painter, item, origin);
    }
    painter.restore();
}

void ReportRenderer::drawItem(QPainter& painter, const ReportItem& item, QPointF bandOrigin) const
{
    if (!item.enabled)
        return;
    painter.save();
    painter.translate(bandOrigin);
    painter.setFont(ReportFonts::font(item.font, painter));
    painter.setPen(item.color);
    switch (item.kind) {
    case ReportItem::Kind::Label:
        drawLabel(painter, item);
        break;
    case ReportItem::Kind::Memo:
        drawMemo(painter, item);
        break;
    case ReportItem::Kind::Image:
        drawImage(painter, item);
        break;
    case ReportItem::Kind::Shape:
        drawShape(painter, item);
        break;
    case ReportItem::Kind::Chart:
        if (item.hasChart)
            ReportChartPainter::draw(painter, item.geometry, item.chart);
        break;
    }
    painter.restore();
}

bool ReportRenderer::writePdf(QIODevice& device) const
{
    QPdfWriter writer(&device);
    writer.setTitle(m_report.title);
    writer.setCreator(m_report.title);
    writer.setResolution(600);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0 && !writer.newPage())
            return false;
        drawPage(painter, page);
    }
    return painter.end();
}

QImage ReportRenderer::pageImage(int page, double dotsPerInch) const
{
    const double scale = dotsPerInch / ReportUnits::perInch;
    QImage image(QSizeF(ReportUnits::pageWidth * scale, ReportUnits::pageHeight * scale).toSize(),
        QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPage(painter, page);
    return image;
}
