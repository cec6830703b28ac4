#include "gui/mainwindow/pages/SystemDataCharts.h"

#include "gui/charts/ChartDrawing.h"
#include "gui/mainwindow/TFANFORM.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLegend>
#include <QLineSeries>
#include <QToolButton>
#include <QValueAxis>

namespace SystemDataCharts {

namespace {

// Control curve red and machine curve blue; the surge line dashed in a dark orange.
const QColor controlColour(Qt::red);
const QColor machineColour(Qt::blue);
const QColor surgeColour(0xc0, 0x60, 0x00);
const QColor dutyColour(0x20, 0x50, 0xb0);

QFont chartFont(const QWidget* view, int pointSize, bool bold = false)
{
    QFont font = view->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

void styleAxis(QAbstractAxis* axis, const QWidget* view, Size size)
{
    // A small chart's axis titles as small as its legend, so that a title fits
    // beside the plot when notes above the charts leave it little height.
    axis->setTitleFont(chartFont(view, size == Size::Small ? 7 : 9));
    axis->setLabelsFont(chartFont(view, size == Size::Small ? 8 : 9));
}

QValueAxis* valueAxis(const QWidget* view, const QString& name, Size size, const QString& title)
{
    QValueAxis* axis = ChartDrawing::valueAxis(0, 100, size == Size::Small ? 5 : 11);
    axis->setObjectName(name);
    axis->setTitleText(title);
    styleAxis(axis, view, size);
    return axis;
}

QLineSeries* lineSeries(QChart* chart, const char* name, const QString& title, const QColor& colour,
    Qt::PenStyle style = Qt::SolidLine)
{
    auto* series = new QLineSeries;
    series->setObjectName(QLatin1String(name));
    series->setName(title);
    QPen pen(colour, 2, style);
    series->setPen(pen);
    chart->addSeries(series);
    for (QAbstractAxis* axis : chart->axes())
        series->attachAxis(axis);
    return series;
}

} // namespace

QChartView* chartView(QWidget* parent, const char* name, Size size, const QString& title,
    const QString& bottomTitle, const QString& leftTitle)
{
    auto* chart = new QChart;
    chart->setObjectName(QLatin1String(name));
    chart->setTheme(QChart::ChartThemeLight);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    // Room on top and on the right for the labels of ticks on the plot's ends.
    chart->setMargins(size == Size::Small ? QMargins(2, 8, 14, 2) : QMargins(8, 10, 20, 8));
    chart->legend()->hide();

    auto* view = new QChartView(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    view->setFrameShape(QFrame::StyledPanel);

    chart->setTitle(title);
    chart->setTitleFont(chartFont(view, size == Size::Small ? 9 : 11, true));
    chart->addAxis(
        valueAxis(view, QLatin1String(name) + QStringLiteral("BottomAxis"), size, bottomTitle),
        Qt::AlignBottom);
    QValueAxis* left
        = valueAxis(view, QLatin1String(name) + QStringLiteral("LeftAxis"), size, leftTitle);
    if (size == Size::Small)
        ChartDrawing::setTitleInTwoLines(*left);
    chart->addAxis(left, Qt::AlignLeft);
    if (size == Size::Small)
        view->setMinimumSize(300, 200);
    else
        view->setMinimumSize(400, 300);
    return view;
}

QChartView* curveChart(QWidget* parent, const char* name, Size size, const QString& title,
    const char* controlSeries, const char* machineSeries, const char* surgeSeries,
    const QString& bottomTitle)
{
    QChartView* view
        = chartView(parent, name, size, title, bottomTitle, TFANFORM::tr("Pressure (in. wg)"));
    QChart* chart = view->chart();
    lineSeries(chart, controlSeries, TFANFORM::tr("Control Curve"), controlColour);
    lineSeries(chart, machineSeries, TFANFORM::tr("Fan Curve"), machineColour);
    QLineSeries* surge
        = lineSeries(chart, surgeSeries, TFANFORM::tr("Surge Line"), surgeColour, Qt::DashLine);
    // Drawn only while the drive solution has a point beyond the design limits.
    surge->setVisible(false);

    QLegend* legend = chart->legend();
    legend->setAlignment(Qt::AlignBottom);
    legend->setFont(chartFont(view, size == Size::Small ? 7 : 9));
    legend->show();
    return view;
}

QChartView* dutyChart(QWidget* parent, const char* name, Size size, const char* series)
{
    QChartView* view = chartView(
        parent, name, size, TFANFORM::tr("Duty Cycle"), QString(), TFANFORM::tr("Time (%)"));
    QChart* chart = view->chart();

    // Bars need a category axis: the eleven flow steps 0, 10, ... 100 %.
    QAbstractAxis* valueBottom = chart->axes(Qt::Horizontal).constFirst();
    chart->removeAxis(valueBottom);
    delete valueBottom;
    auto* flows = new QBarCategoryAxis;
    flows->setObjectName(QLatin1String(name) + QStringLiteral("BottomAxis"));
    flows->setTitleText(TFANFORM::tr("Flow (%)"));
    for (int flow = 0; flow <= 100; flow += 10)
        flows->append(QString::number(flow));
    styleAxis(flows, view, size);
    chart->addAxis(flows, Qt::AlignBottom);

    auto* set = new QBarSet(TFANFORM::tr("Time (%)"));
    set->setObjectName(QLatin1String(series));
    set->setColor(dutyColour);
    set->setBorderColor(dutyColour.darker());
    auto* bars = new QBarSeries;
    bars->setObjectName(QLatin1String(series));
    bars->setBarWidth(0.6);
    bars->append(set);
    chart->addSeries(bars);
    for (QAbstractAxis* axis : chart->axes())
        bars->attachAxis(axis);
    // Each of the eleven flow labels gets a twelfth of the plot width less
    // its padding: "100" needs a plot of about 350 pixels.
    if (size == Size::Small)
        view->setMinimumWidth(410);
    return view;
}

QToolButton* cornerPrintButton(QChartView* view, const char* name)
{
    auto* button = new QToolButton(view->viewport());
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/images/print.svg")));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setToolTip(TFANFORM::tr("Print Graph"));
    // The viewport's own layout keeps the button in its corner at any size.
    auto* corner = new QHBoxLayout(view->viewport());
    corner->setContentsMargins(2, 2, 2, 2);
    corner->addStretch();
    corner->addWidget(button, 0, Qt::AlignBottom);
    return button;
}

} // namespace SystemDataCharts
