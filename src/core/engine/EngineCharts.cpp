#include "core/engine/EngineCharts.h"

#include "core/analysis/Analysis.h"
#include "core/charts/AxisScale.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/CurveModel.h"
#include "core/engine/DutyCycle.h"
#include "core/engine/Energy.h"
#include "core/engine/SystemProfile.h"
#include "core/form/AnalysisForm.h"
#include "core/form/ChartData.h"
#include "core/services/Services.h"
#include "core/text/NumberText.h"
#include "core/text/TranslationTable.h"

#include <QList>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// The charts of the analysis: curves, duty cycle, power, energy and payback,
// and the buttons that show the graphs.

namespace {

// The graph pages of GraphControl.
constexpr int PowerRequiredPage = 0;
constexpr int AnnualEnergyPage = 1;
constexpr int PaybackPage = 2;
// The wizard page "Energy Savings" (step 6).
constexpr int EnergySavingsStep = 4;

// The four curve charts with their control curve, fan curve and surge line series.
struct CurveChartSeries
{
    const char* chart;
    const char* control;
    const char* fan;
    const char* surge;
    bool flowInPercent;
};

const CurveChartSeries CurveCharts[] = {
    { "CurveChart", "PointSeries1", "PointSeries2", "SurgeSeries3", true },
    { "ControlChart2", "PointSeries3", "PointSeries4", "SurgeSeries4", true },
    { "Chart1", "PointSeries1A", "PointSeries2A", "SurgeSeries1", false },
    { "Chart2", "PointSeries5", "PointSeries5A", "SurgeSeries2", false },
};

// Converts values of one quantity from the program's units into the unit the
// fields show.
FromBaseUnits displayConversion(Application application, Quantity quantity)
{
    return FromBaseUnits(application, quantity, displayUnit(application, quantity));
}

std::optional<double> toDisplay(Application application, Quantity quantity, double base)
{
    return displayConversion(application, quantity)(base);
}

// Edits the form's data of one chart and hands it back at the end of the scope;
// a chart the form does not have is left alone.
class ChartEdit
{
public:
    ChartEdit(Analysis& analysis, const char* name)
        : m_analysis(analysis.form())
        , m_name(QLatin1String(name))
        , m_data(m_analysis.chart(m_name))
    {
    }
    ~ChartEdit()
    {
        if (m_analysis.has(m_name))
            m_analysis.setChart(m_name, m_data);
    }
    ChartEdit(const ChartEdit&) = delete;
    ChartEdit& operator=(const ChartEdit&) = delete;

    ChartData& data() { return m_data; }
    ChartSeries* series(const char* name) { return m_data.find(QLatin1String(name)); }

private:
    AnalysisForm& m_analysis;
    QString m_name;
    ChartData m_data;
};

void replacePoints(
    Analysis& analysis, const char* chartName, const char* name, const QList<QPointF>& points)
{
    ChartEdit chart(analysis, chartName);
    if (ChartSeries* series = chart.series(name))
        series->points = points;
}

void replaceBars(
    Analysis& analysis, const char* chartName, const char* name, const QList<qreal>& values)
{
    ChartEdit chart(analysis, chartName);
    if (ChartSeries* series = chart.series(name))
        series->bars = values;
}

void setAxisTitle(
    Analysis& analysis, const char* chartName, Qt::Orientation orientation, const QString& title)
{
    ChartEdit chart(analysis, chartName);
    (orientation == Qt::Horizontal ? chart.data().bottom : chart.data().left).title = title;
}

// Both axes of a line chart fitted to all its series.
void fitLineChart(Analysis& analysis, const char* chartName)
{
    AxisScale::fitLines(ChartEdit(analysis, chartName).data());
}

// The value axis of a bar chart fitted to all its bar sets.
void fitBarChart(Analysis& analysis, const char* chartName)
{
    AxisScale::fitBars(ChartEdit(analysis, chartName).data());
}

QString caption(const Analysis& analysis, const char* name)
{
    return analysis.form().text(QLatin1String(name));
}

double fieldValue(const Analysis& analysis, const char* name)
{
    return TextToReal(analysis.form().text(QLatin1String(name))).value;
}

// The pressure axis of the curve charts, in the unit the fields show.
QString pressureAxisTitle(Analysis& analysis)
{
    const QString pressure = analysis.table().text(QT_TRANSLATE_NOOP("TFANFORM", "Pressure"));
    const QString unit = caption(analysis, "A120Ext");
    return unit.isEmpty() ? pressure : pressure + QStringLiteral(" (") + unit + QLatin1Char(')');
}

// The flow axis of the two curve charts that show the flow in the unit of the
// fields rather than in percent.
void titleFlowAxes(Analysis& analysis)
{
    const QString flowCaption = caption(analysis, "Label11") + QStringLiteral(" (")
        + caption(analysis, "A152Ext") + QLatin1Char(')');
    setAxisTitle(analysis, "Chart1", Qt::Horizontal, flowCaption);
    setAxisTitle(analysis, "Chart2", Qt::Horizontal, flowCaption);
}

// A pressure field in base units.
std::optional<double> pressureField(const Analysis& analysis, const char* name)
{
    const Application application = analysis.application();
    const std::optional<double> value = toBaseUnits(application, Quantity::Pressure,
        displayUnit(application, Quantity::Pressure), fieldValue(analysis, name));
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

bool horizontalAtPoint1(const Analysis& analysis)
{
    return analysis.form().checked(QStringLiteral("HORIZ"));
}

// Reads the design head, the set point and the removed drop again; a set point
// above the design head is set to it, with a message.
bool readHeads(Analysis& analysis, CurveModel& model)
{
    const std::optional<double> designHead = pressureField(analysis, "A120");
    const std::optional<double> setPoint = pressureField(analysis, "A121");
    const std::optional<double> removedDrop = pressureField(analysis, "A123");
    if (!designHead || !setPoint || !removedDrop)
        return false;
    model.DesignHead = *designHead;
    model.SetPointHead = *setPoint;
    model.RemovedDrop = *removedDrop;
    return true;
}

void applySetPointRule(Analysis& analysis, CurveModel& model)
{
    if (model.SetPointHead <= model.DesignHead)
        return;
    askMessage(analysis.services(), analysis.table(), QStringLiteral("IDS_15"),
        DialogKind::Information, DialogButton::Ok);
    AnalysisForm& fields = analysis.form();
    if (fields.has(QStringLiteral("A121")) && fields.has(QStringLiteral("A120")))
        fields.setText(QStringLiteral("A121"), fields.text(QStringLiteral("A120")));
    model.SetPointHead = model.DesignHead;
}

struct CurvePoints
{
    QList<QPointF> percent; // flow in % of the design flow
    QList<QPointF> flow; // flow in the display unit

    void reserve(qsizetype count)
    {
        percent.reserve(count);
        flow.reserve(count);
    }
    const QList<QPointF>& of(const CurveChartSeries& chart) const
    {
        return chart.flowInPercent ? percent : flow;
    }
};

void setSeries(ChartEdit& chart, const char* name, const QList<QPointF>& points)
{
    if (ChartSeries* series = chart.series(name))
        series->points = points;
}

// The fan curve between the start and the end point; nothing when a point
// cannot be shown.
std::optional<CurvePoints> fanCurvePoints(Analysis& analysis, const CurveModel& model)
{
    const std::optional<std::vector<double>> pressures
        = fanCurvePressures(model, horizontalAtPoint1(analysis));
    if (!pressures)
        return std::nullopt;
    const FromBaseUnits shownPressure
        = displayConversion(analysis.application(), Quantity::Pressure);
    const FromBaseUnits shownFlow = displayConversion(analysis.application(), Quantity::Flow);
    CurvePoints fan;
    fan.reserve(FanCurveTableLast + 1);
    for (int i = 0; i <= FanCurveTableLast; ++i) {
        const double flow = i / 100.0 * model.DesignFlow;
        if (flow < model.StartFlow || flow > model.EndFlow)
            continue;
        const std::optional<double> pressure = shownPressure((*pressures)[i]);
        const std::optional<double> shown = shownFlow(flow);
        if (!pressure || !shown)
            return std::nullopt;
        fan.percent.append(QPointF(i, *pressure));
        fan.flow.append(QPointF(*shown, *pressure));
    }
    return fan;
}

// The surge line's points; nothing when a point cannot be shown.
std::optional<CurvePoints> surgePoints(
    Analysis& analysis, const CurveModel& model, const SurgeLine& line)
{
    const FromBaseUnits shownPressure
        = displayConversion(analysis.application(), Quantity::Pressure);
    const FromBaseUnits shownFlow = displayConversion(analysis.application(), Quantity::Flow);
    CurvePoints surge;
    surge.reserve(qsizetype(line.points.size()));
    for (const SurgePoint& point : line.points) {
        const std::optional<double> pressure = shownPressure(point.pressure);
        const std::optional<double> flow = shownFlow(point.flowRatio * model.DesignFlow);
        if (!pressure || !flow)
            return std::nullopt;
        surge.percent.append(QPointF(point.flowRatio * 100, *pressure));
        surge.flow.append(QPointF(*flow, *pressure));
    }
    return surge;
}

// The fan curve between the start and the end point, and the surge line.
// Chart2's control curve is taken away; drawControlCurve draws it again.
// When the fan curve cannot be drawn the charts are left without it; when the
// surge line cannot, with a surge line of one point at the origin.
bool drawFanCurveAndSurgeLine(Analysis& analysis, CurveModel& model)
{
    titleFlowAxes(analysis);

    const std::optional<CurvePoints> fan = fanCurvePoints(analysis, model);
    const std::optional<SurgeLine> line
        = fan ? surgeLine(model, horizontalAtPoint1(analysis)) : std::nullopt;
    if (line)
        model.SurgeReferencePressure = line->referencePressure;
    const std::optional<CurvePoints> surge
        = line ? surgePoints(analysis, model, *line) : std::nullopt;

    const QList<QPointF> origin { QPointF(0, 0) };
    for (const CurveChartSeries& chart : CurveCharts) {
        ChartEdit edit(analysis, chart.chart);
        setSeries(edit, chart.fan, fan ? fan->of(chart) : QList<QPointF>());
        if (fan)
            setSeries(edit, chart.surge, surge ? surge->of(chart) : origin);
    }
    replacePoints(analysis, "Chart2", "PointSeries5", {});
    return surge.has_value();
}

// The control curve from 0 % to 110 % of the design flow, without the removed
// drop; the charts are left without it when a point cannot be shown.
bool drawControlCurve(Analysis& analysis, const CurveModel& model)
{
    const FromBaseUnits shownPressure
        = displayConversion(analysis.application(), Quantity::Pressure);
    const FromBaseUnits shownFlow = displayConversion(analysis.application(), Quantity::Flow);
    CurvePoints control;
    control.reserve(111);
    bool drawn = true;
    for (int i = 0; i <= 110 && drawn; ++i) {
        const double q = i / 100.0;
        const std::optional<double> pressure
            = shownPressure(model.SetPointHead + (model.DesignHead - model.SetPointHead) * q * q);
        const std::optional<double> flow = shownFlow(q * model.DesignFlow);
        drawn = pressure && flow;
        if (drawn) {
            control.percent.append(QPointF(i, *pressure));
            control.flow.append(QPointF(*flow, *pressure));
        }
    }
    for (const CurveChartSeries& chart : CurveCharts) {
        ChartEdit edit(analysis, chart.chart);
        setSeries(edit, chart.control, drawn ? control.of(chart) : QList<QPointF>());
    }
    return drawn;
}

QList<QPointF> powerPoints(const SystemProfile& profile)
{
    const std::array<double, PowerPointCount> kw = powerCurveKw(profile.InputPower);
    QList<QPointF> points;
    points.reserve(PowerPointCount);
    for (int p = 0; p < PowerPointCount; ++p)
        points.append(QPointF(p, std::isfinite(kw[p]) ? kw[p] : 0));
    return points;
}

QList<qreal> energyBars(const SystemProfile& profile)
{
    QList<qreal> bars { 0 };
    for (double energy : profile.AnnualEnergy)
        bars.append(std::isfinite(energy) ? energy : 0);
    return bars;
}

} // namespace

EngineCharts::EngineCharts(Analysis& analysis, CurveModel& model)
    : m_analysis(analysis)
    , m_curveModel(model)
{
}

void EngineCharts::DrawCurves()
{
    CurveModel& model = m_curveModel;

    const auto fail = [this] {
        m_analysis.state().SystemDataInvalid = true;
    };
    if (!readHeads(m_analysis, model)) {
        fail();
        return;
    }
    applySetPointRule(m_analysis, model);
    if (!drawFanCurveAndSurgeLine(m_analysis, model)) {
        fail();
        return;
    }
    if (!readHeads(m_analysis, model)) {
        fail();
        return;
    }
    if (!drawControlCurve(m_analysis, model)) {
        fail();
        return;
    }

    TitleCurveCharts();
    for (const CurveChartSeries& chart : CurveCharts)
        fitLineChart(m_analysis, chart.chart);
    // The flow axis of the curve data chart ends at the end of the fan curve.
    const std::optional<double> endFlow
        = toDisplay(m_analysis.application(), Quantity::Flow, model.EndFlow);
    if (endFlow && *endFlow > 0) {
        ChartEdit chart(m_analysis, "Chart1");
        AxisScale::fit(chart.data().bottom, 0, *endFlow, false, { 0.0, *endFlow });
    }
}

void EngineCharts::DrawDutyCharts()
{
    // A119 holds the share of 10 % flow, A110 the one of 100 %.
    DutyCycle duty;
    for (int i = 0; i < DutyStepCount; ++i) {
        const QByteArray name = "A1" + QByteArray::number(19 - i);
        duty.percent[size_t(i)]
            = TextToInteger(m_analysis.form().text(QLatin1String(name)).left(5)).value;
    }
    const std::array<double, DutyStepCount + 1> bars = dutyBars(duty);
    const QList<qreal> values(bars.begin(), bars.end());

    const QString title = m_analysis.table().text(QT_TRANSLATE_NOOP("TFANFORM", "Duty Cycle"));
    static const std::pair<const char*, const char*> charts[] = {
        { "DutyChart", "DutySeries1" },
        { "DutyCycleChart", "DutySeries2" },
        { "DutyChart3", "DutySeries3" },
    };
    for (const auto& [chart, series] : charts) {
        setAxisTitle(m_analysis, chart, Qt::Horizontal, caption(m_analysis, "Flow_Word"));
        setAxisTitle(m_analysis, chart, Qt::Vertical, caption(m_analysis, "Time_Word"));
        {
            ChartEdit edit(m_analysis, chart);
            edit.data().title = title;
        }
        replaceBars(m_analysis, chart, series, values);
        fitBarChart(m_analysis, chart);
    }

    // The duty cycle panel shows at a glance whether the shares are complete.
    ChartEdit chart(m_analysis, "DutyCycleChart");
    if (ChartSeries* set = chart.series("DutySeries2"))
        set->look
            = dutyTotal(duty) == 100 ? ChartSeries::Look::Complete : ChartSeries::Look::Incomplete;
}

void EngineCharts::DrawDrivePowerCharts(const SystemProfile& drive)
{
    replacePoints(m_analysis, "PowerChart1", "PowerRequired_Drive", powerPoints(drive));
    replaceBars(m_analysis, "PowerChart2", "PowerRequired_Anu_Drive", energyBars(drive));
    fitLineChart(m_analysis, "PowerChart1");
    fitBarChart(m_analysis, "PowerChart2");
    setSurgeSeriesActive(hasLimitFlag(drive));
}

void EngineCharts::DrawComparisonPowerCharts(const SystemProfile& profile)
{
    const QString name = caption(m_analysis, "SystemName") + QLatin1Char(' ');
    replacePoints(m_analysis, "PowerChart1", "PowerRequired_Compare", powerPoints(profile));
    {
        ChartEdit chart(m_analysis, "PowerChart1");
        if (ChartSeries* series = chart.series("PowerRequired_Compare"))
            series->legend = name;
    }
    replaceBars(m_analysis, "PowerChart2", "PowerRequired_Anu_Compare", energyBars(profile));
    {
        ChartEdit chart(m_analysis, "PowerChart2");
        if (ChartSeries* set = chart.series("PowerRequired_Anu_Compare"))
            set->legend = name;
    }
    fitLineChart(m_analysis, "PowerChart1");
    fitBarChart(m_analysis, "PowerChart2");
}

void EngineCharts::DrawPaybackChart(const PaybackSeries& series)
{
    QList<QPointF> savings;
    QList<QPointF> zero;
    for (int year = 0; year <= PaybackSeriesYears; ++year) {
        const double value = series[size_t(year)];
        savings.append(QPointF(year, std::isfinite(value) ? value : 0));
        zero.append(QPointF(year, 0));
    }
    replacePoints(m_analysis, "PayBackChart1", "PaybackChart", savings);
    replacePoints(m_analysis, "PayBackChart1", "PayBackNull", zero);
    const std::optional<int> years
        = paybackChartYears(m_analysis.form().index(QStringLiteral("YearsCombo")));
    FitPaybackChart(years.value_or(PaybackSeriesYears));
}

void EngineCharts::FitPaybackChart(int years)
{
    ChartEdit chart(m_analysis, "PayBackChart1");
    ChartAxis& time = chart.data().bottom;
    time.minimum = 0;
    time.maximum = years;
    // One tick a year.
    time.dynamicTicks = true;
    time.tickAnchor = 0;
    time.tickInterval = 1;

    const ChartSeries* savings = chart.series("PaybackChart");
    if (!savings || savings->points.size() != PaybackSeriesYears + 1)
        return;
    PaybackSeries values {};
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (qsizetype year = 0; year <= PaybackSeriesYears; ++year) {
        const QPointF& point = savings->points.at(year);
        values[size_t(year)] = point.y();
        if (point.x() <= years) {
            lowest = std::min(lowest, point.y());
            highest = std::max(highest, point.y());
        }
    }
    // A start below 0 fixes the minimum 10 % below it; the maximum stays
    // automatic, with the ticks at round steps from 0.
    const PaybackAxis rule = ::paybackAxis(values);
    AxisScale::FixedEnds fixed;
    if (rule.fixedMinimum)
        fixed.minimum = rule.minimum;
    AxisScale::fit(chart.data().left, lowest, highest, true, fixed);
}

void EngineCharts::ClearCurveCharts()
{
    // Empty curve charts of the analysis's own units: no axis keeps the
    // unit or the range of the analysis before.
    for (const CurveChartSeries& chart : CurveCharts) {
        for (const char* series : { chart.control, chart.fan, chart.surge })
            replacePoints(m_analysis, chart.chart, series, {});
        ChartEdit edit(m_analysis, chart.chart);
        for (ChartAxis* axis : { &edit.data().bottom, &edit.data().left }) {
            axis->minimum = 0;
            axis->maximum = 100;
            axis->dynamicTicks = false;
        }
    }
    TitleCurveCharts();
    setSurgeSeriesActive(false);
}

void EngineCharts::TitleCurveCharts()
{
    const QString pressureCaption = pressureAxisTitle(m_analysis);
    for (const CurveChartSeries& chart : CurveCharts)
        setAxisTitle(m_analysis, chart.chart, Qt::Vertical, pressureCaption);
    titleFlowAxes(m_analysis);
}

void EngineCharts::setSurgeSeriesActive(bool active)
{
    for (const CurveChartSeries& chart : CurveCharts) {
        ChartEdit edit(m_analysis, chart.chart);
        if (ChartSeries* series = edit.series(chart.surge))
            series->visible = active;
    }
}

void EngineCharts::GraphClick()
{
    AnalysisForm& form = m_analysis.form();
    const bool savingsStep = form.index(QStringLiteral("CalcPanel")) == EnergySavingsStep;
    m_analysis.showViews({ "GraphPanel" });
    form.setIndex(QStringLiteral("GraphControl"), savingsStep ? PaybackPage : PowerRequiredPage);
}

void EngineCharts::GraphStep5Click()
{
    AnalysisForm& form = m_analysis.form();
    const bool savingsStep = form.index(QStringLiteral("CalcPanel")) == EnergySavingsStep;
    m_analysis.showViews({ "GraphPanel" });
    form.setIndex(QStringLiteral("GraphControl"), savingsStep ? PaybackPage : AnnualEnergyPage);
}

void EngineCharts::ZoomGraphClick()
{
    m_analysis.form().setShown(QStringLiteral("ADVANCEDGRAPH"), true);
}

void EngineCharts::BitBtn36Click()
{
    m_analysis.form().setShown(QStringLiteral("ADVANCEDGRAPH"), false);
    m_analysis.form().setShown(QStringLiteral("FanAdvanced"), true);
}
