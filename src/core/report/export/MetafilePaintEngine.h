#pragma once

#include <QBrush>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>
#include <optional>

class MetafileRecorder;
struct MetafilePen;

// Turns what QPainter draws into metafile records: paths, polygons and lines
// as polygons and polylines in device units, texts as texts in their fonts
// (size, weight, the angle of a turned text and the narrowing of a condensed
// one) with each character's advance as Qt lays it out, pictures as opaque
// bitmaps, and the clip as its bounding rectangle on the page. Brushes fill
// with their colour only; the report uses no patterns or gradients.
class MetafilePaintEngine final : public QPaintEngine
{
public:
    explicit MetafilePaintEngine(MetafileRecorder& recorder);

    bool begin(QPaintDevice* device) override;
    bool end() override;
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override;

    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawTextItem(const QPointF& origin, const QTextItem& textItem) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
        Qt::ImageConversionFlags flags) override;
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;

private:
    // Polygons in device units: closed ones filled and outlined, open ones
    // filled (as closed) and then stroked.
    void drawShapes(const QList<QPolygonF>& shapes, bool closed);
    MetafilePen devicePen() const;
    QColor brushColour() const;
    std::optional<QRect> deviceClip(const QPainter* painter) const;

    MetafileRecorder& m_recorder;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
};
