/*
 * Collects the figures from the form, has the plausibility rules judge them and shows the
 * resulting warnings as text in one note. update() drives the work: gather() reads the fields and
 * the curve model, plausibilityWarnings() picks the warnings and line() words each of them.
 * Nothing is kept between calls, so update() has to run again after the figures change.
 */
#include "core/engine/PlausibilityNote.h"

#include "core/analysis/Analysis.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/EngineFields.h"
#include "core/text/NumberText.h"

namespace {

const QString NoteName = QStringLiteral("PlausibilityNote");

// The number a field shows (in base units for a quantity); empty when the
// field is empty or does not hold a number.
std::optional<double> figure(
    const EngineFields& fields, const char* name, std::optional<Quantity> quantity = {})
{
    // An EngineFailure becomes an empty figure here, so one unreadable field silences only the
    // rules that need it. The empty text is tested first, so that it counts as not entered
    // whatever number TextToReal would make of it.
    try {
        if (fields.text(name).isEmpty())
            return std::nullopt;
        return quantity ? fields.base(name, *quantity) : fields.value(name);
    } catch (const EngineFailure&) {
        return std::nullopt;
    }
}

} // namespace

PlausibilityNote::PlausibilityNote(Analysis& analysis, const CurveModel& model)
    : m_analysis(analysis)
    , m_model(model)
{
}

PlausibilityFigures PlausibilityNote::gather() const
{
    const EngineFields fields(m_analysis);
    PlausibilityFigures figures;
    figures.flowConstant = flowConstant(fields.application());
    figures.designHead = figure(fields, "A120", Quantity::Pressure);
    figures.shaftPower = figure(fields, "A122", Quantity::Power);
    figures.designFlow = figure(fields, "A149", Quantity::Flow);
    figures.peakEfficiencyPercent = figure(fields, "A145");
    // Motor and drive power are only compared with each other, so they stay in the unit shown; the
    // shaft power enters a formula with the flow constant and needs base units.
    figures.motorPower = figure(fields, "A105");
    figures.drivePower = figure(fields, "A125");
    // The curve is evaluated only while the system data is valid and both design head and shaft
    // power can be read; otherwise the negative pressure rule has nothing to judge.
    if (!m_analysis.state().SystemDataInvalid && figures.designHead && figures.shaftPower)
        figures.lowestCurvePoint = lowestDrawnPressure(
            m_model, m_analysis.form().checked(QStringLiteral("HORIZ")));
    return figures;
}

QString PlausibilityNote::line(const PlausibilityWarning& warning) const
{
    const TranslationTable& table = m_analysis.table();
    const AnalysisForm& form = m_analysis.form();
    // Brings a base value back to the display unit. If the conversion fails, the base value itself
    // is shown, so that wording a warning does not fail.
    const auto shown = [this](Quantity quantity, double baseValue) {
        const Application application = m_analysis.application();
        return FormatFixed(2,
            fromBaseUnits(application, quantity, displayUnit(application, quantity), baseValue)
                .value_or(baseValue));
    };
    switch (warning.rule) {
    case PlausibilityRule::LowDesignEfficiency:
        return table
            .text(QT_TRANSLATE_NOOP("TFANFORM",
                "The design point efficiency, %1 %, is below half of the peak efficiency (%2 %)."))
            .arg(FormatFixed(1, warning.figure), FormatFixed(1, warning.reference));
    case PlausibilityRule::HeadBeyondShaftPower:
        return table
            .text(QT_TRANSLATE_NOOP("TFANFORM",
                "This shaft power cannot give the design head at the design flow: it would take "
                "an efficiency of %1 %."))
            .arg(FormatFixed(1, warning.figure));
    case PlausibilityRule::NegativeCurvePressure:
        // All four texts go into one arg() call, which replaces the markers in a single pass; a
        // percent sign inside a unit text is therefore not taken for a marker.
        return table
            .text(QT_TRANSLATE_NOOP(
                "TFANFORM", "The curve points give a negative pressure, %1 %2, at a flow of %3 %4."))
            .arg(shown(Quantity::Pressure, warning.figure), form.text(QStringLiteral("A120Ext")),
                shown(Quantity::Flow, warning.reference), form.text(QStringLiteral("A149Ext")));
    case PlausibilityRule::DriveBelowMotor:
        // The powers are quoted from the fields rather than from the warning, so they appear just
        // as entered. This expects the form to be unchanged since gather().
        return table
            .text(QT_TRANSLATE_NOOP(
                "TFANFORM", "The drive power (%1 %3) is smaller than the motor power (%2 %3)."))
            .arg(form.text(QStringLiteral("A125")), form.text(QStringLiteral("A105")),
                form.text(QStringLiteral("A105Ext")));
    }
    return QString();
}

void PlausibilityNote::update()
{
    AnalysisForm& form = m_analysis.form();
    // Without an active analysis the fields are not read at all, and the empty list hides the
    // note.
    const QList<PlausibilityWarning> warnings = m_analysis.state().analysisActive()
        ? plausibilityWarnings(gather())
        : QList<PlausibilityWarning>();
    if (warnings.isEmpty()) {
        form.setShown(NoteName, false);
        form.setText(NoteName, QString());
        return;
    }
    QStringList lines {
        m_analysis.table().text(QT_TRANSLATE_NOOP("TFANFORM", "Please check these figures:"))
    };
    for (const PlausibilityWarning& warning : warnings)
        lines << QStringLiteral("• ") + line(warning);
    // The text is set before the note is shown, and above the note is hidden before its text is
    // cleared, so it is not visible with outdated or empty content.
    form.setText(NoteName, lines.join(QLatin1Char('\n')));
    form.setShown(NoteName, true);
}
