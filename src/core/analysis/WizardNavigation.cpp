/*
 * Drives the six wizard pages and the views inside the System Data page. A change of the CalcPanel
 * index arrives through the form's changed signal and runs CalcPanelChange, which guards against
 * nested runs and leaves the work to changePage. That stores the fields, checks and recalculates,
 * and then either resets the views and rebuilds the report texts or sends the user back to System
 * Data. The button handlers either move the page or swap the visible panels, after the checks
 * their view needs. m_running, m_quiet and m_runs keep signal and direct calls from running the
 * handler twice or at the wrong time.
 */
#include "core/analysis/WizardNavigation.h"

#include "core/analysis/Analysis.h"
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/form/AnalysisComponents.h"
#include "core/services/Services.h"


namespace {

// Page indexes start at 0, so the six pages are 0 to 5 and System Data is the second.
constexpr int SystemDataPage = 1;
constexpr int PageCount = 6;

// Clears the page change flag however the handler ends.
class PageChangeFlag
{
public:
    explicit PageChangeFlag(AnalysisState& state)
        : m_state(state)
    {
        m_state.PageChangeInProgress = true;
    }
    ~PageChangeFlag() { m_state.PageChangeInProgress = false; }
    // A copy would clear the flag in its own destructor while the page change is still going on.
    PageChangeFlag(const PageChangeFlag&) = delete;
    PageChangeFlag& operator=(const PageChangeFlag&) = delete;

private:
    AnalysisState& m_state;
};

} // namespace

WizardNavigation::WizardNavigation(Analysis& analysis)
    : m_analysis(analysis)
{
}

void WizardNavigation::connectControls()
{
    if (m_connected)
        return;
    m_connected = true;

    // The signal reports every kind of change on the form, so the handler filters for the index of
    // CalcPanel and honours m_quiet.
    connect(&form(), &AnalysisForm::changed, this,
        [this](const QString& name, AnalysisForm::Aspect aspect) {
            if (aspect == AnalysisForm::Aspect::Index && name == QLatin1String("CalcPanel")
                && !m_quiet)
                CalcPanelChange();
        });

    const auto onClick
        = [this](std::initializer_list<const char*> names, void (WizardNavigation::*handler)()) {
              form().setCommand(names, [this, handler] { (this->*handler)(); });
          };
    onClick(
        { "ContinueStep1", "GoForwardButton", "ContinueStep4", "ContinueStep5", "ContinueStep6" },
        &WizardNavigation::ContinueClick);
    onClick({ "GoBackButton", "GoBackStep3", "GoBackStep5", "GoBackStep6", "BitBtn1" },
        &WizardNavigation::GoBackClick);
    onClick({ "BitBtn7", "CurveChart" }, &WizardNavigation::AdvancedClick);
    onClick({ "BitBtn9" }, &WizardNavigation::BitBtn9Click);
    onClick({ "BitBtn3" }, &WizardNavigation::BitBtn3Click);
    onClick({ "BitBtn6", "DutyChart" }, &WizardNavigation::DutyScreenClick);
    onClick({ "BitBtn12" }, &WizardNavigation::BitBtn12Click);
    onClick({ "BitBtn5" }, &WizardNavigation::BitBtn5Click);
    onClick({ "BitBtn10" }, &WizardNavigation::BitBtn10Click);
}

void WizardNavigation::CalcPanelChange()
{
    // The handler's own selection of System Data changes the page again.
    if (m_running)
        return;
    m_running = true;
    // Counts real runs only, as nested calls have returned above; ContinueClick and GoBackClick
    // compare this count.
    ++m_runs;
    {
        // The inner block ends the flag's life before m_running is cleared.
        PageChangeFlag flag(m_analysis.state());
        changePage();
    }
    m_running = false;
}

// The steps of the page change; a refused move stops early.
void WizardNavigation::changePage()
{
    Engine& engine = m_analysis.engine();
    const AnalysisState& state = m_analysis.state();

    // The fields are stored first because the checks and calculations below follow from them.
    m_analysis.inputFields().set_fields(1);

    // While the curve data view is open, its data must pass the check before the curve model is
    // rebuilt, and the model must be ready before Recalculate.
    if (shown("FanAdvanced")) {
        if (!engine.checks().CheckCurveData(true)) {
            returnToSystemData();
            return;
        }
        engine.BuildCurveModel();
    }

    if (!engine.checks().CheckSystemData(true)) {
        returnToSystemData();
        return;
    }

    engine.Recalculate();
    // The state is held by reference, so this reads the flag as it stands after Recalculate.
    if (state.SystemDataInvalid) {
        returnToSystemData();
        return;
    }

    if (const ComparisonSystem system = checkedComparisonSystem(form());
        system != ComparisonSystem::None)
        engine.energy().ShowComparisonSystem(system);
    form().setText(QStringLiteral("SystemCompareLabel2"), text("SystemName"));

    engine.energy().ComputeSavings();

    // The index has already moved, so page() is the target page: 2 or more lies beyond System
    // Data, while 0 and 1 may be reached with incomplete data.
    const bool leavingForward = page() >= 2;
    if (shown("Step2")) {
        // The operand order matters: the check runs in both directions, so an empty A109 gets its
        // "0" even when the user goes back.
        if (!SystemDataComplete(m_analysis) && leavingForward) {
            refuse("IDS_22");
            return;
        }
        if (!engine.checks().CheckSystemData(true) && leavingForward) {
            refuse("IDS_22");
            return;
        }
    }

    if (shown("DutyCyclePanel")) {
        copyOperatingTime();
        engine.energy().ProcessDutyCycle();
        // Only a total of exactly 100 passes. With 95 the move is refused before the views are
        // reset below, so the duty cycle view stays open for correction.
        if (engine.energy().dutyCycleTotal() != 100) {
            refuse("IDS_14");
            return;
        }
    }

    // After an accepted move the detail views are closed, so System Data shows its basic view when
    // the user returns.
    setShown({ "GraphPanel", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH" }, false);
    setShown({ "CalcPanel", "EnergySavingsPanel", "Step2" }, true);

    rebuildCustomerBlock();
    rebuildOtherCostNames();
}

// Back to System Data: the basic view when it is open, the curve data otherwise.
void WizardNavigation::returnToSystemData()
{
    setShown({ "DutyCyclePanel", "ADVANCEDGRAPH" }, false);
    setShown({ "FanAdvanced" }, true);
    setPage(SystemDataPage);
}

// Called from changePage while m_running is set, so the index change made here does not start
// another run.
void WizardNavigation::refuse(const char* key)
{
    tell(key);
    setPage(SystemDataPage);
}

void WizardNavigation::ContinueClick()
{
    // A changed index runs the handler through the signal and raises m_runs. On page 5 nothing
    // moves, the count stays equal, and the handler is called directly; either way it runs once.
    const int runs = m_runs;
    if (page() < PageCount - 1)
        setPage(page() + 1);
    if (m_runs == runs)
        CalcPanelChange();
}

void WizardNavigation::GoBackClick()
{
    // Same counting as in ContinueClick; here page 0 is the case where no signal comes.
    const int runs = m_runs;
    if (page() > 0)
        setPage(page() - 1);
    if (m_runs == runs)
        CalcPanelChange();
}

void WizardNavigation::selectPageQuietly(int index)
{
    // This relies on the changed signal being delivered inside setPage; a queued signal would
    // arrive after the flag is cleared.
    m_quiet = true;
    setPage(index);
    m_quiet = false;
}

void WizardNavigation::AdvancedClick()
{
    // Missing fields and failed checks both return before any panel is switched, so the user stays
    // in the basic view.
    if (!SystemDataComplete(m_analysis)) {
        tell("IDS_24");
        return;
    }
    Engine& engine = m_analysis.engine();
    if (!engine.checks().CheckSystemData(true))
        return;
    setShown({ "Step2", "DutyCyclePanel" }, false);
    setShown({ "FanAdvanced" }, true);
    setShown({ "ADVANCEDGRAPH" }, false);
    engine.Recalculate();
}

void WizardNavigation::BitBtn9Click()
{
    // The curve data view stays open until the curve check passes and the recalculation leaves the
    // system data valid.
    Engine& engine = m_analysis.engine();
    if (!engine.checks().CheckCurveData(true))
        return;
    engine.BuildCurveModel();
    engine.Recalculate();
    if (m_analysis.state().SystemDataInvalid)
        return;
    setShown({ "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH" }, false);
    setShown({ "Step2" }, true);
}

void WizardNavigation::BitBtn3Click()
{
    EnergyAndCosts& energy = m_analysis.engine().energy();
    // The total is tested before anything is hidden or copied; a wrong total leaves the duty cycle
    // view open and step 2 unchanged.
    if (energy.dutyCycleTotal() != 100) {
        tell("IDS_14");
        return;
    }
    setShown({ "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH" }, false);
    setShown({ "Step2" }, true);
    copyOperatingTime();
    energy.ProcessDutyCycle();
}

void WizardNavigation::DutyScreenClick()
{
    if (!SystemDataComplete(m_analysis)) {
        tell("IDS_20");
        return;
    }
    if (!m_analysis.engine().checks().CheckSystemData(true))
        return;
    setShown({ "FanAdvanced", "ADVANCEDGRAPH", "Step2" }, false);
    setShown({ "DutyCyclePanel" }, true);
    // Opening the view copies A101 to A101A and so on; copyOperatingTime takes the values back on
    // the way out.
    copyFields(QString(), QStringLiteral("A"));
}

void WizardNavigation::BitBtn12Click()
{
    if (!askToRestore("IDS_23"))
        return;
    m_analysis.inputFields().set_fields2(0);
    // The curve model is reset before the recalculation so that its results do not rest on the old
    // curve.
    m_analysis.engine().ResetCurveModel();
    m_analysis.engine().Recalculate();
}

void WizardNavigation::BitBtn5Click()
{
    if (!askToRestore("IDS_29"))
        return;
    // The names are cleared separately from the restored fields, and the totals are computed last,
    // from the restored values.
    for (const char* name : OtherCostNames)
        form().setText(QLatin1String(name), QString());
    m_analysis.inputFields().set_fields3(0);
    m_analysis.engine().energy().ComputeCostTotals();
}

void WizardNavigation::BitBtn10Click()
{
    if (!askToRestore("IDS_32"))
        return;
    m_analysis.inputFields().set_fields4(0);
    m_analysis.engine().energy().ProcessDutyCycle();
}

// Nothing is restored before the window is ready; then only on Yes.
bool WizardNavigation::askToRestore(const char* key)
{
    if (!appState().MainFormReady)
        return false;
    // Any answer other than Yes, such as closing with Cancel, leaves the values alone.
    return askMessage(m_analysis.services(), m_analysis.table(), QLatin1String(key),
               DialogKind::Confirmation, DialogButton::Yes | DialogButton::Cancel)
        == ResultYes;
}

void WizardNavigation::tell(const char* key)
{
    askMessage(m_analysis.services(), m_analysis.table(), QLatin1String(key), DialogKind::Information,
        DialogButton::Ok);
}

// The operating time of the duty cycle view becomes that of step 2.
void WizardNavigation::copyOperatingTime()
{
    copyFields(QStringLiteral("A"), QString());
}

// Copies A101..A103 with the first suffix into those with the second.
void WizardNavigation::copyFields(const QString& fromSuffix, const QString& toSuffix)
{
    for (const char* name : { "A101", "A102", "A103" }) {
        const QString field = QLatin1String(name);
        form().setText(field + toSuffix, form().text(field + fromSuffix));
    }
}

// The customer block of the report, one line each, empty fields left out.
void WizardNavigation::rebuildCustomerBlock()
{
    QStringList lines;
    // With both parts present the line reads "name, title"; with one missing, joining the two
    // yields the other without a comma.
    const QString name = text("PREPFOR");
    const QString title = text("Titlefor");
    if (!name.isEmpty() && !title.isEmpty())
        lines << name + QStringLiteral(", ") + title;
    else if (!name.isEmpty() || !title.isEmpty())
        lines << name + title;
    for (const char* field : { "Companyfor", "AddressFor", "AddressFor2", "ZipFor", "CountryFor" })
        if (const QString line = text(field); !line.isEmpty())
            lines << line;
    // QT_TRANSLATE_NOOP only marks the labels for translation; the translated text is looked up in
    // the loop below.
    const std::pair<const char*, const char*> labelled[] = {
        { "Telfor", QT_TRANSLATE_NOOP("TFANFORM", "Phone: ") },
        { "Faxfor", QT_TRANSLATE_NOOP("TFANFORM", "Fax: ") },
        { "EmailFor", QT_TRANSLATE_NOOP("TFANFORM", "E-Mail: ") },
    };
    for (const auto& [field, label] : labelled)
        if (const QString value = text(field); !value.isEmpty())
            lines << m_analysis.table().text(label) + value;
    form().setText(QStringLiteral("PREPFORMEMO"), lines.join(QLatin1Char('\n')));
}

// The names of the "other" costs, one line each, empty ones included.
void WizardNavigation::rebuildOtherCostNames()
{
    // Keeping the empty names means line n of COSTMEMO belongs to the nth entry of OtherCostNames.
    QStringList lines;
    for (const char* field : OtherCostNames)
        lines << text(field);
    form().setText(QStringLiteral("COSTMEMO"), lines.join(QLatin1Char('\n')));
}

void WizardNavigation::setShown(std::initializer_list<const char*> names, bool show)
{
    form().setShown(names, show);
}

bool WizardNavigation::shown(const char* name) const
{
    // A control the form does not have counts as hidden, so the steps tied to its view are
    // skipped.
    return form().has(QLatin1String(name)) && form().shown(QLatin1String(name));
}

AnalysisForm& WizardNavigation::form() const
{
    return m_analysis.form();
}

int WizardNavigation::page() const
{
    return form().index(QStringLiteral("CalcPanel"));
}

void WizardNavigation::setPage(int index)
{
    form().setIndex(QStringLiteral("CalcPanel"), index);
}

// The text of a field or label of the form; empty when there is none.
QString WizardNavigation::text(const char* name) const
{
    return form().text(QLatin1String(name));
}
