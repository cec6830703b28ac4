/*
 * Fills the main window's charts from the calculation results. Views, series, axes and input
 * fields are found by object name on the form, so a wrong name shows up as a step that does
 * nothing, not as a build error. Curve and surge values are held in base units and converted to
 * the selected display units just before they are plotted. Each drawing method replaces the data
 * first and fits the axes afterwards, because the fit measures what the series then hold. The
 * curve drawing shares curveModel() with the calculations and reports failure through
 * appState().SystemDataInvalid, while the power charts read systemProfiles().
 */
#include "core/app/AppState.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/CurveModel.h"
#include "core/engine/DutyCycle.h"
#include "core/engine/Energy.h"
#include "gui/engine/Engine.h"
#include "core/engine/Payback.h"
#include "core/engine/SystemProfile.h"
#include "gui/mainwindow/TFANFORM.h"
#include "gui/services/Services.h"
#include "core/text/NumberText.h"

#include <QAbstractButton>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QTabWidget>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

// The charts of the main window: curves, duty cycle, power, energy and payback,
// and the buttons that show the graphs.

namespace {

// The graph pages of GraphControl.
constexpr int PowerRequiredPage = 0;
// The page numbers are tab positions in GraphControl, so moving a tab means changing them here.
constexpr int AnnualEnergyPage = 1;
constexpr int PaybackPage = 2;
constexpr int DutyCyclePage = 3;
// The wizard page "Energy Savings" (step 6).
constexpr int EnergySavingsStep = 4;

const QColor ControlCurveColour(Qt::red);
const QColor FanCurveColour(Qt::blue);
constexpr int CurveLineWidth = 2;

// The four curve charts with their control curve, fan curve and surge line series.
struct CurveChartSeries
{
    // The four names must equal the object names on the form; they are compared as plain text at
    // run time.
    const char* chart;
    const char* control;
    const char* fan;
    const char* surge;
    // Chooses the x values: true plots flow as a percentage of the design flow, false plots it in
    // the display unit.
    bool flowInPercent;
};

// The drawing, clearing and surge visibility code loops over this table, so a chart added here is
// filled and fitted with the rest. Pen colours and the special cases for Chart1 and Chart2 name
// their charts directly and need their own change.
const CurveChartSeries CurveCharts[] = {
    { "CurveChart", "PointSeries1", "PointSeries2", "SurgeSeries3", true },
    { "ControlChart2", "PointSeries3", "PointSeries4", "SurgeSeries4", true },
    { "Chart1", "PointSeries1A", "PointSeries2A", "SurgeSeries1", false },
    { "Chart2", "PointSeries5", "PointSeries5A", "SurgeSeries2", false },
};

Application activeApplication()
{
    return appState().PumpActive ? Application::Pump : Application::Fan;
}

// Pumps and fans keep separate pressure and flow units, while the power unit is common to both. A
// quantity other than pressure or flow gets the power unit.
int unitSelection(Quantity quantity)
{
    const AppState& state = appState();
    const bool pump = state.PumpActive;
    if (quantity == Quantity::Pressure)
        return pump ? state.PumpPressureUnit : state.FanPressureUnit;
    if (quantity == Quantity::Flow)
        return pump ? state.PumpFlowUnit : state.FanFlowUnit;
    return state.PowerUnit;
}

// Gives no value when the conversion fails or its result is infinite or not a number, so such a
// point never reaches a series. The curve functions stop drawing when that happens.
std::optional<double> toDisplay(Quantity quantity, double base)
{
    const std::optional<double> value
        = fromBaseUnits(activeApplication(), quantity, unitSelection(quantity), base);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// Returns null when the form has no such view; the helpers below pass that on, and the drawing
// step is skipped.
QChart* chartOf(const TFANFORM& form, const char* name)
{
    const auto* view = form.findChild<QChartView*>(QLatin1String(name));
    return view ? view->chart() : nullptr;
}

QLineSeries* lineSeries(const TFANFORM& form, const char* chartName, const char* name)
{
    if (QChart* chart = chartOf(form, chartName))
        for (QAbstractSeries* series : chart->series())
            if (series->objectName() == QLatin1String(name))
                return qobject_cast<QLineSeries*>(series);
    return nullptr;
}

// Matches the name of the bar set, not of the series around it, and searches the bar series of the
// chart in turn.
QBarSet* barSet(const TFANFORM& form, const char* chartName, const char* name)
{
    if (QChart* chart = chartOf(form, chartName))
        for (QAbstractSeries* series : chart->series())
            if (auto* bars = qobject_cast<QBarSeries*>(series))
                for (QBarSet* set : bars->barSets())
                    if (set->objectName() == QLatin1String(name))
                        return set;
    return nullptr;
}

// Takes the first numeric axis in that direction and passes over other kinds, such as a category
// axis, which have no numeric range to fit.
QValueAxis* valueAxis(const TFANFORM& form, const char* chartName, Qt::Orientation orientation)
{
    if (QChart* chart = chartOf(form, chartName))
        for (QAbstractAxis* axis : chart->axes(orientation))
            if (auto* values = qobject_cast<QValueAxis*>(axis))
                return values;
    return nullptr;
}

void setAxisTitle(
    const TFANFORM& form, const char* chartName, Qt::Orientation orientation, const QString& title)
{
    if (QChart* chart = chartOf(form, chartName))
        for (QAbstractAxis* axis : chart->axes(orientation))
            axis->setTitleText(title);
}

void replacePoints(
    const TFANFORM& form, const char* chartName, const char* name, const QList<QPointF>& points)
{
    if (QLineSeries* series = lineSeries(form, chartName, name))
        series->replace(points);
}

void replaceBars(
    const TFANFORM& form, const char* chartName, const char* name, const QList<qreal>& values)
{
    QBarSet* set = barSet(form, chartName, name);
    if (!set)
        return;
    // The old bars have to go first, since append adds behind the existing ones.
    set->remove(0, set->count());
    set->append(values);
}

// An axis that shows everything from lowest to highest (and 0) with round
// numbers: Qt Charts does not rescale an axis by itself.
void fitAxis(QValueAxis* axis, double lowest, double highest)
{
    if (!axis)
        return;
    // With 0 drawn into the range, lowest is at most 0 and highest at least 0. A value that is not
    // a number passes through both calls and is caught by the check that follows.
    lowest = std::min(lowest, 0.0);
    highest = std::max(highest, 0.0);
    if (!std::isfinite(lowest) || !std::isfinite(highest))
        return;
    // This happens only when both ends are 0, as with empty bars. The axis then runs from 0 to 1,
    // which also keeps the logarithm below away from 0.
    if (highest - lowest <= 0)
        highest = lowest + 1;
    // About five steps of 1, 2 or 5 times a power of ten.
    const double rough = (highest - lowest) / 5;
    // For 0 to 437, rough is 87.4 and power is 10. The candidates 10, 20 and 50 are all too small,
    // so step keeps its starting value of 100 and the axis becomes 0 to 500 with 6 ticks. For 0 to
    // 730, rough is 146, power is 100 and the factor 2 gives steps of 200 up to 800.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (double factor : { 1.0, 2.0, 5.0 })
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    const double from = std::floor(lowest / step) * step;
    const double to = std::ceil(highest / step) * step;
    if (!std::isfinite(from) || !std::isfinite(to) || to <= from)
        return;
    axis->setRange(from, to);
    // Both ends are multiples of step, so the quotient is a whole number apart from rounding
    // error, which lround removes. One more tick is needed than there are steps.
    axis->setTickCount(int(std::lround((to - from) / step)) + 1);
}

struct Extent
{
    // The limits start the wrong way round, so the first point added sets all four, and an extent
    // without points is recognised by minX being above maxX. Coordinates that are not numbers lose
    // every comparison and leave the limits alone.
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    void add(const QList<QPointF>& points)
    {
        for (const QPointF& point : points) {
            minX = std::min(minX, point.x());
            maxX = std::max(maxX, point.x());
            minY = std::min(minY, point.y());
            maxY = std::max(maxY, point.y());
        }
    }
    bool empty() const { return !(minX <= maxX); }
};

// Both axes of a line chart fitted to all its series.
void fitLineChart(const TFANFORM& form, const char* chartName)
{
    QChart* chart = chartOf(form, chartName);
    if (!chart)
        return;
    Extent extent;
    for (QAbstractSeries* series : chart->series())
        if (auto* line = qobject_cast<QLineSeries*>(series))
            extent.add(line->points());
    // Without points the axes keep their earlier range; fitting the infinite starting limits would
    // make no sense.
    if (extent.empty())
        return;
    fitAxis(valueAxis(form, chartName, Qt::Horizontal), extent.minX, extent.maxX);
    fitAxis(valueAxis(form, chartName, Qt::Vertical), extent.minY, extent.maxY);
}

// The value axis of a bar chart fitted to all its bar sets.
void fitBarChart(const TFANFORM& form, const char* chartName)
{
    QChart* chart = chartOf(form, chartName);
    if (!chart)
        return;
    // Starting from 0 means that a chart without bars still gets a valid axis, 0 to 1, from
    // fitAxis.
    double lowest = 0;
    double highest = 0;
    for (QAbstractSeries* series : chart->series())
        if (auto* bars = qobject_cast<QBarSeries*>(series))
            for (QBarSet* set : bars->barSets())
                for (int i = 0; i < set->count(); ++i) {
                    lowest = std::min(lowest, set->at(i));
                    highest = std::max(highest, set->at(i));
                }
    fitAxis(valueAxis(form, chartName, Qt::Vertical), lowest, highest);
}

QString caption(const TFANFORM& form, const char* name)
{
    const auto* label = form.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

QLineEdit* field(const TFANFORM& form, const char* name)
{
    return form.findChild<QLineEdit*>(QLatin1String(name));
}

// A field that is not on the form counts as 0.
double fieldValue(const TFANFORM& form, const char* name)
{
    const QLineEdit* edit = field(form, name);
    return edit ? TextToReal(edit->text()).value : 0;
}

// A pressure field in base units.
std::optional<double> pressureField(const TFANFORM& form, const char* name)
{
    const std::optional<double> value = toBaseUnits(activeApplication(), Quantity::Pressure,
        unitSelection(Quantity::Pressure), fieldValue(form, name));
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// A missing HORIZ button counts as not checked.
bool horizontalAtPoint1(const TFANFORM& form)
{
    const auto* horiz = form.findChild<QAbstractButton*>(QStringLiteral("HORIZ"));
    return horiz && horiz->isChecked();
}

// Reads the design head, the set point and the removed drop again; a set point
// above the design head is set to it, with a message.
bool readHeads(TFANFORM& form, CurveModel& model)
{
    const std::optional<double> designHead = pressureField(form, "A120");
    const std::optional<double> setPoint = pressureField(form, "A121");
    const std::optional<double> removedDrop = pressureField(form, "A123");
    if (!designHead || !setPoint || !removedDrop)
        return false;
    // The model is written only after all three fields have been converted, so a failed read
    // leaves its old heads untouched.
    model.DesignHead = *designHead;
    model.SetPointHead = *setPoint;
    model.RemovedDrop = *removedDrop;
    return true;
}

void applySetPointRule(TFANFORM& form, CurveModel& model)
{
    if (model.SetPointHead <= model.DesignHead)
        return;
    askMessage(form.services(), form.table(), QStringLiteral("IDS_15"), DialogKind::Information,
        DialogButton::Ok);
    QLineEdit* setPoint = field(form, "A121");
    const QLineEdit* designHead = field(form, "A120");
    // The field is corrected along with the model because DrawCurves reads the fields a second
    // time; the old text would bring the too high set point back. Copying the text, not a
    // formatted number, makes both fields parse to the same value.
    if (setPoint && designHead)
        setPoint->setText(designHead->text());
    model.SetPointHead = model.DesignHead;
}

// The same curve with two x scales, filled side by side, so that each chart can take the one its
// flowInPercent asks for.
struct CurvePoints
{
    QList<QPointF> percent; // flow in % of the design flow
    QList<QPointF> flow; // flow in the display unit
};

// The fan curve between the start and the end point, and the surge line.
bool drawFanCurveAndSurgeLine(TFANFORM& form, CurveModel& model)
{
    const bool horizontal = horizontalAtPoint1(form);
    for (const CurveChartSeries& chart : CurveCharts)
        replacePoints(form, chart.chart, chart.fan, {});
    // This is the control curve of Chart2. It is emptied here already, so a failure further down
    // leaves that chart without one, while the other three keep their previous control curve.
    replacePoints(form, "Chart2", "PointSeries5", {});

    const QString flowCaption = caption(form, "Label11") + QStringLiteral(" (")
        + caption(form, "A152Ext") + QLatin1Char(')');
    setAxisTitle(form, "Chart1", Qt::Horizontal, flowCaption);
    setAxisTitle(form, "Chart2", Qt::Horizontal, flowCaption);

    // The index into the result is the flow in percent of the design flow, which is why the loop
    // below uses i both for the lookup and as the x value.
    const std::optional<std::vector<double>> pressures = fanCurvePressures(model, horizontal);
    if (!pressures)
        return false;
    CurvePoints fan;
    for (int i = 0; i <= FanCurveTableLast; ++i) {
        const double flow = i / 100.0 * model.DesignFlow;
        // Keeps only table points between the start and end flow, both included. With a design
        // flow of 200, a start of 49 and an end of 181, the points from 25 % (flow 50) to 90 %
        // (flow 180) remain.
        if (flow < model.StartFlow || flow > model.EndFlow)
            continue;
        const std::optional<double> pressure = toDisplay(Quantity::Pressure, (*pressures)[i]);
        const std::optional<double> shownFlow = toDisplay(Quantity::Flow, flow);
        // The new points are still in local lists here, so leaving now shows empty fan curves and
        // not half of one.
        if (!pressure || !shownFlow)
            return false;
        fan.percent.append(QPointF(i, *pressure));
        fan.flow.append(QPointF(*shownFlow, *pressure));
    }
    for (const CurveChartSeries& chart : CurveCharts)
        replacePoints(form, chart.chart, chart.fan, chart.flowInPercent ? fan.percent : fan.flow);

    // Shrinks the old surge line to the origin before the new one is calculated. If that
    // calculation fails, no line from earlier data stays on the charts.
    for (const CurveChartSeries& chart : CurveCharts)
        replacePoints(form, chart.chart, chart.surge, { QPointF(0, 0) });
    const std::optional<SurgeLine> line = surgeLine(model, horizontal);
    if (!line)
        return false;
    // Stored in the shared model as soon as the line exists, so it is updated even if a point then
    // fails to convert.
    model.SurgeReferencePressure = line->referencePressure;
    CurvePoints surge;
    for (const SurgePoint& point : line->points) {
        const std::optional<double> pressure = toDisplay(Quantity::Pressure, point.pressure);
        const std::optional<double> flow
            = toDisplay(Quantity::Flow, point.flowRatio * model.DesignFlow);
        if (!pressure || !flow)
            return false;
        // The ratio is relative to the design flow: 0.5 is plotted at 50 on the percent charts and
        // at half the design flow, converted, on the others.
        surge.percent.append(QPointF(point.flowRatio * 100, *pressure));
        surge.flow.append(QPointF(*flow, *pressure));
    }
    for (const CurveChartSeries& chart : CurveCharts)
        replacePoints(
            form, chart.chart, chart.surge, chart.flowInPercent ? surge.percent : surge.flow);
    return true;
}

// The control curve from 0 % to 110 % of the design flow, without the removed drop.
bool drawControlCurve(TFANFORM& form, const CurveModel& model)
{
    for (const CurveChartSeries& chart : CurveCharts)
        replacePoints(form, chart.chart, chart.control, {});
    CurvePoints control;
    for (int i = 0; i <= 110; ++i) {
        const double q = i / 100.0;
        // A parabola that starts at the set point and passes through the design head at 100 %
        // flow. With a set point of 4 and a design head of 10 it gives 4 at no flow, 5.5 at 50 %,
        // 10 at 100 % and 11.26 at 110 %.
        const std::optional<double> pressure = toDisplay(Quantity::Pressure,
            model.SetPointHead + (model.DesignHead - model.SetPointHead) * q * q);
        const std::optional<double> flow = toDisplay(Quantity::Flow, q * model.DesignFlow);
        if (!pressure || !flow)
            return false;
        control.percent.append(QPointF(i, *pressure));
        control.flow.append(QPointF(*flow, *pressure));
    }
    for (const CurveChartSeries& chart : CurveCharts)
        replacePoints(
            form, chart.chart, chart.control, chart.flowInPercent ? control.percent : control.flow);
    return true;
}

void styleCurveSeries(const TFANFORM& form)
{
    const auto style = [&form](const char* chart, const char* name, const QColor& colour) {
        if (QLineSeries* series = lineSeries(form, chart, name)) {
            // Changes a copy of the present pen, so its other properties, such as the line style,
            // are kept. Chart1 and Chart2 are not styled here and keep the pens they have.
            QPen pen = series->pen();
            pen.setColor(colour);
            pen.setWidth(CurveLineWidth);
            series->setPen(pen);
        }
    };
    style("CurveChart", "PointSeries1", ControlCurveColour);
    style("ControlChart2", "PointSeries3", ControlCurveColour);
    style("CurveChart", "PointSeries2", FanCurveColour);
    style("ControlChart2", "PointSeries4", FanCurveColour);
}

// Maps a system number to its profile. Numbers without a case, among them 0 and 3, give null, and
// the caller then draws nothing. The damper profile depends on whether a pump or a fan is active.
const SystemProfile* comparisonProfile(int system)
{
    SystemProfiles& profiles = systemProfiles();
    switch (system) {
    case 1:
        return &profiles.ConstantVolume;
    case 2:
        return &profiles.Cycling;
    case 4:
        return &profiles.damper(activeApplication());
    case 5:
        return &profiles.GuideVane;
    default:
        return nullptr;
    }
}

// The numbers returned are those comparisonProfile understands. The first checked button in the
// listed order wins, and 0 means that none is checked.
int checkedComparisonSystem(const TFANFORM& form)
{
    static const std::pair<const char*, int> choices[]
        = { { "R1", 1 }, { "R2", 2 }, { "R4", 4 }, { "R5", 5 } };
    for (const auto& [name, system] : choices) {
        const auto* button = form.findChild<QAbstractButton*>(QLatin1String(name));
        if (button && button->isChecked())
            return system;
    }
    return 0;
}

QList<QPointF> powerPoints(const SystemProfile& profile)
{
    const std::array<double, PowerPointCount> kw = powerCurveKw(profile.InputPower);
    QList<QPointF> points;
    points.reserve(PowerPointCount);
    // The x value is the index in the power curve. Values that are not finite are drawn as 0,
    // because they would upset the axis fit.
    for (int p = 0; p < PowerPointCount; ++p)
        points.append(QPointF(p, std::isfinite(kw[p]) ? kw[p] : 0));
    return points;
}

QList<qreal> energyBars(const SystemProfile& profile)
{
    // The leading 0 takes the first bar position, so the first value of AnnualEnergy is drawn at
    // position 1.
    QList<qreal> bars { 0 };
    for (double energy : profile.AnnualEnergy)
        bars.append(std::isfinite(energy) ? energy : 0);
    return bars;
}

// Hands a left click on a chart to a handler.
class ChartClickFilter : public QObject
{
public:
    // The viewport is the parent and deletes the filter, so nobody else has to keep or free it.
    // The filter sits on the viewport because a chart view receives its mouse events there, not on
    // the view itself.
    ChartClickFilter(QWidget* viewport, std::function<void()> handler)
        : QObject(viewport)
        , m_handler(std::move(handler))
    {
        setObjectName(QStringLiteral("ChartClickFilter"));
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_handler();
            // The press is used up here and does not reach the chart view; other events go on as
            // usual.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

QTabWidget* graphControl(const TFANFORM& form)
{
    return form.findChild<QTabWidget*>(QStringLiteral("GraphControl"));
}

void setShown(const TFANFORM& form, const char* name, bool shown)
{
    if (auto* view = form.findChild<QWidget*>(QLatin1String(name)))
        view->setVisible(shown);
}

} // namespace

// Redraws the curve charts from the head fields and the shared model. The order matters: the set
// point is limited before anything is drawn, and titles and axes come last, when all series are
// filled. A failed step sets SystemDataInvalid and ends the drawing, leaving the steps before it
// in effect. The flag is not reset here after a success.
void Engine::DrawCurves()
{
    CurveModel& model = curveModel();
    styleCurveSeries(m_form);

    const auto fail = [] {
        appState().SystemDataInvalid = true;
    };
    if (!readHeads(m_form, model)) {
        fail();
        return;
    }
    applySetPointRule(m_form, model);
    if (!drawFanCurveAndSurgeLine(m_form, model)) {
        fail();
        return;
    }
    // The control curve takes its heads from the fields as they stand now, including a set point
    // that was just corrected.
    if (!readHeads(m_form, model)) {
        fail();
        return;
    }
    if (!drawControlCurve(m_form, model)) {
        fail();
        return;
    }

    const QString pressure = m_form.table().text(QT_TRANSLATE_NOOP("TFANFORM", "Pressure"));
    const QString unit = caption(m_form, "A120Ext");
    // Without a unit caption the title is the bare word, so no empty brackets appear.
    const QString pressureCaption
        = unit.isEmpty() ? pressure : pressure + QStringLiteral(" (") + unit + QLatin1Char(')');
    for (const CurveChartSeries& chart : CurveCharts) {
        setAxisTitle(m_form, chart.chart, Qt::Vertical, pressureCaption);
        fitLineChart(m_form, chart.chart);
    }
    // The flow axis of the curve data chart ends at the end of the fan curve.
    const std::optional<double> endFlow = toDisplay(Quantity::Flow, model.EndFlow);
    // Has to come after fitLineChart, which gave this axis a rounded range. The tick count from
    // there stays, so an axis of 0 to 500 with 6 ticks that is cut to 437 gets steps of 87.4.
    if (QValueAxis* flow = valueAxis(m_form, "Chart1", Qt::Horizontal);
        flow && endFlow && *endFlow > 0)
        flow->setRange(0, *endFlow);
}

void Engine::DrawDutyCharts()
{
    // A119 holds the share of 10 % flow, A110 the one of 100 %.
    DutyCycle duty;
    for (int i = 0; i < DutyStepCount; ++i) {
        const QByteArray name = "A1" + QByteArray::number(19 - i);
        const QLineEdit* edit = field(m_form, name.constData());
        // Only the first five characters are read, and a missing field counts as a share of 0.
        duty.percent[size_t(i)] = edit ? TextToInteger(edit->text().left(5)).value : 0;
    }
    const std::array<double, DutyStepCount + 1> bars = dutyBars(duty);
    const QList<qreal> values(bars.begin(), bars.end());

    // The duty cycle tab's caption also serves as the title of all three charts, so the texts
    // agree in whichever language the tab shows.
    const QTabWidget* graphs = graphControl(m_form);
    const QString title = graphs ? graphs->tabText(DutyCyclePage) : QString();
    static const std::pair<const char*, const char*> charts[] = {
        { "DutyChart", "DutySeries1" },
        { "DutyCycleChart", "DutySeries2" },
        { "DutyChart3", "DutySeries3" },
    };
    for (const auto& [chart, series] : charts) {
        setAxisTitle(m_form, chart, Qt::Horizontal, caption(m_form, "Flow_Word"));
        setAxisTitle(m_form, chart, Qt::Vertical, caption(m_form, "Time_Word"));
        if (QChart* view = chartOf(m_form, chart))
            view->setTitle(title);
        replaceBars(m_form, chart, series, values);
        fitBarChart(m_form, chart);
    }

    // The duty cycle panel shows at a glance whether the shares are complete.
    if (QBarSet* set = barSet(m_form, "DutyCycleChart", "DutySeries2")) {
        // The total must be exactly 100; 99 and 101 both turn the bars red. Only this chart
        // changes colour, the other two keep theirs.
        if (dutyTotal(duty) == 100) {
            set->setBrush(QBrush(Qt::blue, Qt::SolidPattern));
            set->setBorderColor(Qt::black);
        } else {
            set->setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
            set->setBorderColor(Qt::red);
        }
    }
}

void Engine::DrawDrivePowerCharts()
{
    const SystemProfile& drive = systemProfiles().Drive;
    replacePoints(m_form, "PowerChart1", "PowerRequired_Drive", powerPoints(drive));
    replaceBars(m_form, "PowerChart2", "PowerRequired_Anu_Drive", energyBars(drive));
    // The fit covers the comparison series on the same chart too, so both curves stay in view
    // whichever was drawn last.
    fitLineChart(m_form, "PowerChart1");
    fitBarChart(m_form, "PowerChart2");
    // The limit flag of the drive result decides whether the surge lines on the four curve charts
    // are visible. DrawCurves only fills those lines, so their visibility depends on this call and
    // on ClearCurveCharts.
    setSurgeSeriesActive(hasLimitFlag(drive));
}

void Engine::DrawComparisonPowerCharts(int system)
{
    // 0 stands for the system whose button is checked. If that yields no profile either, the
    // charts keep their previous comparison.
    if (system == 0)
        system = checkedComparisonSystem(m_form);
    const SystemProfile* profile = comparisonProfile(system);
    if (!profile)
        return;
    const QString name = caption(m_form, "SystemName") + QLatin1Char(' ');
    replacePoints(m_form, "PowerChart1", "PowerRequired_Compare", powerPoints(*profile));
    if (QLineSeries* series = lineSeries(m_form, "PowerChart1", "PowerRequired_Compare"))
        series->setName(name);
    replaceBars(m_form, "PowerChart2", "PowerRequired_Anu_Compare", energyBars(*profile));
    if (QBarSet* set = barSet(m_form, "PowerChart2", "PowerRequired_Anu_Compare"))
        set->setLabel(name);
    fitLineChart(m_form, "PowerChart1");
    fitBarChart(m_form, "PowerChart2");
}

// The index in series is the year, from 0 to PaybackSeriesYears, which must not exceed 5 because
// the array has six entries. A flat series at 0 is drawn as well, to make the crossing from loss
// to gain visible.
void Engine::DrawPaybackChart(const std::array<double, 6>& series)
{
    QList<QPointF> savings;
    QList<QPointF> zero;
    for (int year = 0; year <= PaybackSeriesYears; ++year) {
        const double value = series[size_t(year)];
        savings.append(QPointF(year, std::isfinite(value) ? value : 0));
        zero.append(QPointF(year, 0));
    }
    replacePoints(m_form, "PayBackChart1", "PaybackChart", savings);
    replacePoints(m_form, "PayBackChart1", "PayBackNull", zero);

    QValueAxis* axis = valueAxis(m_form, "PayBackChart1", Qt::Vertical);
    if (!axis)
        return;
    Extent extent;
    extent.add(savings);
    // An earlier call may have left dynamic ticks behind. fitAxis sets a tick count, which counts
    // only with fixed ticks, so the type is put back first.
    axis->setTickType(QValueAxis::TicksFixed);
    fitAxis(axis, extent.minY, extent.maxY);
    // A start below 0 fixes the minimum 10 % below it; the maximum stays
    // automatic. The grid keeps the round steps of the automatic axis, from 0.
    const PaybackAxis rule = ::paybackAxis(series);
    if (rule.fixedMinimum && rule.minimum < axis->max()) {
        // The step must be taken before the range changes. A series from -1000 to 3000 is fitted
        // to that range with 5 ticks, so step is 1000. With a minimum of -1100 the axis then
        // starts there, but its ticks stay at -1000, 0, 1000 and so on, because they are anchored
        // at 0.
        const double step = (axis->max() - axis->min()) / std::max(axis->tickCount() - 1, 1);
        axis->setRange(rule.minimum, axis->max());
        axis->setTickAnchor(0);
        axis->setTickInterval(step);
        axis->setTickType(QValueAxis::TicksDynamic);
    }
}

// Empties the control, fan and surge series and hides the surge lines; axis ranges and titles stay
// as they are.
void Engine::ClearCurveCharts()
{
    for (const CurveChartSeries& chart : CurveCharts)
        for (const char* series : { chart.control, chart.fan, chart.surge })
            replacePoints(m_form, chart.chart, series, {});
    setSurgeSeriesActive(false);
}

// Changes visibility only. The points stay in the series, so the lines can be shown again without
// a new calculation.
void Engine::setSurgeSeriesActive(bool active)
{
    for (const CurveChartSeries& chart : CurveCharts)
        if (QLineSeries* series = lineSeries(m_form, chart.chart, chart.surge))
            series->setVisible(active);
}

// Opens the graph panel on the payback page when the wizard is at the energy savings step,
// otherwise on the power page. A missing wizard counts as any other step.
void Engine::GraphClick()
{
    const auto* wizard = m_form.findChild<QTabWidget*>(QStringLiteral("CalcPanel"));
    const bool savingsStep = wizard && wizard->currentIndex() == EnergySavingsStep;
    m_form.showViews({ "GraphPanel" });
    if (QTabWidget* graphs = graphControl(m_form))
        graphs->setCurrentIndex(savingsStep ? PaybackPage : PowerRequiredPage);
}

// Works like GraphClick, except that outside the savings step it opens the annual energy page.
void Engine::GraphStep5Click()
{
    const auto* wizard = m_form.findChild<QTabWidget*>(QStringLiteral("CalcPanel"));
    const bool savingsStep = wizard && wizard->currentIndex() == EnergySavingsStep;
    m_form.showViews({ "GraphPanel" });
    if (QTabWidget* graphs = graphControl(m_form))
        graphs->setCurrentIndex(savingsStep ? PaybackPage : AnnualEnergyPage);
}

// Reached both from the BitBtn37 button and from a left click on Chart1.
void Engine::ZoomGraphClick()
{
    setShown(m_form, "ADVANCEDGRAPH", true);
}

void Engine::BitBtn36Click()
{
    setShown(m_form, "ADVANCEDGRAPH", false);
    setShown(m_form, "FanAdvanced", true);
}

void Engine::connectChartControls()
{
    static const char* const ConnectedProperty = "chartControlsConnected";
    // The mark is kept on the form, so repeated calls connect nothing more. A second connection
    // would run each handler twice per click.
    if (m_form.property(ConnectedProperty).toBool())
        return;
    m_form.setProperty(ConnectedProperty, true);

    // Names that are not on the form are skipped. The connections end with the button or the form,
    // but the handlers hold a plain pointer to this engine, which must therefore exist as long as
    // clicks can arrive.
    const auto onClick
        = [this](std::initializer_list<const char*> names, void (Engine::*handler)()) {
              for (const char* name : names)
                  if (auto* button = m_form.findChild<QAbstractButton*>(QLatin1String(name)))
                      QObject::connect(button, &QAbstractButton::clicked, &m_form,
                          [this, handler] { (this->*handler)(); });
          };
    onClick({ "BitBtn29", "GraphStep6", "GraphButton" }, &Engine::GraphClick);
    onClick({ "GraphStep5" }, &Engine::GraphStep5Click);
    onClick({ "BitBtn37" }, &Engine::ZoomGraphClick);
    onClick({ "BitBtn36" }, &Engine::BitBtn36Click);
    onClick({ "DrawIt" }, &Engine::DrawCurves);

    if (auto* chart = m_form.findChild<QChartView*>(QStringLiteral("Chart1")))
        new ChartClickFilter(chart->viewport(), [this] { ZoomGraphClick(); });
}
