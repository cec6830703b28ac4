// Labels the main window for the active kind of analysis: fan or pump words
// from the hidden translation panel, the chart titles and axis captions, and
// the comparison system choices.
#include "app/AppState.h"
#include "mainwindow/TFANFORM.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

QString word(const QWidget* form, const char* name)
{
    const auto* label = form->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

void setCaption(QWidget* form, const char* name, const QString& text)
{
    if (auto* label = form->findChild<QLabel*>(QLatin1String(name)))
        label->setText(text);
    else if (auto* button = form->findChild<QAbstractButton*>(QLatin1String(name)))
        button->setText(text);
}

} // namespace

void TFANFORM::relabelForApplication()
{
    const AppState& state = appState();
    if (!state.analysisActive())
        return;
    const bool fan = state.FanActive;
    setCaption(
        this, "Advanced_Label", word(this, fan ? "FanCurveData_Word" : "PumpCurveData_Word"));
    setCaption(this, "Curve_Eff", word(this, fan ? "FanCurve_Word" : "PumpCurve_Word"));
    setCaption(this, "Label20", word(this, fan ? "FAN_POINT1" : "PUMP_POINT1"));
    setCaption(this, "Label10", word(this, fan ? "FAN_POINT2" : "PUMP_POINT2"));
    setCaption(this, "HORIZ", word(this, fan ? "FAN_CURVE_HORIZ" : "PUMP_CURVE_HORIZ"));
    const QString title = word(this, fan ? "ChartMainTitle_Fan" : "ChartMainTitle_Pump");
    setCaption(this, "GraphTitleMain", title);
    setCaption(this, "GraphTitleMain2", title);

    auto* r4 = findChild<QAbstractButton*>(QStringLiteral("R4"));
    auto* r5 = findChild<QAbstractButton*>(QStringLiteral("R5"));
    auto* r3 = findChild<QAbstractButton*>(QStringLiteral("R3"));
    r4->setText(word(this, fan ? "Outlet_Damper_Word" : "Throtteling_Valve_Word"));
    r5->setText(word(this, "Inlet_Guide_Vane_Word"));
    r5->setVisible(fan);
    if (!fan && (r3->isChecked() || r5->isChecked()))
        r4->setChecked(true);
}
