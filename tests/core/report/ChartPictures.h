#pragma once

#include "core/form/ChartData.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>

// Charts of the report drawn for the tests: as pictures at a printer's
// resolution, as PDF files read back by poppler's tools, and the pixels of a
// picture looked at by colour.
namespace ChartPictures {

constexpr double dotsPerInch = 150;
constexpr double unitsPerInch = 96;
// A chart's place in the report's chart band, in layout units.
const QSizeF chartSize(337, 265);

// The charts side by side in a white picture, each in its area (layout units).
QImage image(const QList<ChartData>& charts, const QList<QRectF>& areas, QSizeF sheet);
// One chart filling a picture of its own size.
QImage image(const ChartData& chart);
// The area in the picture's pixels.
QRect pixels(const QRectF& area);

// One chart on a PDF page of its size, read back by pdftotext (null when
// poppler-utils is missing) and the fonts pdffonts lists.
QByteArray pdf(const ChartData& chart);
QString pdfTool(const QString& tool, const QByteArray& pdf);

// Pixels near a colour: each channel within a small distance.
bool near(QRgb pixel, const QColor& colour, int distance = 40);
int count(const QImage& image, const QRect& rect, const QColor& colour, int distance = 40);

// The row of the plot's bottom edge in a picture of one chart: the lowest
// long dark line inside the chart's frame.
int plotBottom(const QImage& image);

// The bars of one colour standing on the plot's bottom edge, left to right:
// their centre and their height in pixels.
struct Bar
{
    double centre;
    int height;
};
QList<Bar> bars(const QImage& image, const QColor& colour);

} // namespace ChartPictures
