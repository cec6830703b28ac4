#include "core/app/AppState.h"
#include "gui/charts/ChartDrawing.h"
#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"
#include "gui/mainwindow/pages/Pages.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

// The graphs view: the page control `GraphControl` with the power, energy,
// payback, duty cycle and curve charts, and the buttons that return to the
// wizard and print the shown chart. The engine fills the series and sets the
// captions that depend on the application, the units and the language.

namespace {

const QColor CompareColour(0xc6, 0x28, 0x28); // comparison system, control curve: red
const QColor DriveColour(0x15, 0x65, 0xc0); // drive solution, fan or pump curve: blue
const QColor SavingsColour(0x2e, 0x7d, 0x32);
const QColor SurgeColour(0xef, 0x6c, 0x00);

QFont pointFont(const QFont& base, qreal points, bool bold = false)
{
    QFont font = base;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A chart view named as its chart; the chart is a child of the view as well,
// so that the window finds every series and bar set by its name.
QChart* addChart(QWidget* page, const char* name, const QString& title)
{
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(title);
    chart->setTitleFont(pointFont(page->font(), 11, true));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(pointFont(page->font(), 9));
    // Room on top and on the right for the labels of ticks on the plot's ends.
    chart->setMargins(QMargins(6, 8, 20, 6));

    auto* view = new QChartView(chart, page);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    chart->setParent(view);
    page->layout()->addWidget(view);
    return chart;
}

void styleAxis(QAbstractAxis* axis, const QString& title)
{
    axis->setTitleText(title);
    axis->setTitleFont(pointFont(axis->titleFont(), 9, true));
    axis->setLabelsFont(pointFont(axis->labelsFont(), 8));
}

QValueAxis* valueAxis(
    QChart* chart, Qt::Alignment side, const QString& title, qreal minimum, qreal maximum, int ticks)
{
    QValueAxis* axis = ChartDrawing::valueAxis(minimum, maximum, ticks);
    styleAxis(axis, title);
    chart->addAxis(axis, side);
    return axis;
}

// The eleven flow steps of a bar chart: 0 %, 10 %, ..., 100 %.
QBarCategoryAxis* flowStepAxis(QChart* chart)
{
    auto* axis = new QBarCategoryAxis;
    styleAxis(axis, TFANFORM::tr("Flow (%)"));
    for (int percent = 0; percent <= 100; percent += 10)
        axis->append(QString::number(percent));
    chart->addAxis(axis, Qt::AlignBottom);
    return axis;
}

QLineSeries* addLine(QChart* chart, const char* name, const QString& title, const QColor& colour,
    qreal width = 2, Qt::PenStyle style = Qt::SolidLine)
{
    auto* series = new QLineSeries;
    series->setObjectName(QLatin1String(name));
    series->setName(title);
    QPen pen(colour, width);
    pen.setStyle(style);
    series->setPen(pen);
    chart->addSeries(series);
    return series;
}

QBarSet* barSet(const char* name, const QString& title, const QColor& colour)
{
    auto* set = new QBarSet(title);
    set->setObjectName(QLatin1String(name));
    set->setColor(colour);
    set->setBorderColor(colour.darker(140));
    return set;
}

void attach(QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y)
{
    series->attachAxis(x);
    series->attachAxis(y);
}

QWidget* addPage(QTabWidget* tabs, const char* name, const QString& caption)
{
    auto* page = new QWidget(tabs);
    page->setObjectName(QLatin1String(name));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(6, 6, 6, 6);
    tabs->addTab(page, caption);
    return page;
}

// Page 0: the input power of both systems at every percent of the design flow.
void buildPowerPage(QTabWidget* tabs)
{
    const QString caption = TFANFORM::tr("Power Required");
    QWidget* page = addPage(tabs, "PowerRequiredSheet", caption);
    QChart* chart = addChart(page, "PowerChart1", caption);
    QValueAxis* flow = valueAxis(
        chart, Qt::AlignBottom, TFANFORM::tr("Flow (%)"), 0, 100, 11);
    QValueAxis* power
        = valueAxis(chart, Qt::AlignLeft, TFANFORM::tr("kW"), 0, 10, 6);
    attach(
        addLine(chart, "PowerRequired_Compare", TFANFORM::tr("Comparison System"), CompareColour),
        flow, power);
    attach(
        addLine(chart, "PowerRequired_Drive", TFANFORM::tr("AC Drive"), DriveColour), flow, power);
}

// Page 1: the annual energy of both systems per flow step, side by side.
void buildEnergyPage(QTabWidget* tabs)
{
    const QString caption = TFANFORM::tr("Annual Energy Required");
    QWidget* page = addPage(tabs, "AnnualEnergySheet", caption);
    QChart* chart = addChart(page, "PowerChart2", caption);
    QBarCategoryAxis* steps = flowStepAxis(chart);
    QValueAxis* energy
        = valueAxis(chart, Qt::AlignLeft, TFANFORM::tr("kWh"), 0, 1000, 6);
    auto* bars = new QBarSeries;
    bars->setObjectName(QStringLiteral("PowerRequired_Anu"));
    bars->append(
        barSet("PowerRequired_Anu_Compare", TFANFORM::tr("Comparison System"), CompareColour));
    bars->append(barSet("PowerRequired_Anu_Drive", TFANFORM::tr("AC Drive"), DriveColour));
    chart->addSeries(bars);
    attach(bars, steps, energy);
}

// Page 2: the cumulative net savings over five years, with the zero line and
// the choice of the years shown.
void buildPaybackPage(QTabWidget* tabs)
{
    const QString caption = TFANFORM::tr("Payback");
    QWidget* page = addPage(tabs, "PaybackSheet", caption);

    auto* range = new QHBoxLayout;
    auto* years = new QComboBox(page);
    years->setObjectName(QStringLiteral("YearsCombo"));
    // Each item counts its years: the language switch words it in the
    // plural form of its count.
    years->setProperty("countedItems", QByteArray(QT_TRANSLATE_N_NOOP("TFANFORM", "%n Year(s)")));
    for (int count = 1; count <= 5; ++count)
        years->addItem(TFANFORM::tr("%n Year(s)", nullptr, count), count);
    years->setCurrentIndex(4);
    years->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    range->addWidget(
        FormBuilder::caption(page, "YearsComboLabel", TFANFORM::tr("Select maximum range"), years));
    range->addWidget(years);
    range->addStretch();
    static_cast<QVBoxLayout*>(page->layout())->addLayout(range);

    QChart* chart = addChart(page, "PayBackChart1", caption);
    QValueAxis* time
        = valueAxis(chart, Qt::AlignBottom, TFANFORM::tr("Years"), 0, 5, 6);
    const QString currency = appState().CurrencySymbol;
    const QString savings = currency.isEmpty()
        ? TFANFORM::tr("Savings")
        : TFANFORM::tr("Savings") + QStringLiteral(" (") + currency + QLatin1Char(')');
    QValueAxis* money
        = valueAxis(chart, Qt::AlignLeft, savings, -1000, 1000, 5);
    QLineSeries* cumulative
        = addLine(chart, "PaybackChart", TFANFORM::tr("Cumulative Savings"), SavingsColour, 2.5);
    cumulative->setPointsVisible(true);
    attach(cumulative, time, money);
    attach(addLine(chart, "PayBackNull", QString(), Qt::gray, 1, Qt::DashLine), time, money);
    // One curve to read: no legend.
    chart->legend()->hide();
}

// Page 3: the share of the operating time at each flow step.
void buildDutyCyclePage(QTabWidget* tabs)
{
    const QString caption = TFANFORM::tr("Duty Cycle");
    QWidget* page = addPage(tabs, "TabSheet10", caption);
    QChart* chart = addChart(page, "DutyChart3", caption);
    QBarCategoryAxis* steps = flowStepAxis(chart);
    QValueAxis* time = valueAxis(
        chart, Qt::AlignLeft, TFANFORM::tr("Time (%)"), 0, 100, 6);
    auto* bars = new QBarSeries;
    bars->setObjectName(QStringLiteral("DutySeries3Bars"));
    bars->append(barSet("DutySeries3", caption, DriveColour));
    chart->addSeries(bars);
    attach(bars, steps, time);
    chart->legend()->hide();
}

// Page 4: the fan (pump) curve with the control curve and the surge line.
void buildCurvePage(QTabWidget* tabs)
{
    QWidget* page = addPage(tabs, "CurveSheet", TFANFORM::tr("Fan and Control Curve"));
    QChart* chart = addChart(page, "ControlChart2", TFANFORM::tr("Fan and Control Curve Data"));
    QValueAxis* flow = valueAxis(
        chart, Qt::AlignBottom, TFANFORM::tr("Flow (%)"), 0, 120, 7);
    QValueAxis* pressure = valueAxis(
        chart, Qt::AlignLeft, TFANFORM::tr("Pressure (in. wg)"), 0, 5, 6);
    // The control curve red and the machine curve blue, as on the System Data page.
    attach(addLine(chart, "PointSeries3", TFANFORM::tr("Control Curve"), QColor(Qt::red)), flow,
        pressure);
    attach(addLine(chart, "PointSeries4", TFANFORM::tr("Fan Curve"), QColor(Qt::blue)), flow, pressure);
    attach(
        addLine(chart, "SurgeSeries4", TFANFORM::tr("Surge Line"), SurgeColour, 1.5, Qt::DashLine),
        flow, pressure);
}

} // namespace

QWidget* buildGraphView(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("GraphPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 4);

    auto* tabs = new QTabWidget(panel);
    tabs->setObjectName(QStringLiteral("GraphControl"));
    buildPowerPage(tabs);
    buildEnergyPage(tabs);
    buildPaybackPage(tabs);
    buildDutyCyclePage(tabs);
    buildCurvePage(tabs);
    column->addWidget(tabs, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FormBuilder::button(panel, "BitBtn8", TFANFORM::tr("&Go Back")));
    buttons->addStretch();
    buttons->addWidget(FormBuilder::button(panel, "BitBtn15", TFANFORM::tr("Print Graph")));
    column->addLayout(buttons);
    return panel;
}
