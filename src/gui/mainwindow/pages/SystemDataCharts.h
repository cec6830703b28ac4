#pragma once

#include <QString>

class QChartView;
class QToolButton;
class QWidget;

// The charts of the System Data page, built empty: the engine fills their
// series and sets their ranges, titles and captions for fan or pump, units and
// language. Every series carries its given name as objectName; a bar series
// and its one bar set both carry it. The axes are named "<chart>BottomAxis"
// and "<chart>LeftAxis".
namespace SystemDataCharts {

enum class Size { Small, Large };

// A chart view with a light, readable chart: title, no legend, two value
// axes with their titles. The chart inside carries the view's name too.
QChartView* chartView(QWidget* parent, const char* name, Size size, const QString& title,
    const QString& bottomTitle, const QString& leftTitle);

// The fan (pump) and control curve chart: the control curve, the machine
// curve and the surge line (hidden until the drive leaves its design limits),
// with a legend. An empty title leaves the title to a label above the chart.
QChartView* curveChart(QWidget* parent, const char* name, Size size, const QString& title,
    const char* controlSeries, const char* machineSeries, const char* surgeSeries,
    const QString& bottomTitle);

// A duty cycle chart: one bar series with eleven categories 0 .. 100 % flow.
QChartView* dutyChart(QWidget* parent, const char* name, Size size, const char* series);

// A small "Print Graph" button with a printer icon on the chart's bottom right
// corner, over the chart's margin.
QToolButton* cornerPrintButton(QChartView* view, const char* name);

} // namespace SystemDataCharts
