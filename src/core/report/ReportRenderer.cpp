/*
 * Draws a report with QPainter on a caller's device, into a PDF or into an image of one page. The
 * constructor lays the pages out once, and later calls draw from that layout. drawPage scales
 * layout units to the device's resolution, then each item of each band on the page goes to
 * drawItem, which picks the drawing for its kind. Page numbers count from 0, except in the list
 * given to writePdf, which counts from 1.
 */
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

// A line wider than its room is drawn condensed to fit, down to half its
// width (then it runs over): a line never wraps, so names and values of
// two memos side by side stay on the same rows.
constexpr double narrowest = 0.5;

void drawLine(QPainter& painter, const QRectF& room, Qt::Alignment alignment, const QString& line)
{
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(line);
    const int flags = int(alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip;
    if (width <= room.width() || room.width() <= 0) {
        painter.drawText(room, flags, line);
        return;
    }
    const double factor = std::max(room.width() / width, narrowest);
    double anchor = room.left();
    if (alignment & Qt::AlignRight)
        anchor = room.right();
    else if (alignment & Qt::AlignHCenter)
        anchor = room.center().x();
    painter.save();
    // Scaling about the anchor leaves the aligned edge, or the middle, where it was; a plain scale
    // would also shift the text towards the origin.
    painter.translate(anchor, 0);
    painter.scale(factor, 1);
    painter.translate(-anchor, 0);
    // The scale shrinks the rectangle too, so it is widened first: 60 / 0.6 gives 100, which
    // covers 60 again once drawn.
    const double wide = room.width() / factor;
    QRectF condensed(room.left(), room.top(), wide, room.height());
    if (alignment & Qt::AlignRight)
        condensed.moveRight(room.right());
    else if (alignment & Qt::AlignHCenter)
        condensed.moveCenter(room.center());
    painter.drawText(condensed, flags, line);
    painter.restore();
}

// A label: auto-sized ones as wide as their text, keeping the edge they are
// aligned to; a label with room for two lines or more wraps its words, any
// other keeps to one line.
void drawLabel(QPainter& painter, const ReportItem& item)
{
    const QString text = item.text();
    if (text.trimmed().isEmpty())
        return;
    const QFontMetricsF metrics(painter.font());
    QRectF box = item.geometry;
    if (box.height() <= 0)
        box.setHeight(metrics.height());
    if (item.autoSize || box.width() <= 0) {
        const double width = metrics.horizontalAdvance(text);
        // The right edge stays and the left one moves: a right edge at 200 and a text 50 wide put
        // the left edge at 150.
        if (item.alignment & Qt::AlignRight)
            box.setLeft(box.right() - width);
        else
            box.setWidth(width);
    }
    if (!item.autoSize && box.height() >= 2 * metrics.height())
        painter.drawText(box,
            int(item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap, text);
    else
        drawLine(painter, box, item.alignment, text);
}

// A memo's lines one under the other.
void drawMemo(QPainter& painter, const ReportItem& item)
{
    const double lineHeight = QFontMetricsF(painter.font()).height();
    double top = item.geometry.top();
    for (const QString& line : item.lines) {
        if (!line.trimmed().isEmpty())
            drawLine(painter, QRectF(item.geometry.left(), top, item.geometry.width(), lineHeight),
                item.alignment, line);
        // A blank line draws nothing but still takes its row, which keeps the rows of neighbouring
        // memos level.
        top += lineHeight;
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
    // The pen is one layout unit wide, so the frame grows with the device's resolution like the
    // rest of the page.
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
    // At 600 dpi the factor is 6.25, which turns the page width of 816 units into 5100 dots.
    const double scale = device->logicalDpiX() / ReportUnits::perInch;
    painter.scale(scale, device->logicalDpiY() / ReportUnits::perInch);
    drawPageInLayoutUnits(painter, page);
    painter.restore();
}

void ReportRenderer::drawPageInLayoutUnits(QPainter& painter, int page) const
{
    // A page number out of range draws nothing and is not reported.
    if (page < 0 || page >= m_pages.size())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const ReportPage::Placed& placed : m_pages.at(page).bands) {
        // The layout measures from the printable area, so the margin is added here: a band at 300
        // starts 348 units below the paper's edge.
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
    // Saved per item, so the shift to the band, the font and the pen do not carry over to the next
    // item.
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

bool ReportRenderer::writePdf(QIODevice& device, const QList<int>& pages) const
{
    QPdfWriter writer(&device);
    writer.setTitle(m_report.title);
    writer.setCreator(m_report.title);
    writer.setResolution(600);
    // The writer gets no margins because the drawing adds its own half inch; margins here would
    // come on top of it.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int page : pages) {
        // The first page exists as soon as the painter has begun, so a page break is asked for
        // only ahead of numbers that differ from the first.
        if (page != pages.first() && !writer.newPage())
            return false;
        drawPage(painter, page - 1);
    }
    return painter.end();
}

QImage ReportRenderer::pageImage(int page, double dotsPerInch) const
{
    const double scale = dotsPerInch / ReportUnits::perInch;
    // At 150 dpi the image measures 1275 by 1650 pixels.
    QImage image(QSizeF(ReportUnits::pageWidth * scale, ReportUnits::pageHeight * scale).toSize(),
        QImage::Format_RGB32);
    // Must be set before drawing, since drawPage takes its scale from the image's resolution; 150
    // dpi becomes 5906 dots per metre.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    // A new QImage holds undefined pixels, so the paper has to be filled in before the items are
    // drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPage(painter, page);
    return image;
}
