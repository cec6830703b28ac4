/*
 * Translates the recorder's pens, fonts and images into the values and structures libUEMF takes,
 * so that the record makers need no Qt types for them.
 */
#include "core/report/export/GdiObjects.h"

U_COLORREF GdiObjects::colour(const QColor& colour)
{
    return colorref3_set(uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue()));
}

uint32_t GdiObjects::penStyle(const MetafilePen& pen)
{
    // Dash, cap and join occupy separate bits, so each switch adds its own part. Styles not listed
    // fall back to solid, round cap and round join.
    uint32_t style = U_PS_SOLID;
    switch (pen.style) {
    case Qt::DashLine:
        style = U_PS_DASH;
        break;
    case Qt::DotLine:
        style = U_PS_DOT;
        break;
    case Qt::DashDotLine:
        style = U_PS_DASHDOT;
        break;
    case Qt::DashDotDotLine:
        style = U_PS_DASHDOTDOT;
        break;
    default:
        break;
    }
    switch (pen.cap) {
    case Qt::FlatCap:
        style |= U_PS_ENDCAP_FLAT;
        break;
    case Qt::SquareCap:
        style |= U_PS_ENDCAP_SQUARE;
        break;
    default:
        style |= U_PS_ENDCAP_ROUND;
        break;
    }
    switch (pen.join) {
    case Qt::MiterJoin:
    case Qt::SvgMiterJoin:
        style |= U_PS_JOIN_MITER;
        break;
    case Qt::BevelJoin:
        style |= U_PS_JOIN_BEVEL;
        break;
    default:
        style |= U_PS_JOIN_ROUND;
        break;
    }
    return style;
}

uint8_t GdiObjects::characterSet(const MetafileFont& font)
{
    return font.cyrillic ? U_RUSSIAN_CHARSET : U_ANSI_CHARSET;
}

int32_t GdiObjects::weight(const MetafileFont& font)
{
    return font.bold ? U_FW_BOLD : U_FW_NORMAL;
}

// The image is converted first, because the header takes its size, resolution and byte count from
// the converted rows. A DIB stores blue first, hence BGR888, and a positive height means the
// bottom row comes first, hence the mirroring. The header is released with free(), as libUEMF
// allocates it with malloc.
GdiObjects::Bitmap::Bitmap(const QImage& image)
    : rows(image.convertToFormat(QImage::Format_BGR888).mirrored())
    , info(nullptr, &std::free)
{
    // Qt pads each row to four bytes, as the bitmap's rows are.
    info.reset(bitmapinfo_set(bitmapinfoheader_set(rows.width(), rows.height(), 1, 24, U_BI_RGB,
                                  byteCount(), rows.dotsPerMeterX(), rows.dotsPerMeterY(), 0, 0),
        nullptr));
}
