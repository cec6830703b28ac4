/*
 * Tests whether the step 2 fields hold text and rewrites the captions that show units and currency
 * beside the fields. Both functions take the active application from the analysis state, while the
 * chosen units and the currency symbol come from the global appState(). Captions are therefore a
 * copy: after a change of unit, currency, language or application they stay stale until
 * RefreshUnitLabels runs again.
 */
#include "core/analysis/StepTwoFields.h"

#include "core/analysis/Analysis.h"
#include "core/app/AppState.h"
#include "core/form/AnalysisForm.h"
#include "core/settings/SettingChoices.h"
#include "core/text/TranslationTable.h"

namespace {

// Tests for text only: a blank space or a word that is no number counts as filled.
bool allFilled(const AnalysisForm& form, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (form.text(QLatin1String(name)).isEmpty())
            return false;
    return true;
}

} // namespace

// The pump list is the fan list plus A120, A121 and A123. A109 is tested before it receives its
// "0", so a call that finds it empty still returns false, and the next call sees it filled.
bool SystemDataComplete(Analysis& analysis)
{
    AnalysisForm& form = analysis.form();
    const AnalysisState& state = analysis.state();
    bool complete = true;
    if (state.PumpActive)
        complete
            = allFilled(form, { "A120", "A121", "A122", "A123", "A105", "A125", "A109", "A104" });
    if (complete && state.FanActive)
        complete = allFilled(form, { "A122", "A105", "A125", "A109", "A104" });

    const QString driveCost = QStringLiteral("A109");
    if (form.has(driveCost) && form.text(driveCost).isEmpty())
        form.setText(driveCost, QStringLiteral("0"));
    return complete;
}

void RefreshUnitLabels(Analysis& analysis)
{
    AnalysisForm& form = analysis.form();
    const TranslationTable& table = analysis.table();
    const AppState& state = appState();
    const bool pump = analysis.state().PumpActive;
    const auto setCaption = [&form](const QString& name, const QString& text) {
        form.setText(name, text);
    };

    // An unknown fan pressure code falls back to the first unit; any other
    // unknown code shows no unit.
    const auto caption = [&table](UnitChoice choice, int code) {
        // The English caption doubles as the key into the translation table; a null pointer means
        // the code has no caption.
        const char* english = unitChoiceCaption(choice, code);
        return english ? table.text(english) : QString();
    };
    const int fanPressure = unitChoiceCaption(UnitChoice::FanPressure, state.FanPressureUnit)
        ? state.FanPressureUnit
        : 0;
    // Without an active pump the fan units apply, also when no analysis is active.
    const QString pressure = pump ? caption(UnitChoice::PumpPressure, state.PumpPressureUnit)
                                  : caption(UnitChoice::FanPressure, fanPressure);
    const QString flow = pump ? caption(UnitChoice::PumpFlow, state.PumpFlowUnit)
                              : caption(UnitChoice::FanFlow, state.FanFlowUnit);
    const QString power = caption(UnitChoice::Power, state.PowerUnit);

    for (const QString& name :
        { QStringLiteral("A120Ext"), QStringLiteral("A121Ext"), QStringLiteral("A123Ext"),
            QStringLiteral("A155Ext"), QStringLiteral("A156Ext"), QStringLiteral("A157Ext") })
        setCaption(name, pressure);
    for (const QString& name :
        { QStringLiteral("A122Ext"), QStringLiteral("A105Ext"), QStringLiteral("A125Ext") })
        setCaption(name, power);
    for (const QString& name : { QStringLiteral("A109Ext"), QStringLiteral("A104Ext") })
        setCaption(name, state.CurrencySymbol);
    // The currency of the eighteen cost lines, E1 to E18.
    static const QStringList costCurrencies = [] {
        // The names E1 to E18 are built on the first call and kept; only the symbol written into
        // them changes.
        QStringList names;
        for (int i = 1; i <= 18; ++i)
            names << QStringLiteral("E%1").arg(i);
        return names;
    }();
    for (const QString& name : costCurrencies)
        setCaption(name, state.CurrencySymbol);
    // The price per unit of power joins both captions: "$" and a power caption of "kW" give
    // "$/kW".
    setCaption(QStringLiteral("A108Ext"), state.CurrencySymbol + QLatin1Char('/') + power);
    for (const QString& name : { QStringLiteral("A149Ext"), QStringLiteral("A150Ext"),
             QStringLiteral("A151Ext"), QStringLiteral("A152Ext"), QStringLiteral("A153Ext"),
             QStringLiteral("A154Ext"), QStringLiteral("A158Ext"), QStringLiteral("A159Ext") })
        setCaption(name, flow);

    // The heading of the curve data names the fan or the pump curve.
    setCaption(QStringLiteral("CurveHeading"),
        form.text(pump ? QStringLiteral("PumpCurve_Word") : QStringLiteral("FanCurve_Word")));
}
