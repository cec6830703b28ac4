#pragma once

#include "core/form/ChartData.h"

class QAbstractAxis;
class QChart;
class QString;
class QValueAxis;

// A chart of the window and the form's data of it: the title, the two axes
// and every series found by its given name.
namespace ChartDrawing {

// What the chart shows now.
ChartData read(const QChart& chart);

// Shows the data on the chart: series the data does not name are left alone.
void draw(QChart& chart, const ChartData& data);

// A new value axis that draw() gives its ticks and labels, in the number
// notation, from minimum to maximum with tickCount even ticks at first.
QValueAxis* valueAxis(double minimum, double maximum, int tickCount);

// An axis of a small chart shows its title in two lines, the quantity over
// its unit in brackets: in one line a long title would not fit the height
// of the plot, and Qt would cut it off.
void setTitleInTwoLines(QAbstractAxis& axis);

// The axis title as the chart data holds it, in one line.
QString title(const QAbstractAxis& axis);
void setTitle(QAbstractAxis& axis, const QString& title);

} // namespace ChartDrawing
