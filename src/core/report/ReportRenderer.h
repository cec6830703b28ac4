#pragma once

#include "core/report/ReportModel.h"

class QPaintDevice;
class QPainter;
class QIODevice;

// Draws a laid-out report with QPainter on any paint device: a PDF writer, a
// printer or an image. Texts and charts stay vector where the device keeps
// vectors.
class ReportRenderer
{
public:
    explicit ReportRenderer(const ReportDocument& report);

    const ReportDocument& report() const { return m_report; }
    const QList<ReportPage>& pages() const { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }

    // Draws one page (from 0) on a painter whose device shows the whole sheet:
    // the layout is scaled from the device's resolution, the margins included.
    void drawPage(QPainter& painter, int page) const;

    // Draws one page into a painter already scaled to layout units, with the
    // sheet's top left corner at 0, 0.
    void drawPageInLayoutUnits(QPainter& painter, int page) const;

    // The given pages (numbered from 1) as a PDF on US Letter, fonts
    // embedded; false when the device cannot be written.
    bool writePdf(QIODevice& device, const QList<int>& pages) const;

    // One page as a picture at the given resolution, white behind.
    QImage pageImage(int page, double dotsPerInch) const;

private:
    void drawItem(QPainter& painter, const ReportItem& item, QPointF bandOrigin) const;

    const ReportDocument& m_report;
    QList<ReportPage> m_pages;
};
