#pragma once

#include "core/form/ChartData.h"

#include <QRectF>

class QPainter;

// Draws a chart of the analysis from its data, as the window shows it: the
// title, both axes with their ticks and titles, the line and bar series and
// a legend. Vector drawing only, so a PDF keeps it sharp at any zoom.
namespace ReportChartPainter {

// Draws the chart into the rectangle, in the painter's units; `pointSize` is
// the size of the tick labels, the legend and the axis titles (bold); the
// chart's title is a point larger and bold. Nothing is drawn outside the area.
void draw(QPainter& painter, const QRectF& area, const ChartData& chart, double pointSize = 8);

} // namespace ReportChartPainter
