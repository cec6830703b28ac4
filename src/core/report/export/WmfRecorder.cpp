/*
 * Turns drawing calls into WMF records, each made by libUEMF and added to one growing byte array.
 * The constructor records the drawing state that later records rely on; file() puts the headers
 * before the records and the end record after them. A failure sets m_failed, which is never
 * cleared, so file() then returns an empty array instead of a partial picture.
 */
#include "core/report/export/WmfRecorder.h"

#include "core/report/export/GdiObjects.h"

#include <QStringEncoder>
#include <QSysInfo>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <uwmf.h>

namespace {

// Holds a value at the 16-bit limits instead of letting it wrap round: 40000 becomes 32767, not
// -25536.
int16_t clamped(int value)
{
    return int16_t(std::clamp(value, -32768, 32767));
}

U_POINT16 point(QPoint at)
{
    return point16_set(clamped(at.x()), clamped(at.y()));
}

std::vector<U_POINT16> points(const QPolygon& polygon)
{
    std::vector<U_POINT16> result;
    for (const QPoint& at : polygon)
        result.push_back(point(at));
    return result;
}

} // namespace

WmfRecorder::WmfRecorder(QSize page, int dotsPerInch)
    : MetafileRecorder(page, dotsPerInch)
{
    // The mapping mode comes first, as GDI ignores a window extent set in a fixed mode. Text
    // origins are baseline points at the left, and the alternate fill rule leaves holes where
    // polygons of one record overlap.
    append(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    append(U_WMRSETWINDOWORG_set(point16_set(0, 0)));
    append(U_WMRSETWINDOWEXT_set(point(QPoint(page.width(), page.height()))));
    append(U_WMRSETBKMODE_set(U_TRANSPARENT));
    append(U_WMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT | U_TA_NOUPDATECP));
    append(U_WMRSETPOLYFILLMODE_set(U_ALTERNATE));
    append(U_WMRSETSTRETCHBLTMODE_set(U_COLORONCOLOR));
}

void WmfRecorder::append(char* record)
{
    if (!record) {
        m_failed = true;
        return;
    }
    // The size is in bytes while the largest record is kept in words, so a 10-byte record counts
    // as 5.
    const uint32_t size = U_wmr_size(reinterpret_cast<const U_METARECORD*>(record));
    m_records.append(record, qsizetype(size));
    m_largestRecord = std::max(m_largestRecord, size / 2);
    std::free(record);
}

// The object number goes unused: a WMF creation record carries none, and a player puts the object
// in the lowest free slot of its table. Objects must therefore be created in the order of their
// numbers. An invalid colour makes a pen that draws nothing.
void WmfRecorder::createPen(int, const MetafilePen& pen)
{
    const uint16_t style = pen.colour.isValid() ? uint16_t(GdiObjects::penStyle(pen)) : U_PS_NULL;
    const uint16_t width = uint16_t(std::clamp(pen.width, 0, 32767));
    append(U_WMRCREATEPENINDIRECT_set(U_PEN_set(style, width, GdiObjects::colour(pen.colour))));
}

void WmfRecorder::createBrush(int, const QColor& colour)
{
    append(U_WMRCREATEBRUSHINDIRECT_set(
        U_WLOGBRUSH_set(colour.isValid() ? U_BS_SOLID : U_BS_NULL, GdiObjects::colour(colour), 0)));
}

void WmfRecorder::createFont(int, const MetafileFont& font)
{
    // The face name is cut to leave room for its closing null. The negative height below asks for
    // the height of the characters, not of their cell.
    QByteArray face = font.family.left(U_LF_FACESIZE - 1).toLatin1();
    std::unique_ptr<U_FONT, decltype(&std::free)> logFont(
        U_FONT_set(clamped(-font.height), clamped(font.width), clamped(font.escapement),
            clamped(font.escapement), int16_t(GdiObjects::weight(font)), font.italic, 0, 0,
            GdiObjects::characterSet(font), U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS,
            U_DEFAULT_QUALITY, U_DEFAULT_PITCH | U_FF_DONTCARE, face.data()),
        &std::free);
    append(logFont ? U_WMRCREATEFONTINDIRECT_set(logFont.get()) : nullptr);
}

void WmfRecorder::selectObject(int object)
{
    append(U_WMRSELECTOBJECT_set(uint16_t(object)));
}

void WmfRecorder::saveState()
{
    append(U_WMRSAVEDC_set());
}

void WmfRecorder::restoreState()
{
    append(U_WMRRESTOREDC_set(-1));
}

void WmfRecorder::intersectClip(const QRect& clip)
{
    // GDI leaves the right and bottom edges out of the clip, while QRect::right() is the last
    // column inside: left 10 and width 5 give 15, not 14.
    append(U_WMRINTERSECTCLIPRECT_set(U_RECT16_set(point(clip.topLeft()),
        point(QPoint(clip.left() + clip.width(), clip.top() + clip.height())))));
}

void WmfRecorder::setTextColour(const QColor& colour)
{
    append(U_WMRSETTEXTCOLOR_set(GdiObjects::colour(colour)));
}

void WmfRecorder::polyPolygon(const QList<QPolygon>& polygons)
{
    std::vector<uint16_t> counts;
    std::vector<U_POINT16> all;
    for (const QPolygon& polygon : polygons) {
        // The number of polygons and the points of each are 16-bit counts in the record; a larger
        // number fails the file.
        if (polygon.size() > 0xffff || counts.size() == 0xffff) {
            m_failed = true;
            return;
        }
        counts.push_back(uint16_t(polygon.size()));
        const std::vector<U_POINT16> some = points(polygon);
        all.insert(all.end(), some.begin(), some.end());
    }
    append(U_WMRPOLYPOLYGON_set(uint16_t(counts.size()), counts.data(), all.data()));
}

void WmfRecorder::polyline(const QPolygon& polygon)
{
    if (polygon.size() > 0xffff) {
        m_failed = true;
        return;
    }
    append(U_WMRPOLYLINE_set(uint16_t(polygon.size()), points(polygon).data()));
}

void WmfRecorder::textOut(
    QPoint origin, const QString& text, const QList<int>& advances, const MetafileFont& font)
{
    QStringEncoder encoder(font.cyrillic ? "windows-1251" : "windows-1252");
    const QByteArray bytes = encoder.encode(text);
    // The record's byte count is a signed 16-bit number, hence the limit. The encoder is invalid
    // when the code page is not available, which fails the file too.
    if (!encoder.isValid() || bytes.size() > 0x7fff) {
        m_failed = true;
        return;
    }
    // One advance a byte: given when the code page kept one byte a character.
    std::vector<int16_t> spacing;
    if (bytes.size() == advances.size())
        for (int advance : advances)
            spacing.push_back(clamped(advance));
    append(U_WMREXTTEXTOUT_set(point(origin), int16_t(bytes.size()), 0, bytes.constData(),
        spacing.empty() ? nullptr : spacing.data(), U_RECT16 {}));
}

void WmfRecorder::stretchImage(const QRect& target, const QImage& image)
{
    GdiObjects::Bitmap bitmap(image);
    append(bitmap.info ? U_WMRSTRETCHDIB_set(point(target.topLeft()),
               point(QPoint(target.width(), target.height())), point16_set(0, 0),
               point(QPoint(image.width(), image.height())), U_DIB_RGB_COLORS, U_SRCCOPY,
               bitmap.info.get(), bitmap.byteCount(), bitmap.bytes())
                       : nullptr);
}

QByteArray WmfRecorder::file(int objectCount)
{
    U_PAIRF inches { float(page().width()) / float(dotsPerInch()),
        float(page().height()) / float(dotsPerInch()) };
    std::unique_ptr<char, decltype(&std::free)> header(
        U_WMRHEADER_set(&inches, uint32_t(dotsPerInch())), &std::free);
    std::unique_ptr<char, decltype(&std::free)> end(U_WMREOF_set(), &std::free);
    if (m_failed || !header || !end || objectCount > 0xffff)
        return {};

    const qsizetype endSize = U_wmr_size(reinterpret_cast<const U_METARECORD*>(end.get()));
    QByteArray file;
    file.append(header.get(), U_SIZE_WMRPLACEABLE + U_SIZE_WMRHEADER);
    file.append(m_records);
    file.append(end.get(), endSize);
    // The header counts the file's 16-bit words (its placeable part not
    // included), the objects and the largest record.
    char* head = file.data() + U_SIZE_WMRPLACEABLE;
    // A file of 1022 bytes, 22 of them the placeable part, counts 500 words. The values are copied
    // with memcpy as the fields need not lie at aligned addresses.
    const uint32_t words = uint32_t((file.size() - U_SIZE_WMRPLACEABLE) / 2);
    const uint16_t objects = uint16_t(objectCount);
    const uint32_t largest = std::max<uint32_t>(m_largestRecord, U_SIZE_WMRHEADER / 2);
    std::memcpy(head + offsetof(U_WMRHEADER, Sizew), &words, sizeof words);
    std::memcpy(head + offsetof(U_WMRHEADER, nObjects), &objects, sizeof objects);
    std::memcpy(head + offsetof(U_WMRHEADER, maxSize), &largest, sizeof largest);
    // The records are made in the machine's byte order and WMF is little-endian; the swap comes
    // last so that it covers the fields just filled in.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
        U_wmf_endian(file.data(), size_t(file.size()), 1, 0);
    return file;
}
