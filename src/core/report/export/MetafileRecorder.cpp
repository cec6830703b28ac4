/*
 * Turns drawing calls into the smallest run of records that keeps the reader's state right,
 * leaving the records themselves to the subclass. Setters only store the wanted state; each
 * drawing call first brings the clip, then the objects it needs, up to date. finish() comes last
 * and closes any saved state.
 */
#include "core/report/export/MetafileRecorder.h"

#include <algorithm>

MetafileRecorder::MetafileRecorder(QSize page, int dotsPerInch)
    : m_page(page)
    , m_dotsPerInch(dotsPerInch)
{
    std::fill(std::begin(m_selected), std::end(m_selected), -1);
}

MetafileRecorder::~MetafileRecorder() = default;

void MetafileRecorder::drawPolygons(const QList<QPolygon>& polygons)
{
    if (polygons.isEmpty() || (!m_pen.colour.isValid() && !m_brush.isValid()))
        return;
    // The clip goes first: restoring a state forgets the selections, so objects selected before it
    // could be lost. An invalid pen or brush is selected too, or the previous one would still
    // draw.
    applyClip();
    select(m_pen);
    select(m_brush);
    polyPolygon(polygons);
}

void MetafileRecorder::drawPolyline(const QPolygon& points)
{
    if (points.size() < 2 || !m_pen.colour.isValid())
        return;
    applyClip();
    select(m_pen);
    polyline(points);
}

void MetafileRecorder::drawText(
    QPoint origin, const QString& text, const QList<int>& advances, const QColor& colour)
{
    if (text.isEmpty())
        return;
    applyClip();
    select(m_font);
    // An unset colour differs from every colour, so the first text after a restore records its
    // own.
    if (m_textColour != colour) {
        setTextColour(colour);
        m_textColour = colour;
    }
    textOut(origin, text, advances, m_font);
}

void MetafileRecorder::drawImage(const QRect& target, const QImage& image)
{
    if (image.isNull() || target.isEmpty())
        return;
    applyClip();
    stretchImage(target, image);
}

QByteArray MetafileRecorder::finish()
{
    // Dropping the clip makes applyClip restore a state still saved, so saves and restores balance
    // at the end.
    m_clip.reset();
    applyClip();
    return file(int(m_objects.size()));
}

// A clip is a rectangle intersected into a saved state; the next clip
// restores that state first. Restoring also brings back the objects and the
// text colour of the moment it was saved, so they are selected again.
void MetafileRecorder::applyClip()
{
    if (m_clip == m_recordedClip)
        return;
    // Intersecting can only shrink a clip, so moving from one rectangle to another takes a
    // restore, a save and a new intersection.
    if (m_recordedClip) {
        restoreState();
        std::fill(std::begin(m_selected), std::end(m_selected), -1);
        m_textColour.reset();
    }
    if (m_clip) {
        saveState();
        intersectClip(*m_clip);
    }
    m_recordedClip = m_clip;
}

void MetafileRecorder::select(const Object& object)
{
    auto found = std::find(m_objects.begin(), m_objects.end(), object);
    // The position in m_objects is the object's number. Nothing is removed from the list, so
    // numbers stay valid: pens A, B, A create 0 and 1, and the third call only selects 0 again.
    const int index = int(found - m_objects.begin());
    if (found == m_objects.end()) {
        m_objects.push_back(object);
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, MetafilePen>)
                    createPen(index, value);
                else if constexpr (std::is_same_v<T, QColor>)
                    createBrush(index, value);
                else
                    createFont(index, value);
            },
            object);
    }
    int& selected = m_selected[object.index()];
    if (selected != index) {
        selectObject(index);
        selected = index;
    }
}
