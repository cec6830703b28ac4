#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

// What a Windows metafile (EMF or WMF) can say, in its own terms: pens,
// brushes and fonts are objects created once and selected before drawing;
// clipping is a rectangle intersected into a saved drawing state; shapes,
// texts and pictures are records in device units of the recorder's page.
// MetafileRecorder keeps that bookkeeping; a subclass turns each step into
// the records of its format.

// A pen in device units; width 0 is the thinnest line the reader draws.
struct MetafilePen
{
    QColor colour; // invalid: no line
    int width = 0;
    Qt::PenStyle style = Qt::SolidLine;
    Qt::PenCapStyle cap = Qt::SquareCap;
    Qt::PenJoinStyle join = Qt::BevelJoin;

    bool operator==(const MetafilePen&) const = default;
};

// A font in device units: height is the em height, width the average
// character width (0: the face's own), escapement the angle of the baseline
// in tenths of a degree counter-clockwise.
struct MetafileFont
{
    QString family;
    int height = 0;
    int width = 0;
    int escapement = 0;
    bool bold = false;
    bool italic = false;
    // Cyrillic texts need the Russian character set (and, in a WMF, the
    // Windows-1251 code page); others are written as ANSI (Windows-1252).
    bool cyrillic = false;

    bool operator==(const MetafileFont&) const = default;
};

class MetafileRecorder
{
public:
    // A page of the given size in device units at the given resolution.
    MetafileRecorder(QSize page, int dotsPerInch);
    virtual ~MetafileRecorder();

    QSize page() const { return m_page; }
    int dotsPerInch() const { return m_dotsPerInch; }

    // The state the next drawing uses.
    void setPen(const MetafilePen& pen) { m_pen = pen; }
    void setBrush(const QColor& colour) { m_brush = colour; } // invalid: no fill
    void setFont(const MetafileFont& font) { m_font = font; }
    void setClip(const std::optional<QRect>& clip) { m_clip = clip; }

    // Closed shapes, filled with the brush and outlined with the pen.
    void drawPolygons(const QList<QPolygon>& polygons);
    void drawPolyline(const QPolygon& points);
    // A line of text from its baseline's start in the given colour; each
    // character advances the next by its entry of `advances`.
    void drawText(
        QPoint origin, const QString& text, const QList<int>& advances, const QColor& colour);
    // An opaque picture stretched over the target.
    void drawImage(const QRect& target, const QImage& image);

    // The whole file; empty when a record could not be made.
    QByteArray finish();

protected:
    // The records of the format. Objects are numbered from 0 in the order
    // they are created and live to the end of the file.
    virtual void createPen(int object, const MetafilePen& pen) = 0;
    virtual void createBrush(int object, const QColor& colour) = 0;
    virtual void createFont(int object, const MetafileFont& font) = 0;
    virtual void selectObject(int object) = 0;
    virtual void saveState() = 0;
    virtual void restoreState() = 0;
    virtual void intersectClip(const QRect& clip) = 0;
    virtual void setTextColour(const QColor& colour) = 0;
    virtual void polyPolygon(const QList<QPolygon>& polygons) = 0;
    virtual void polyline(const QPolygon& points) = 0;
    virtual void textOut(
        QPoint origin, const QString& text, const QList<int>& advances, const MetafileFont& font)
        = 0;
    virtual void stretchImage(const QRect& target, const QImage& image) = 0;
    // The records so far with the header before them and the end after;
    // empty when a record could not be made.
    virtual QByteArray file(int objectCount) = 0;

private:
    using Object = std::variant<MetafilePen, QColor, MetafileFont>;

    void applyClip();
    void select(const Object& object);

    QSize m_page;
    int m_dotsPerInch;
    MetafilePen m_pen;
    QColor m_brush;
    MetafileFont m_font;
    std::optional<QRect> m_clip;
    std::optional<QRect> m_recordedClip;
    std::vector<Object> m_objects;
    // The selected object of each kind (index of Object's alternative);
    // -1 when the reader's choice is not known.
    int m_selected[std::variant_size_v<Object>];
    std::optional<QColor> m_textColour;
};
