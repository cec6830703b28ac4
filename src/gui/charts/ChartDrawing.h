#pragma once

#include "core/form/ChartData.h"

class QChart;

// A chart of the window and the form's data of it: the title, the two axes
// and every series found by its given name.
namespace ChartDrawing {

// What the chart shows now.
ChartData read(const QChart& chart);

// Shows the data on the chart: series the data does not name are left alone.
void draw(QChart& chart, const ChartData& data);

} // namespace ChartDrawing
