#include "core/engine/Engine.h"

#include "core/analysis/Analysis.h"
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/app/Matrix.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/CurveModel.h"
#include "core/engine/DutyCycle.h"
#include "core/engine/Energy.h"
#include "core/engine/SystemProfile.h"
#include "core/services/Services.h"
#include "core/text/NumberText.h"

#include <cmath>
#include <optional>

// The curve model and the comparison systems on the form: reading the
// system and curve data, recalculating, showing the chosen comparison system.
//
// Fields are read with TextToReal and converted to the engine's base units
// (in wg / ft wg, cfm / GPM, HP) where they are read; values the engine writes
// back are converted to the selected display unit and shown with 2 decimals
// (flows and pressures) or 1 decimal (efficiencies in percent).

namespace {

// An arithmetic failure while reading or writing a field: a missing field, a
// unit without a factor or a value that is not finite. Caught inside the
// operation that raised it; it never leaves this file.
struct EngineFailure
{
};

// The flow steps of the energy calculations, 100 % first, and the suffixes of
// their labels: POWER100 / SURGE100, POWER90 / SURGE090, ...
QString stepSuffix(int percent)
{
    return QString::number(percent);
}

QString paddedStepSuffix(int percent)
{
    return QStringLiteral("%1").arg(percent, 3, 10, QLatin1Char('0'));
}

// The names of the comparison systems and of the design-limit note, as the
// captions of their (hidden) name labels give them.
constexpr HiddenCaption DesignLimitsNote
    = { "System_Design_Limits", QT_TRANSLATE_NOOP("TFANFORM", " * = System Design Limits") };

// Reads and writes the form's fields and labels for the engine.
class WindowFields
{
public:
    explicit WindowFields(Analysis& analysis)
        : m_table(analysis.table())
        , m_form(analysis.form())
        , m_application(analysis.application())
    {
    }

    Application application() const { return m_application; }

    QString text(const char* name) const
    {
        const QString key = QLatin1String(name);
        if (!m_form.has(key))
            throw EngineFailure {};
        return m_form.text(key);
    }

    void setText(const char* name, const QString& text) const
    {
        const QString key = QLatin1String(name);
        if (!m_form.has(key))
            throw EngineFailure {};
        m_form.setText(key, text);
    }

    // The number a field shows, as entered.
    double value(const char* name) const
    {
        const double number = TextToReal(text(name)).value;
        if (!std::isfinite(number))
            throw EngineFailure {};
        return number;
    }

    // The number a field shows, in base units.
    double base(const char* name, Quantity quantity) const
    {
        const std::optional<double> converted = toBaseUnits(
            m_application, quantity, displayUnit(m_application, quantity), value(name));
        if (!converted || !std::isfinite(*converted))
            throw EngineFailure {};
        return *converted;
    }

    // Writes a base value into a field in the display unit with the decimals.
    void writeBase(const char* name, Quantity quantity, double baseValue, int decimals) const
    {
        const std::optional<double> shown = fromBaseUnits(
            m_application, quantity, displayUnit(m_application, quantity), baseValue);
        if (!shown || !std::isfinite(*shown))
            throw EngineFailure {};
        setText(name, FormatFixed(decimals, *shown));
    }

    // Writes a number as entered (no conversion) with the decimals.
    void write(const char* name, double number, int decimals) const
    {
        if (!std::isfinite(number))
            throw EngineFailure {};
        setText(name, FormatFixed(decimals, number));
    }

    bool checked(const char* name) const { return m_form.checked(QLatin1String(name)); }

    void setCaption(const QString& name, const QString& caption) const
    {
        if (m_form.has(name))
            m_form.setText(name, caption);
    }

    QString caption(const QString& name) const { return m_form.text(name); }

    // The caption of a name label; the form's own text when it has no such label.
    QString nameCaption(const HiddenCaption& name) const
    {
        const QString key = QLatin1String(name.label);
        if (m_form.has(key))
            return m_form.text(key);
        return m_table.text(name.english);
    }

    bool shown(const char* name) const
    {
        const QString key = QLatin1String(name);
        return m_form.has(key) && m_form.shown(key);
    }

    void setShown(std::initializer_list<const char*> names, bool visible) const
    {
        for (const char* name : names)
            if (m_form.has(QLatin1String(name)))
                m_form.setShown(QLatin1String(name), visible);
    }

private:
    const TranslationTable& m_table;
    AnalysisForm& m_form;
    Application m_application;
};

// A number as the window shows a power, an energy or an amount: grouped and
// whole; a value that is not finite shows as 0 (it never should).
QString grouped(double x)
{
    return FormatGrouped(std::isfinite(x) ? x : 0.0);
}

} // namespace

Engine::Engine(Analysis& analysis)
    : m_analysis(analysis)
{
}

void Engine::connectControls()
{
    AnalysisForm& form = m_analysis.form();
    // Only a click runs a handler: checking a button from code (reading an
    // analysis file, starting an analysis) does not.
    form.setCommand({ "HORIZ" }, [this] { HORIZClick(); });
    form.setCommand({ "R1" }, [this] { R1Click(); });
    form.setCommand({ "R2" }, [this] { R2Click(); });
    form.setCommand({ "R4" }, [this] { R4Click(); });
    form.setCommand({ "R5" }, [this] { R5Click(); });
    form.setCommand({ "BitBtn29", "GraphStep6", "GraphButton" }, [this] { GraphClick(); });
    form.setCommand({ "GraphStep5" }, [this] { GraphStep5Click(); });
    form.setCommand({ "BitBtn37", "Chart1" }, [this] { ZoomGraphClick(); });
    form.setCommand({ "BitBtn36" }, [this] { BitBtn36Click(); });
    form.setCommand({ "DrawIt" }, [this] { DrawCurves(); });

    if (m_yearsFollowed)
        return;
    m_yearsFollowed = true;
    QObject::connect(&form, &AnalysisForm::changed, &form,
        [this, &form](const QString& name, AnalysisForm::Aspect aspect) {
            if (aspect == AnalysisForm::Aspect::Index && name == QLatin1String("YearsCombo"))
                YearsComboChange(form.index(name));
        });
}

// ---------------------------------------------------------------------------
// Recalculation

void Engine::Recalculate()
{
    RefreshUnitLabels(m_analysis);
    AnalysisState& state = m_analysis.state();
    state.SystemDataInvalid = false;
    if (!SystemDataComplete(m_analysis))
        return;

    CurveChangeState& change = m_curveChange;
    if (appState().MainFormReady && change.SystemDataChanged) {
        // The design head or shaft power changed: the curve data starts again
        // from its defaults and the values that follow from the system data.
        m_analysis.inputFields().forgetRememberedCurveTexts();
        change.SystemDataChanged = false;
        m_analysis.inputFields().set_fields5(0);
        if (!CheckCurveData(false))
            return;
        BuildCurveModel();
        try {
            const WindowFields fields(m_analysis);
            fields.write("A154", 2 * fields.value("A153"), 2);
            fields.setText("A159", fields.text("A154"));
            fields.setText("A150", fields.text("A149"));
            fields.write("A151", 0.5 * fields.value("A150"), 2);
            fields.write("A155", 1.2 * fields.value("A120"), 2);
        } catch (const EngineFailure&) {
            state.SystemDataInvalid = true;
        }
    }

    BuildCurveModel();
    ProcessDutyCycle();
    DrawCurves();
    ComputeSystemEnergy();
    ComputeCostTotals();
    DrawCurves();
}

// ---------------------------------------------------------------------------
// The curve model

void Engine::BuildCurveModel()
{
    CurveModel& model = m_curveModel;
    try {
        const WindowFields fields(m_analysis);
        const Application application = fields.application();
        const bool fan = application == Application::Fan;

        CurveInputs inputs;
        inputs.flowConstant = flowConstant(application);
        inputs.designHead = fields.base("A120", Quantity::Pressure);
        inputs.setPointHead = fields.base("A121", Quantity::Pressure);
        inputs.removedDrop = fields.base("A123", Quantity::Pressure);
        inputs.startFlow = fields.base("A158", Quantity::Flow);
        inputs.endFlow = fields.base("A159", Quantity::Flow);
        inputs.shaftPower = fields.base("A122", Quantity::Power);
        // The two locks are radio buttons: the design flow is the input only
        // while its lock is checked.
        inputs.efficiencyIsInput = fields.checked("LOCKA144") || !fields.checked("LOCKA149");
        inputs.designEfficiencyPercent = fields.value("A144");
        inputs.designFlow = fields.base("A149", Quantity::Flow);
        inputs.peakEfficiencyPercent = fields.value("A145");
        inputs.additionalEfficiencyPercent = fields.value("A146");
        inputs.peakEfficiencyFlow = fields.base("A150", Quantity::Flow);
        inputs.additionalEfficiencyFlow = fields.base("A151", Quantity::Flow);
        inputs.point1Flow = fields.base("A152", Quantity::Flow);
        inputs.point2Flow = fields.base("A154", Quantity::Flow);
        inputs.point1Pressure = fields.base("A155", Quantity::Pressure);
        inputs.point2Pressure = fields.base("A157", Quantity::Pressure);
        inputs.horizontalAtPoint1 = fields.checked("HORIZ");

        const CurveBuildResult result = buildCurveModel(model, inputs, Matrices());

        // The end of the curve lies before its start: the start moves.
        if (result.startMovedToEnd) {
            askMessage(m_analysis.services(), m_analysis.table(),
                fan ? QStringLiteral("IDS_25") : QStringLiteral("IDS_27"), DialogKind::Information,
                DialogButton::Ok);
            fields.setText("A158", fan ? QStringLiteral("0") : fields.text("A159"));
        }

        if (result.reached == CurveBuildStep::Heads && inputs.efficiencyIsInput) {
            // The design flow could not be derived; the efficiencies entered stand.
            model.DesignEfficiency = inputs.designEfficiencyPercent / 100;
            model.ControlEfficiency = model.DesignEfficiency;
            model.ReducedControlEfficiency = 0.9 * model.DesignEfficiency;
            model.PeakEfficiency = inputs.peakEfficiencyPercent / 100;
            model.AdditionalEfficiency = inputs.additionalEfficiencyPercent / 100;
        }
        const bool designPointKnown = result.reached >= CurveBuildStep::DesignPoint;
        if (!inputs.efficiencyIsInput && designPointKnown) {
            if (result.efficiencyLimitedToPeak) {
                const QString key = fan ? QStringLiteral("IDS_26") : QStringLiteral("IDS_28");
                ShowCurveNote(GetText(m_analysis.table(), key), key);
                fields.writeBase("A149", Quantity::Flow, model.DesignFlow, 2);
            } else {
                ShowCurveNote(QString());
            }
            fields.write("A144", model.DesignEfficiency * 100, 1);
        }
        if (designPointKnown
            || (inputs.efficiencyIsInput && result.reached == CurveBuildStep::Heads)) {
            fields.write("A147", model.ControlEfficiency * 100, 1);
            fields.write("A148", model.ReducedControlEfficiency * 100, 1);
        }
        if (inputs.efficiencyIsInput && designPointKnown)
            fields.writeBase("A149", Quantity::Flow, model.DesignFlow, 2);

        if (result.reached >= CurveBuildStep::CurvePoints) {
            fields.writeBase("A153", Quantity::Flow, model.DesignFlow, 2);
            fields.writeBase("A156", Quantity::Pressure, model.DesignPointPressure, 2);
        }
        if (result.reached >= CurveBuildStep::Normalized) {
            const char* heads[] = { "H1", "H2", "H3" };
            const char* flows[] = { "Q1", "Q2", "Q3" };
            for (size_t i = 0; i < 3; ++i) {
                fields.setCaption(QLatin1String(heads[i]),
                    FormatFixed(0, model.NormalizedHead[i] * 100) + QLatin1Char('%'));
                fields.setCaption(QLatin1String(flows[i]),
                    FormatFixed(0, model.NormalizedFlow[i] * 100) + QLatin1Char('%'));
            }
        }
        if (!result.ok())
            m_analysis.state().SystemDataInvalid = true;
    } catch (const EngineFailure&) {
        m_analysis.state().SystemDataInvalid = true;
    }
}

void Engine::ResetCurveModel()
{
    m_curveChange = CurveChangeState {};
    m_analysis.inputFields().forgetRememberedCurveTexts();
    ClearCurveCharts();
    setSurgeSeriesActive(false);
}

void Engine::NoteSystemDataChange()
{
    const WindowFields fields(m_analysis);
    try {
        if (noteSystemDataChange(m_curveChange, fields.value("A120"), fields.value("A122")))
            m_analysis.inputFields().forgetRememberedCurveTexts();
    } catch (const EngineFailure&) {
        m_analysis.state().SystemDataInvalid = true;
    }
}

void Engine::RememberSystemData()
{
    const WindowFields fields(m_analysis);
    try {
        rememberSystemData(m_curveChange, fields.value("A120"), fields.value("A122"));
    } catch (const EngineFailure&) {
        m_analysis.state().SystemDataInvalid = true;
    }
}

namespace {

void setAdvancedTextColour(Analysis& analysis, bool visible)
{
    for (int number = 44; number <= 59; ++number)
        analysis.form().setLook(QStringLiteral("A1%1").arg(number),
            visible ? AnalysisForm::Look::Normal : AnalysisForm::Look::Hidden);
}

} // namespace

void Engine::HideAdvancedFieldText()
{
    setAdvancedTextColour(m_analysis, false);
}

void Engine::ShowAdvancedFieldText()
{
    setAdvancedTextColour(m_analysis, true);
}

void Engine::HORIZClick()
{
    if (m_analysis.state().FileLoading)
        return;
    if (!CheckCurveData(true))
        return;
    BuildCurveModel();
    DrawCurves();
}

// ---------------------------------------------------------------------------
// Power at part flow and the comparison systems

void Engine::ClearLimitMarks()
{
    const WindowFields fields(m_analysis);
    fields.setCaption(QStringLiteral("SurgeLabel"), QString());
    fields.setCaption(QStringLiteral("SurgeLabel2"), QString());
    for (int percent = 100; percent >= 10; percent -= 10) {
        fields.setCaption(QStringLiteral("SURGE") + paddedStepSuffix(percent), QStringLiteral(" "));
        fields.setCaption(QStringLiteral("SD") + paddedStepSuffix(percent), QStringLiteral(" "));
    }
}

void Engine::ComputeSystemEnergy()
{
    AnalysisState& state = m_analysis.state();
    try {
        const WindowFields fields(m_analysis);
        const Application application = fields.application();
        const bool fan = application == Application::Fan;

        const double shaftPower = fields.base("A122", Quantity::Power);
        const double motorPower = fields.base("A105", Quantity::Power);
        // The drive power takes part in the system data checks only.
        fields.base("A125", Quantity::Power);
        const std::optional<MotorData> motor
            = motorData(shaftPower, motorPower, fields.value("A106"), fields.value("A107"));
        if (!motor)
            throw EngineFailure {};
        const double electricityPrice = fields.value("A104");

        CurveModel& model = m_curveModel;
        const bool horizontal = fields.checked("HORIZ");
        // Drawing the curves refreshed the surge line's anchor; the same
        // again here, so that the limits never depend on a stale anchor.
        updateSurgeReference(model, horizontal);

        SystemProfiles& profiles = m_profiles;
        const ProfileStatus status
            = computeSystemProfiles(application, model, horizontal, *motor, profiles);
        if (status == ProfileStatus::NegativeSystemHead) {
            askMessage(m_analysis.services(), m_analysis.table(),
                fan ? QStringLiteral("IDS_16") : QStringLiteral("IDS_17"), DialogKind::Information,
                DialogButton::Ok);
            // Back to the basic view of the system data.
            m_analysis.navigation().selectPageQuietly(1);
            fields.setShown({ "CalcPanel", "EnergySavingsPanel", "Step2" }, true);
            fields.setShown(
                { "GraphPanel", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH" }, false);
            return;
        }
        if (status != ProfileStatus::Ok)
            throw EngineFailure {};

        // Annual energy of every system the application has.
        std::vector<SystemProfile*> computed = { &profiles.Drive, &profiles.damper(application),
            &profiles.Cycling, &profiles.ConstantVolume };
        if (fan)
            computed.push_back(&profiles.GuideVane);
        for (SystemProfile* profile : computed) {
            const AnnualEnergy energy
                = annualEnergy(profile->InputPower, hoursAtStep(), electricityPrice);
            if (!energy.ok)
                throw EngineFailure {};
            profile->AnnualEnergy = energy.perStep;
            profile->TotalEnergy = energy.total;
            profile->EnergyCost = energy.cost;
        }

        // The drive column of the energy calculations, with its limit marks.
        const SystemProfile& drive = profiles.Drive;
        ClearLimitMarks();
        setSurgeSeriesActive(false);
        if (hasLimitFlag(drive)) {
            fields.setCaption(QStringLiteral("SurgeLabel2"), fields.nameCaption(DesignLimitsNote));
            setSurgeSeriesActive(true);
        }
        for (int percent = 100; percent >= 10; percent -= 10) {
            const size_t step = size_t(percent / 10 - 1);
            fields.setCaption(QStringLiteral("SD") + paddedStepSuffix(percent),
                drive.LimitFlag[size_t(percent)] ? QStringLiteral("*") : QStringLiteral(" "));
            fields.setCaption(QStringLiteral("POWERD") + stepSuffix(percent),
                grouped(kilowattsFromHorsepower(drive.InputPower[size_t(percent)])));
            fields.setCaption(
                QStringLiteral("END") + stepSuffix(percent), grouped(drive.AnnualEnergy[step]));
        }
        fields.setCaption(QStringLiteral("DRIVETOTALKWHR"), grouped(drive.TotalEnergy));
        DrawDrivePowerCharts();
    } catch (const EngineFailure&) {
        if (state.PageChangeInProgress)
            askMessage(m_analysis.services(), m_analysis.table(), QStringLiteral("IDS_18"),
                DialogKind::Information, DialogButton::Ok);
        ShowCurveNote(GetText(m_analysis.table(), QStringLiteral("IDS_19")), QStringLiteral("IDS_19"));
        state.SystemDataInvalid = true;
    }
}

void Engine::ShowComparisonSystem(ComparisonSystem system)
{
    const WindowFields fields(m_analysis);
    const Application application = fields.application();
    // A pump has no inlet guide vanes: its damper stands in for them.
    if (system == ComparisonSystem::GuideVane && application == Application::Pump)
        system = ComparisonSystem::Damper;
    const SystemProfile* profile = profileOf(m_profiles, system, application);
    if (!profile)
        return;

    fields.setCaption(QStringLiteral("SystemName"), fields.nameCaption(nameOf(system, application)));
    for (int percent = 100; percent >= 10; percent -= 10) {
        const size_t step = size_t(percent / 10 - 1);
        fields.setCaption(QStringLiteral("POWER") + stepSuffix(percent),
            grouped(kilowattsFromHorsepower(profile->InputPower[size_t(percent)])));
        fields.setCaption(
            QStringLiteral("ENC") + stepSuffix(percent), grouped(profile->AnnualEnergy[step]));
    }
    DrawComparisonPowerCharts(system);
    fields.setCaption(QStringLiteral("COMPARETOTALKWHR"), grouped(profile->TotalEnergy));
    m_selectedComparisonEnergy = profile->TotalEnergy;
    fields.setCaption(QStringLiteral("ENERGYCOSTCOMPARE"),
        grouped(profile->EnergyCost) + QLatin1Char(' ') + appState().CurrencySymbol);

    // Outlet dampers (throttling valve) and inlet guide vanes mark the steps
    // outside the system design limits; constant volume and cycling have no
    // limits, so the marks of a system shown before them go.
    const bool marked = marksDesignLimits(system) && hasLimitFlag(*profile);
    fields.setCaption(
        QStringLiteral("SurgeLabel"), marked ? fields.nameCaption(DesignLimitsNote) : QString());
    for (int percent = 100; percent >= 10; percent -= 10)
        fields.setCaption(QStringLiteral("SURGE") + paddedStepSuffix(percent),
            marked && profile->LimitFlag[size_t(percent)] ? QStringLiteral("*")
                                                          : QStringLiteral(" "));
}

void Engine::R1Click()
{
    ShowComparisonSystem(ComparisonSystem::ConstantVolume);
}

void Engine::R2Click()
{
    ShowComparisonSystem(ComparisonSystem::Cycling);
}

void Engine::R4Click()
{
    ShowComparisonSystem(ComparisonSystem::Damper);
}

void Engine::R5Click()
{
    ShowComparisonSystem(ComparisonSystem::GuideVane);
}

double Engine::selectedComparisonEnergy() const
{
    return m_selectedComparisonEnergy;
}
