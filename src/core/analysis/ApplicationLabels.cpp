// Labels the analysis for the active kind of analysis: fan or pump words
// from the hidden translation panel, the chart titles and axis captions, and
// the comparison system choices.
#include "core/analysis/Analysis.h"
#include "core/app/AppState.h"

#include <functional>

namespace {

// The curve series of the four curve charts: the machine curve of each is
// the fan curve or the pump curve.
constexpr std::pair<const char*, const char*> MachineCurves[] = {
    { "CurveChart", "PointSeries2" },
    { "Chart1", "PointSeries2A" },
    { "Chart2", "PointSeries5A" },
    { "ControlChart2", "PointSeries4" },
};

} // namespace

// Titles and axis captions of the charts, in the language of the texts.
void Analysis::relabelCharts()
{
    // There is no check for an active analysis here, unlike in relabelForApplication(); without
    // one the fan words are used.
    const bool fan = !m_state.PumpActive;
    const auto word = [this](const char* name) { return m_form.text(QLatin1String(name)); };
    // Works on a copy of the chart: a change reaches the form only through setChart(). A chart the
    // form does not have is skipped, so callers can name charts freely.
    const auto edit = [this](const char* name, const std::function<void(ChartData&)>& change) {
        const QString key = QLatin1String(name);
        if (!m_form.has(key))
            return;
        ChartData chart = m_form.chart(key);
        change(chart);
        m_form.setChart(key, chart);
    };

    // The words are the texts of form components, so they follow the language the form was last
    // switched to.
    const QString flow = word("Flow_Word");
    const QString curveTitle = word(fan ? "ChartMainTitle_Fan" : "ChartMainTitle_Pump");
    for (const char* name : { "CurveChart", "ControlChart2" })
        edit(name, [&](ChartData& chart) { chart.title = curveTitle; });
    const QString machine = word(fan ? "FanCurve_Word" : "PumpCurve_Word");
    // The series name is captured by an explicit copy, because a structured binding cannot be
    // captured by reference in C++17. A chart without that series keeps its legends.
    for (const auto& [name, series] : MachineCurves)
        edit(name, [&, series = series](ChartData& chart) {
            if (ChartSeries* curve = chart.find(QLatin1String(series)))
                curve->legend = machine;
        });
    // PayBackChart1 is not in this list, as its bottom axis gets a title of its own below.
    for (const char* name :
        { "CurveChart", "PowerChart1", "PowerChart2", "DutyChart3", "ControlChart2" })
        edit(name, [&](ChartData& chart) { chart.bottom.title = flow; });

    // The graphs carry the titles of their pages.
    edit("PowerChart1", [this](ChartData& chart) {
        // QT_TRANSLATE_NOOP only marks the literal for translation and returns it unchanged; the
        // lookup happens in m_table when this runs, so each language switch gives a new text.
        chart.left.title = m_table.text(QT_TRANSLATE_NOOP("TFANFORM", "kW"));
        chart.title = m_table.text(QT_TRANSLATE_NOOP("TFANFORM", "Power Required"));
    });
    edit("PowerChart2", [this](ChartData& chart) {
        chart.left.title = m_table.text(QT_TRANSLATE_NOOP("TFANFORM", "kWh"));
        chart.title = m_table.text(QT_TRANSLATE_NOOP("TFANFORM", "Annual Energy Required"));
    });
    // The currency symbol is read at each relabelling. With "$" as the symbol and "Savings" as the
    // word, the axis reads "Savings ($)".
    edit("PayBackChart1", [&](ChartData& chart) {
        chart.left.title = word("Savings_Word") + QStringLiteral(" (") + appState().CurrencySymbol
            + QLatin1Char(')');
        chart.bottom.title = GetText(m_table, QStringLiteral("IDS_89"));
    });
    edit("DutyChart3", [this](ChartData& chart) {
        chart.title = m_table.text(QT_TRANSLATE_NOOP("TFANFORM", "Duty Cycle"));
    });
}

void Analysis::relabelForApplication()
{
    // Without an active analysis there is no kind to label for, so the captions and charts stay as
    // they are.
    if (!m_state.analysisActive())
        return;
    const bool fan = m_state.FanActive;
    const auto word = [this](const char* name) { return m_form.text(QLatin1String(name)); };
    const auto setCaption = [this](const char* name, const QString& text) {
        m_form.setText(QLatin1String(name), text);
    };
    setCaption("Advanced_Label", word(fan ? "FanCurveData_Word" : "PumpCurveData_Word"));
    const QString curve = word(fan ? "FanCurve_Word" : "PumpCurve_Word");
    setCaption("Curve_Eff", curve);
    setCaption("CurveHeading", curve);
    setCaption("Label20", word(fan ? "FAN_POINT1" : "PUMP_POINT1"));
    setCaption("Label10", word(fan ? "FAN_POINT2" : "PUMP_POINT2"));
    setCaption("HORIZ", word(fan ? "FAN_CURVE_HORIZ" : "PUMP_CURVE_HORIZ"));
    const QString title = word(fan ? "ChartMainTitle_Fan" : "ChartMainTitle_Pump");
    setCaption("GraphTitleMain", title);
    setCaption("GraphTitleMain2", title);

    setCaption("R4", word(fan ? "Outlet_Damper_Word" : "Throtteling_Valve_Word"));
    setCaption("R5", word("Inlet_Guide_Vane_Word"));
    // The inlet guide vane choice is offered for fans only. Its caption is set in both cases, so
    // it is right when a fan analysis shows it again.
    m_form.setShown(QStringLiteral("R5"), fan);
    // A pump analysis cannot keep R3 or the hidden R5 as its choice. With R5 checked from an
    // earlier fan analysis, for example, the choice moves to R4; other choices stay, and a fan
    // analysis changes none.
    if (!fan
        && (m_form.checked(QStringLiteral("R3")) || m_form.checked(QStringLiteral("R5"))))
        m_form.setChecked(QStringLiteral("R4"), true);

    relabelCharts();
}
