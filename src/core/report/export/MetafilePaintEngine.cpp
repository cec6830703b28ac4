/*
 * Takes QPainter's drawing calls and hands them to the recorder as shapes, texts and pictures in
 * whole device units. State changes arrive through updateState, which keeps pen, brush and
 * transform for later and passes the clip on at once; each drawing call then converts what it
 * needs with the transform of that moment. Paths and polygons meet in drawShapes, and pixmaps go
 * through drawImage.
 */
#include "core/report/export/MetafilePaintEngine.h"

#include "core/report/export/MetafileRecorder.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

// Colours without transparency: a metafile has none.
QColor opaque(const QColor& colour)
{
    return QColor::fromRgb(colour.rgb());
}

QRect rounded(const QRectF& rect)
{
    // The size is rounded apart from the position, so a box 10.4 wide is 10 wide wherever it
    // stands.
    return QRect(
        qRound(rect.left()), qRound(rect.top()), qRound(rect.width()), qRound(rect.height()));
}

} // namespace

MetafilePaintEngine::MetafilePaintEngine(MetafileRecorder& recorder)
    : QPaintEngine(AllFeatures)
    , m_recorder(recorder)
{
}

bool MetafilePaintEngine::begin(QPaintDevice*)
{
    return true;
}

bool MetafilePaintEngine::end()
{
    return true;
}

void MetafilePaintEngine::updateState(const QPaintEngineState& state)
{
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen)
        m_pen = state.pen();
    if (flags & DirtyBrush)
        m_brush = state.brush();
    if (flags & DirtyTransform)
        m_transform = state.transform();
    if (flags & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled))
        m_recorder.setClip(deviceClip(state.painter()));
}

// The painter's whole clip, however it was built up, as a rectangle on the
// page: the report clips to rectangles only.
std::optional<QRect> MetafilePaintEngine::deviceClip(const QPainter* painter) const
{
    if (!painter || !painter->hasClipping())
        return std::nullopt;
    // clipBoundingRect is in the painter's logical coordinates, so it needs the full transform to
    // become a place on the page.
    return rounded(painter->combinedTransform().mapRect(painter->clipBoundingRect()));
}

MetafilePen MetafilePaintEngine::devicePen() const
{
    MetafilePen pen;
    if (m_pen.style() == Qt::NoPen || m_pen.color().alpha() == 0)
        return pen;
    pen.colour = opaque(m_pen.color());
    // The square root of the determinant is the mean scale of both directions: scaling by 15 each
    // way gives 225, hence 15, and a pen 2 wide becomes 30. A cosmetic pen keeps its width under
    // any transform.
    const double scale = m_pen.isCosmetic() ? 1 : std::sqrt(std::abs(m_transform.determinant()));
    pen.width = qRound(m_pen.widthF() * scale);
    pen.style = m_pen.style();
    pen.cap = m_pen.capStyle();
    pen.join = m_pen.joinStyle();
    return pen;
}

QColor MetafilePaintEngine::brushColour() const
{
    // An invalid colour tells the recorder not to fill.
    if (m_brush.style() == Qt::NoBrush || m_brush.color().alpha() == 0)
        return {};
    return opaque(m_brush.color());
}

void MetafilePaintEngine::drawShapes(const QList<QPolygonF>& shapes, bool closed)
{
    QList<QPolygon> polygons;
    for (const QPolygonF& shape : shapes)
        if (shape.size() > 1)
            polygons.append(shape.toPolygon());
    m_recorder.setBrush(brushColour());
    if (closed) {
        m_recorder.setPen(devicePen());
        m_recorder.drawPolygons(polygons);
        return;
    }
    // A polygon record would also outline the edge from the last point back to the first, so open
    // shapes are filled without a pen and their lines are then stroked one by one.
    m_recorder.setPen(MetafilePen {});
    m_recorder.drawPolygons(polygons);
    m_recorder.setPen(devicePen());
    for (const QPolygon& line : std::as_const(polygons))
        m_recorder.drawPolyline(line);
}

void MetafilePaintEngine::drawPath(const QPainterPath& path)
{
    // Curves are flattened to lines here, already in device units. One open subpath sends the
    // whole path the open way; its closed subpaths still get a full outline, because their last
    // point repeats the first.
    const QList<QPolygonF> shapes = path.toSubpathPolygons(m_transform);
    drawShapes(shapes, std::all_of(shapes.begin(), shapes.end(), [](const QPolygonF& one) {
        return one.isClosed();
    }));
}

void MetafilePaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode)
{
    QPolygonF shape = m_transform.map(QPolygonF(QList<QPointF>(points, points + pointCount)));
    if (mode == PolylineMode) {
        drawShapes({ shape }, false);
        return;
    }
    if (!shape.isClosed() && !shape.isEmpty())
        shape.append(shape.first());
    drawShapes({ shape }, true);
}

void MetafilePaintEngine::drawTextItem(const QPointF& origin, const QTextItem& textItem)
{
    const QString text = textItem.text();
    if (text.trimmed().isEmpty() || m_pen.style() == Qt::NoPen)
        return;
    const QFont font = textItem.font();
    const QFontMetricsF metrics(font, paintDevice());
    // The baseline's direction and the text's scale along it and across it.
    const QPointF start = m_transform.map(origin);
    // Mapping unit steps from the origin and subtracting the mapped origin removes the translation
    // and leaves only turn and scale.
    const QPointF along = m_transform.map(origin + QPointF(1, 0)) - start;
    const QPointF across = m_transform.map(origin + QPointF(0, 1)) - start;
    const double alongScale = std::hypot(along.x(), along.y());
    const double acrossScale = std::hypot(across.x(), across.y());

    // pixelSize() is -1 for a font sized in points; 10 pt on a device of 1440 dots per inch is
    // then 200 pixels.
    const double pixels = font.pixelSize() > 0
        ? font.pixelSize()
        : font.pointSizeF() * paintDevice()->logicalDpiY() / 72.0;
    MetafileFont deviceFont;
    deviceFont.family = font.family();
    deviceFont.height = qRound(pixels * acrossScale);
    // A width is set only when the two scales differ by more than 1%; otherwise it stays 0 and the
    // face keeps its own proportions.
    if (std::abs(alongScale - acrossScale) > 0.01 * acrossScale)
        deviceFont.width = qRound(metrics.averageCharWidth() * alongScale);
    // Device y grows downwards, hence the minus sign. Text running straight up gives 90 degrees
    // and 900; straight down gives -900, which the next line turns into 2700.
    const double degrees = qRadiansToDegrees(std::atan2(-along.y(), along.x()));
    deviceFont.escapement = (qRound(degrees * 10) + 3600) % 3600;
    deviceFont.bold = font.weight() >= QFont::DemiBold;
    deviceFont.italic = font.italic();
    deviceFont.cyrillic = std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });

    // Each character's advance, rounded so that the sum keeps to Qt's layout.
    QList<int> advances;
    int reached = 0;
    // Measuring ever longer beginnings of the text keeps rounding errors from adding up: ends at
    // 10.4, 20.8 and 31.2 give advances of 10, 11 and 10, in all 31, where rounding each alone
    // would give 30.
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const int end = qRound(metrics.horizontalAdvance(text.left(i)) * alongScale);
        advances.append(end - reached);
        reached = end;
    }
    m_recorder.setFont(deviceFont);
    m_recorder.drawText(start.toPoint(), text, advances, opaque(m_pen.color()));
}

// A picture drawn over white first: the page is white and a metafile's
// bitmaps have no transparency.
void MetafilePaintEngine::drawImage(
    const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags)
{
    const QImage part = image.copy(source.toAlignedRect());
    QImage flat(part.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The temporary painter ends with this statement, so the picture is complete before the
    // recorder gets it.
    QPainter(&flat).drawImage(0, 0, part);
    m_recorder.drawImage(rounded(m_transform.mapRect(target)), flat);
}

void MetafilePaintEngine::drawPixmap(
    const QRectF& target, const QPixmap& pixmap, const QRectF& source)
{
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
}
