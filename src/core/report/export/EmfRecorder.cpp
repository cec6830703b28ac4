/*
 * Turns drawing calls into EMF records, which append() copies one after another into m_records and
 * counts. The constructor puts the fixed drawing modes first, so they hold for what is drawn
 * later. file() comes last: it sets the header before the collected records and the end record
 * after them, with totals that are known only then. A record that could not be made sets m_failed,
 * and file() then returns an empty array.
 */
#include "core/report/export/EmfRecorder.h"

#include "core/report/export/GdiObjects.h"

#include <QSysInfo>
#include <cstdlib>
#include <memory>

namespace {

// Object 0 is the metafile itself: ours are numbered from 1.
uint32_t handle(int object)
{
    return uint32_t(object) + 1;
}

U_POINTL point(QPoint at)
{
    return point32_set(at.x(), at.y());
}

// A rectangle as its left, top, right and bottom edges.
U_RECTL edges(const QRect& rect)
{
    // A rect at 10, 20 of 30 by 40 gives right 40 and bottom 60, one past its last unit, as GDI
    // leaves these edges out of a clip.
    return rectl_set(
        point(rect.topLeft()), point32_set(rect.left() + rect.width(), rect.top() + rect.height()));
}

// The device units a record draws over, both edges included.
U_RECTL bounds(const QRect& rect)
{
    // QRect's bottom right is its last unit inside: a rect at 10, 20 of 30 by 40 ends at 39, 59.
    return rectl_set(point(rect.topLeft()), point(rect.bottomRight()));
}

} // namespace

EmfRecorder::EmfRecorder(QSize page, int dotsPerInch)
    : MetafileRecorder(page, dotsPerInch)
{
    append(U_EMRSETMAPMODE_set(U_MM_TEXT));
    append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    // textOut() relies on this: its origin is the left end of the baseline, not the top of the
    // text.
    append(U_EMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT | U_TA_NOUPDATECP));
    // With the alternate rule a contour inside another one leaves a hole, whatever its direction.
    append(U_EMRSETPOLYFILLMODE_set(U_ALTERNATE));
    append(U_EMRSETSTRETCHBLTMODE_set(U_COLORONCOLOR));
}

void EmfRecorder::append(char* record)
{
    // A missing record is neither stored nor counted, and the flag stays set, so later records
    // cannot hide the failure.
    if (!record) {
        m_failed = true;
        return;
    }
    // The record states its own length, which must be read before the record is freed.
    m_records.append(record, qsizetype(reinterpret_cast<const U_EMR*>(record)->nSize));
    ++m_recordCount;
    std::free(record);
}

void EmfRecorder::createPen(int object, const MetafilePen& pen)
{
    // An invalid colour keeps this null pen, which draws no line.
    uint32_t style = U_PS_NULL;
    uint32_t width = 1;
    if (pen.colour.isValid() && pen.width > 0) {
        style = U_PS_GEOMETRIC | GdiObjects::penStyle(pen);
        width = uint32_t(pen.width);
    } else if (pen.colour.isValid()) {
        // A width of 0 gives a cosmetic pen, one device unit wide; the mask keeps the dash style
        // and drops the cap and join bits, which only geometric pens use.
        style = U_PS_COSMETIC | (GdiObjects::penStyle(pen) & U_PS_STYLE_MASK);
    }
    // append() frees only the finished record, so the pen description needs an owner of its own.
    std::unique_ptr<U_EXTLOGPEN, decltype(&std::free)> logPen(
        extlogpen_set(style, width, U_BS_SOLID, GdiObjects::colour(pen.colour), 0, 0, nullptr),
        &std::free);
    append(logPen ? U_EMREXTCREATEPEN_set(handle(object), nullptr, 0, nullptr, logPen.get())
                  : nullptr);
}

void EmfRecorder::createBrush(int object, const QColor& colour)
{
    // An invalid colour gives a null brush, which leaves shapes unfilled.
    append(U_EMRCREATEBRUSHINDIRECT_set(handle(object),
        logbrush_set(colour.isValid() ? U_BS_SOLID : U_BS_NULL, GdiObjects::colour(colour), 0)));
}

void EmfRecorder::createFont(int object, const MetafileFont& font)
{
    uint16_t face[U_LF_FACESIZE] = {};
    // One place of the zeroed array is left free, so that even a cut name ends in a zero.
    const QString family = font.family.left(U_LF_FACESIZE - 1);
    std::copy(family.utf16(), family.utf16() + family.size(), face);
    // A negative height asks GDI for the height of the characters without internal leading. The
    // escapement is given twice, for the line and for its characters, which must agree in
    // compatible mode.
    U_LOGFONT logFont = logfont_set(-font.height, font.width, font.escapement, font.escapement,
        GdiObjects::weight(font), font.italic, 0, 0, GdiObjects::characterSet(font),
        U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY,
        U_DEFAULT_PITCH | U_FF_DONTCARE, face);
    append(U_EMREXTCREATEFONTINDIRECTW_set(
        handle(object), reinterpret_cast<const char*>(&logFont), nullptr));
}

void EmfRecorder::selectObject(int object)
{
    append(U_EMRSELECTOBJECT_set(handle(object)));
}

void EmfRecorder::saveState()
{
    append(U_EMRSAVEDC_set());
}

void EmfRecorder::restoreState()
{
    // -1 is relative: it goes back to the state saved last, so nested saves unwind in order.
    append(U_EMRRESTOREDC_set(-1));
}

void EmfRecorder::intersectClip(const QRect& clip)
{
    append(U_EMRINTERSECTCLIPRECT_set(edges(clip)));
}

void EmfRecorder::setTextColour(const QColor& colour)
{
    append(U_EMRSETTEXTCOLOR_set(GdiObjects::colour(colour)));
}

void EmfRecorder::polyPolygon(const QList<QPolygon>& polygons)
{
    std::vector<uint32_t> counts;
    std::vector<U_POINTL> points;
    QRect area;
    for (const QPolygon& polygon : polygons) {
        // The record holds one flat list of points, split by these counts: polygons of 4 and 5
        // points give counts 4, 5 and nine points.
        counts.push_back(uint32_t(polygon.size()));
        for (const QPoint& at : polygon)
            points.push_back(point(at));
        area |= polygon.boundingRect();
    }
    append(U_EMRPOLYPOLYGON_set(bounds(area), uint32_t(counts.size()), counts.data(),
        uint32_t(points.size()), points.data()));
}

void EmfRecorder::polyline(const QPolygon& polygon)
{
    std::vector<U_POINTL> points;
    for (const QPoint& at : polygon)
        points.push_back(point(at));
    append(
        U_EMRPOLYLINE_set(bounds(polygon.boundingRect()), uint32_t(points.size()), points.data()));
}

void EmfRecorder::textOut(
    QPoint origin, const QString& text, const QList<int>& advances, const MetafileFont& font)
{
    std::vector<uint16_t> characters(text.utf16(), text.utf16() + text.size());
    // One advance per UTF-16 unit; units beyond the end of the advances keep 0.
    std::vector<uint32_t> spacing(characters.size(), 0);
    int width = 0;
    for (size_t i = 0; i < spacing.size() && i < size_t(advances.size()); ++i) {
        // The field is unsigned, so a negative advance would turn into a huge one; it becomes 0.
        spacing[i] = uint32_t(std::max(advances.at(qsizetype(i)), 0));
        width += advances.at(qsizetype(i));
    }
    std::unique_ptr<char, decltype(&std::free)> emrText(
        emrtext_set(point(origin), uint32_t(characters.size()), 2, characters.data(), U_ETO_NONE,
            rectl_set(point32_set(0, 0), point32_set(-1, -1)), spacing.data()),
        &std::free);
    // GDI's compatible mode gives the size of a device unit in 0.01 mm.
    const float scale = float(2540.0 / dotsPerInch());
    // The area reaches one font height above and below the baseline: origin y 100 and height 12
    // cover 88 to 111. It is at least one unit wide, even for an empty text.
    const QRect area(origin.x(), origin.y() - font.height, std::max(width, 1), font.height * 2);
    append(emrText ? U_EMREXTTEXTOUTW_set(bounds(area), U_GM_COMPATIBLE, scale, scale,
               reinterpret_cast<PU_EMRTEXT>(emrText.get()))
                   : nullptr);
}

void EmfRecorder::stretchImage(const QRect& target, const QImage& image)
{
    GdiObjects::Bitmap bitmap(image);
    append(bitmap.info ? U_EMRSTRETCHDIBITS_set(bounds(target), point(target.topLeft()),
               point32_set(target.width(), target.height()), point32_set(0, 0),
               point32_set(image.width(), image.height()), U_DIB_RGB_COLORS, U_SRCCOPY,
               bitmap.info.get(), bitmap.byteCount(), bitmap.bytes())
                       : nullptr);
}

QByteArray EmfRecorder::file(int objectCount)
{
    const QRect sheet(QPoint(0, 0), page());
    const auto hundredthsOfMillimetre = [this](int units) {
        // At 150 dpi a width of 1275 units gives 21590 here, and 216 in whole millimetres below.
        return int32_t(qRound(units * 2540.0 / dotsPerInch()));
    };
    const auto millimetres = [this](int units) {
        return int32_t(qRound(units * 25.4 / dotsPerInch()));
    };
    std::unique_ptr<char, decltype(&std::free)> header(
        U_EMRHEADER_set(bounds(sheet),
            rectl_set(point32_set(0, 0),
                point32_set(hundredthsOfMillimetre(page().width()),
                    hundredthsOfMillimetre(page().height()))),
            nullptr, 0, nullptr, sizel_set(page().width(), page().height()),
            sizel_set(millimetres(page().width()), millimetres(page().height())), 0),
        &std::free);
    // The end record repeats its own size; libUEMF adds what the tracker
    // says was written before it, here nothing.
    EMFTRACK tracker {};
    std::unique_ptr<char, decltype(&std::free)> end(U_EMREOF_set(0, nullptr, &tracker), &std::free);
    // The header counts the objects and the metafile itself in 16 bits.
    if (m_failed || !header || !end || objectCount >= 0xffff)
        return {};

    auto* head = reinterpret_cast<U_EMRHEADER*>(header.get());
    const auto* tail = reinterpret_cast<const U_EMR*>(end.get());
    // The header was made before the totals were known, so they are filled in here. The record
    // count adds the header and the end record; the handle count adds the metafile's own handle 0.
    head->nBytes = uint32_t(head->emr.nSize + m_records.size() + tail->nSize);
    head->nRecords = m_recordCount + 2;
    head->nHandles = uint16_t(objectCount + 1);
    QByteArray file;
    file.append(header.get(), head->emr.nSize);
    file.append(m_records);
    file.append(end.get(), tail->nSize);
    // EMF is little-endian while the records are in native order. The swap comes last, since the
    // sizes above are read natively.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
        U_emf_endian(file.data(), size_t(file.size()), 1);
    return file;
}
