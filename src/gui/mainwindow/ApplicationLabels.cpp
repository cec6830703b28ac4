// Labels the main window for the active kind of analysis: fan or pump words
// from the hidden translation panel, the chart titles and axis captions, and
// the comparison system choices.
#include "core/app/AppState.h"
#include "gui/mainwindow/TFANFORM.h"

#include <QAbstractButton>
#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QTabWidget>

namespace {

// Looks the text up by the label's object name. A missing label gives an empty text, which the
// callers then write as the caption or title.
QString word(const QWidget* form, const char* name)
{
    const auto* label = form->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

// Labels are tried before buttons, so one call serves both kinds of control; a name that matches
// neither changes nothing.
void setCaption(QWidget* form, const char* name, const QString& text)
{
    if (auto* label = form->findChild<QLabel*>(QLatin1String(name)))
        label->setText(text);
    else if (auto* button = form->findChild<QAbstractButton*>(QLatin1String(name)))
        button->setText(text);
}

// Null when the form has no chart view of that name; callers test the result before using it.
QChart* chartOf(const QWidget* form, const char* name)
{
    const auto* view = form->findChild<QChartView*>(QLatin1String(name));
    return view ? view->chart() : nullptr;
}

void setAxisTitle(QChart* chart, Qt::Orientation orientation, const QString& title)
{
    for (QAbstractAxis* axis : chart->axes(orientation))
        axis->setTitleText(title);
}

void setSeriesName(QWidget* form, const char* name, const QString& text)
{
    // The search covers the form's QObject descendants, so a series outside that tree keeps its
    // name.
    if (auto* series = form->findChild<QAbstractSeries*>(QLatin1String(name)))
        series->setName(text);
}

} // namespace

// Titles and axis captions of the charts, in the window's language.
void TFANFORM::relabelCharts()
{
    // Tests PumpActive rather than FanActive, so the charts get the fan words when no analysis is
    // active.
    const bool fan = !appState().PumpActive;
    const QString flow = word(this, "Flow_Word");
    const QString curveTitle = word(this, fan ? "ChartMainTitle_Fan" : "ChartMainTitle_Pump");
    for (const char* name : { "CurveChart", "ControlChart2" })
        if (QChart* chart = chartOf(this, name))
            chart->setTitle(curveTitle);
    for (const char* name : { "PointSeries2", "PointSeries2A", "PointSeries5A", "PointSeries4" })
        setSeriesName(this, name, word(this, fan ? "Fan_Word" : "Pump_Word"));
    for (const char* name :
        { "CurveChart", "PowerChart1", "PowerChart2", "DutyChart3", "ControlChart2" })
        if (QChart* chart = chartOf(this, name))
            setAxisTitle(chart, Qt::Horizontal, flow);

    const auto* graphs = findChild<QTabWidget*>(QStringLiteral("GraphControl"));
    const std::initializer_list<std::pair<const char*, QString>> valueAxes {
        { "PowerChart1", m_table.text(QT_TRANSLATE_NOOP("TFANFORM", "kW")) },
        { "PowerChart2", m_table.text(QT_TRANSLATE_NOOP("TFANFORM", "kWh")) }
    };
    int page = 0;
    // The titles come from the tabs by position: PowerChart1 takes tab 0 and PowerChart2 tab 1.
    // The page advances even when a chart is missing, so the next one still gets its own tab's
    // text. Reordering the tabs or this list means changing the other, and DutyCyclePage, as well.
    for (const auto& [name, unit] : valueAxes) {
        if (QChart* chart = chartOf(this, name)) {
            setAxisTitle(chart, Qt::Vertical, unit);
            chart->setTitle(graphs->tabText(page));
        }
        ++page;
    }
    if (QChart* payback = chartOf(this, "PayBackChart1")) {
        // Builds the caption from word and currency: "Savings" with the symbol "$" gives "Savings
        // ($)".
        setAxisTitle(payback, Qt::Vertical,
            word(this, "Savings_Word") + QStringLiteral(" (") + appState().CurrencySymbol
                + QLatin1Char(')'));
        setAxisTitle(payback, Qt::Horizontal, GetText(m_table, QStringLiteral("IDS_89")));
    }
    constexpr int DutyCyclePage = 3;
    if (QChart* duty = chartOf(this, "DutyChart3"))
        duty->setTitle(graphs->tabText(DutyCyclePage));
}

void TFANFORM::relabelForApplication()
{
    const AppState& state = appState();
    // Keeps the present captions when neither kind is active. Past this point FanActive alone
    // decides between fan and pump words.
    if (!state.analysisActive())
        return;
    const bool fan = state.FanActive;
    setCaption(
        this, "Advanced_Label", word(this, fan ? "FanCurveData_Word" : "PumpCurveData_Word"));
    const QString curve = word(this, fan ? "FanCurve_Word" : "PumpCurve_Word");
    setCaption(this, "Curve_Eff", curve);
    setCaption(this, "CurveHeading", curve);
    setCaption(this, "Label20", word(this, fan ? "FAN_POINT1" : "PUMP_POINT1"));
    setCaption(this, "Label10", word(this, fan ? "FAN_POINT2" : "PUMP_POINT2"));
    setCaption(this, "HORIZ", word(this, fan ? "FAN_CURVE_HORIZ" : "PUMP_CURVE_HORIZ"));
    const QString title = word(this, fan ? "ChartMainTitle_Fan" : "ChartMainTitle_Pump");
    setCaption(this, "GraphTitleMain", title);
    setCaption(this, "GraphTitleMain2", title);

    // These three buttons are used directly, without the missing-control check of setCaption, so
    // the window must contain R3, R4 and R5 under these names.
    auto* r4 = findChild<QAbstractButton*>(QStringLiteral("R4"));
    auto* r5 = findChild<QAbstractButton*>(QStringLiteral("R5"));
    auto* r3 = findChild<QAbstractButton*>(QStringLiteral("R3"));
    r4->setText(word(this, fan ? "Outlet_Damper_Word" : "Throtteling_Valve_Word"));
    r5->setText(word(this, "Inlet_Guide_Vane_Word"));
    r5->setVisible(fan);
    // R5 is hidden for a pump, so a choice left over from a fan analysis must not stay on it. With
    // R5 or R3 checked when a pump analysis starts, the choice moves to R4, which now carries the
    // throttling valve text; with another choice checked nothing moves. A fan analysis leaves the
    // choice alone.
    if (!fan && (r3->isChecked() || r5->isChecked()))
        r4->setChecked(true);

    relabelCharts();
}
