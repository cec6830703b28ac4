/*
 * Recalculates the analysis from the fields of the form. A recalculation resets the derived curve
 * fields if the system data changed, builds the curve model from the fields, then has the duty
 * cycle, charts, energy and costs worked out in that order. These parts hold a reference to the
 * same m_curveModel, so the model must be built before they run. Failures are not passed on to the
 * caller: they set SystemDataInvalid in the analysis state, which only a new recalculation clears
 * here. A changed design head or shaft power is just noted in m_curveChange and takes effect at
 * the next Recalculate.
 */
#include "core/engine/Engine.h"

#include "core/analysis/Analysis.h"
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/app/Matrix.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/EngineFields.h"
#include "core/form/AnalysisForm.h"
#include "core/services/Services.h"
#include "core/text/NumberText.h"
#include "core/text/TranslationTable.h"

#include <QObject>

// The curve model on the form: reading the system and curve data, building
// the model and recalculating the analysis with the engine's parts.

Engine::Engine(Analysis& analysis)
    : m_analysis(analysis)
    , m_checks(analysis, m_curveModel)
    , m_charts(analysis, m_curveModel)
    , m_energy(analysis, m_curveModel, m_charts, m_checks)
    , m_curveReset(analysis)
    , m_plausibility(analysis, m_curveModel)
{
}

void Engine::connectControls()
{
    AnalysisForm& form = m_analysis.form();
    // Only a click runs a handler: checking a button from code (reading an
    // analysis file, starting an analysis) does not.
    form.setCommand({ "HORIZ" }, [this] { HORIZClick(); });
    form.setCommand({ "R1" }, [this] { m_energy.R1Click(); });
    form.setCommand({ "R2" }, [this] { m_energy.R2Click(); });
    form.setCommand({ "R4" }, [this] { m_energy.R4Click(); });
    form.setCommand({ "R5" }, [this] { m_energy.R5Click(); });
    form.setCommand({ "BitBtn29", "GraphStep6", "GraphButton" }, [this] { m_charts.GraphClick(); });
    form.setCommand({ "GraphStep5" }, [this] { m_charts.GraphStep5Click(); });
    form.setCommand({ "BitBtn37", "Chart1" }, [this] { m_charts.ZoomGraphClick(); });
    form.setCommand({ "BitBtn36" }, [this] { m_charts.BitBtn36Click(); });
    form.setCommand({ "DrawIt" }, [this] { m_charts.DrawCurves(); });
    form.setCommand({ "CurveResetUndo", "CurveResetUndo2" }, [this] { m_curveReset.Undo(); });

    // The signal connection is made once; a second one would run YearsComboChange twice for each
    // change.
    if (m_yearsFollowed)
        return;
    m_yearsFollowed = true;
    QObject::connect(&form, &AnalysisForm::changed, &form,
        [this, &form](const QString& name, AnalysisForm::Aspect aspect) {
            if (aspect == AnalysisForm::Aspect::Index && name == QLatin1String("YearsCombo"))
                m_energy.YearsComboChange(form.index(name));
        });
}

// ---------------------------------------------------------------------------
// Recalculation

void Engine::Recalculate()
{
    recalculateAnalysis();
    // Runs last so that it sees the new figures, and also when the recalculation stopped early.
    m_plausibility.update();
}

void Engine::retranslateNotes()
{
    m_curveReset.retranslate();
    m_plausibility.update();
}

void Engine::recalculateAnalysis()
{
    RefreshUnitLabels(m_analysis);
    AnalysisState& state = m_analysis.state();
    // Cleared before any step, since the steps below only ever set it.
    state.SystemDataInvalid = false;
    // Leaving here keeps SystemDataChanged pending, so the defaults are still derived once the
    // data is complete.
    if (!SystemDataComplete(m_analysis))
        return;

    CurveChangeState& change = m_curveChange;
    const bool deriveDefaults = appState().MainFormReady && change.SystemDataChanged;
    if (deriveDefaults) {
        // The design head or shaft power changed: the curve data starts again
        // from its defaults and the values that follow from the system data.
        m_analysis.inputFields().forgetRememberedCurveTexts();
        // Cleared before the check below, so that a failed check does not start the reset again at
        // the next recalculation.
        change.SystemDataChanged = false;
        // Must come before set_fields5 and the writes below, which change the curve fields. Each
        // aboutToReset is paired with derived(), on the early return as well.
        m_curveReset.aboutToReset();
        m_analysis.inputFields().set_fields5(0);
        if (!m_checks.CheckCurveData(false)) {
            m_curveReset.derived();
            return;
        }
        // This first build supplies A149 and A153, from which the fields below are derived.
        BuildCurveModel();
        try {
            const EngineFields fields(m_analysis);
            // The order matters, as later lines read fields written just before. With A153 =
            // 50000, A149 = 50000 and A120 = 10, A154 and A159 become 100000, A150 becomes 50000,
            // A151 25000 and A155 12.
            fields.write("A154", 2 * fields.value("A153"), 2);
            fields.setText("A159", fields.text("A154"));
            fields.setText("A150", fields.text("A149"));
            fields.write("A151", 0.5 * fields.value("A150"), 2);
            fields.write("A155", 1.2 * fields.value("A120"), 2);
        } catch (const EngineFailure&) {
            state.SystemDataInvalid = true;
        }
    }

    // After a reset this second build takes in the fields just derived; otherwise it is the only
    // one.
    BuildCurveModel();
    if (deriveDefaults)
        m_curveReset.derived();
    m_energy.ProcessDutyCycle();
    // More than drawing: DrawCurves reads the heads into the model again, lowers a set point above
    // the design head and stores the surge reference pressure, all before the energy is computed.
    m_charts.DrawCurves();
    m_energy.ComputeSystemEnergy();
    m_energy.ComputeCostTotals();
    m_charts.DrawCurves();
}

// ---------------------------------------------------------------------------
// The curve model

void Engine::BuildCurveModel()
{
    // Fields go in as base units, and results are written back only as far as result.reached got.
    // Fields of steps not reached keep their old text.
    CurveModel& model = m_curveModel;
    try {
        const EngineFields fields(m_analysis);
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
        // Efficiency and flow are both read whichever lock is checked; with neither or both locks
        // checked the efficiency counts as the input.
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
            // For a fan the field goes to 0, otherwise it takes the text of the end flow
            // unchanged, without a conversion that could round it differently.
            fields.setText("A158", fan ? QStringLiteral("0") : fields.text("A159"));
        }

        if (result.reached == CurveBuildStep::Heads && inputs.efficiencyIsInput) {
            // The design flow could not be derived; the efficiencies entered stand.
            model.DesignEfficiency = inputs.designEfficiencyPercent / 100;
            model.ControlEfficiency = model.DesignEfficiency;
            // An entered efficiency of 80 % gives 0.80 for design and control and 0.72 here, shown
            // below as 80 in A147 and 72 in A148.
            model.ReducedControlEfficiency = 0.9 * model.DesignEfficiency;
            model.PeakEfficiency = inputs.peakEfficiencyPercent / 100;
            model.AdditionalEfficiency = inputs.additionalEfficiencyPercent / 100;
        }
        const bool designPointKnown = result.reached >= CurveBuildStep::DesignPoint;
        if (!inputs.efficiencyIsInput && designPointKnown) {
            if (result.efficiencyLimitedToPeak) {
                const QString key = fan ? QStringLiteral("IDS_26") : QStringLiteral("IDS_28");
                m_checks.ShowCurveNote(GetText(m_analysis.table(), key), key);
                // The limit changed the design flow, so here even the entered value is
                // overwritten.
                fields.writeBase("A149", Quantity::Flow, model.DesignFlow, 2);
            } else {
                m_checks.ShowCurveNote(QString());
            }
            fields.write("A144", model.DesignEfficiency * 100, 1);
        }
        // The second case covers the efficiencies filled in above without a design flow.
        if (designPointKnown
            || (inputs.efficiencyIsInput && result.reached == CurveBuildStep::Heads)) {
            fields.write("A147", model.ControlEfficiency * 100, 1);
            fields.write("A148", model.ReducedControlEfficiency * 100, 1);
        }
        // Only the value that is not the input is written back, so the user's entry is not
        // replaced by a rounded one.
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
                // A ratio of 1.2 is shown as "120%".
                fields.setCaption(QLatin1String(heads[i]),
                    FormatFixed(0, model.NormalizedHead[i] * 100) + QLatin1Char('%'));
                fields.setCaption(QLatin1String(flows[i]),
                    FormatFixed(0, model.NormalizedFlow[i] * 100) + QLatin1Char('%'));
            }
        }
        if (!result.ok())
            m_analysis.state().SystemDataInvalid = true;
    } catch (const EngineFailure&) {
        // A field that fails part way leaves the model and the fields already written as they are.
        m_analysis.state().SystemDataInvalid = true;
    }
}

void Engine::ResetCurveModel()
{
    // Drops a pending change too. The values in m_curveModel itself stay until the next build.
    m_curveChange = CurveChangeState {};
    m_analysis.inputFields().forgetRememberedCurveTexts();
    m_curveReset.clear();
    m_charts.ClearCurveCharts();
    m_charts.setSurgeSeriesActive(false);
}

void Engine::NoteSystemDataChange()
{
    const EngineFields fields(m_analysis);
    try {
        // The values are compared as the fields show them, not in base units. The change is only
        // marked; recalculateAnalysis acts on it.
        if (noteSystemDataChange(m_curveChange, fields.value("A120"), fields.value("A122")))
            m_analysis.inputFields().forgetRememberedCurveTexts();
    } catch (const EngineFailure&) {
        m_analysis.state().SystemDataInvalid = true;
    }
}

void Engine::RememberSystemData()
{
    const EngineFields fields(m_analysis);
    try {
        rememberSystemData(m_curveChange, fields.value("A120"), fields.value("A122"));
        // Reached only when both fields could be read.
        m_curveReset.fileRead();
    } catch (const EngineFailure&) {
        m_analysis.state().SystemDataInvalid = true;
    }
}

namespace {

void setAdvancedTextColour(Analysis& analysis, bool visible)
{
    // Gives A144 to A159. Only the look changes, not the text.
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
    // When the check fails, the model and charts stay as they were.
    if (!m_checks.CheckCurveData(true))
        return;
    // The model comes first because the charts are drawn from it. Energy, costs and the
    // plausibility note are not updated by this click.
    BuildCurveModel();
    m_charts.DrawCurves();
}
