#include "gui/preview/PreviewPages.h"

namespace {

// Room for about a dozen letter pages at a large zoom on a dense screen.
constexpr qsizetype cacheKilobytes = 400 * 1024;

} // namespace

PreviewPages::PreviewPages(const ReportDocument& report)
    : m_renderer(report)
    , m_pictures(cacheKilobytes)
{
}

QImage PreviewPages::page(int page, int pixelWidth, qreal pixelRatio)
{
    const QPair<int, int> key(page, pixelWidth);
    if (const QImage* kept = m_pictures.object(key))
        return *kept;
    const double dotsPerInch = pixelWidth * ReportUnits::perInch / ReportUnits::pageWidth;
    QImage picture = m_renderer.pageImage(page, dotsPerInch);
    picture.setDevicePixelRatio(pixelRatio);
    m_pictures.insert(key, new QImage(picture), qMax<qsizetype>(1, picture.sizeInBytes() / 1024));
    return picture;
}
