#pragma once

#include "core/report/ReportRenderer.h"

#include <QCache>
#include <QImage>

// The pages of a report as pictures for the screen, drawn when first asked
// for at a size and kept for the next time: turning back to a page, or
// returning to a zoom, shows the kept picture at once.
class PreviewPages
{
public:
    explicit PreviewPages(const ReportDocument& report);

    int count() const { return m_renderer.pageCount(); }

    // The page drawn `pixelWidth` device pixels wide, shown on a screen of
    // the given pixel ratio (the picture carries it).
    QImage page(int page, int pixelWidth, qreal pixelRatio);

private:
    ReportRenderer m_renderer;
    // By page and width; the cost is the picture's size in kilobytes.
    QCache<QPair<int, int>, QImage> m_pictures;
};
