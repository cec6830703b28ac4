#pragma once

#include "core/report/export/MetafileRecorder.h"

#include <cstdlib>
#include <memory>
#include <uemf.h>

// The values EMF and WMF records share: colours, pen styles, character sets
// and pictures as device-independent bitmaps.
namespace GdiObjects {

U_COLORREF colour(const QColor& colour);

// The style bits of a visible pen: dashes, end caps and joins.
uint32_t penStyle(const MetafilePen& pen);

// Russian for Cyrillic texts, ANSI for the others.
uint8_t characterSet(const MetafileFont& font);

// The weight of a font: bold or normal.
int32_t weight(const MetafileFont& font);

// A picture as 24-bit rows from the bottom up, each padded to four bytes,
// with the header that describes them.
struct Bitmap
{
    explicit Bitmap(const QImage& image);

    QImage rows;
    std::unique_ptr<U_BITMAPINFO, decltype(&std::free)> info;
    uint32_t byteCount() const { return uint32_t(rows.sizeInBytes()); }
    char* bytes() { return reinterpret_cast<char*>(rows.bits()); }
};

} // namespace GdiObjects
