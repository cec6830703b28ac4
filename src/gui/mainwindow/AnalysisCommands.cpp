// The main window's analysis commands: starting a fan or pump analysis, the
// introduction, moving through the wizard, and closing the analysis.
#include "core/app/AppState.h"
#include "core/form/AnalysisComponents.h"
#include "gui/mainwindow/StepTwoFields.h"
#include "gui/mainwindow/TFANFORM.h"
#include "gui/params/ParameterTableSetup.h"
#include "core/services/Services.h"


namespace {

// The array reference lets N be deduced from each name list, so lists of different lengths need no
// separate count. Clearing writes an empty text to each named field.
template<std::size_t N> void clearFields(AnalysisForm& form, const char* const (&names)[N])
{
    for (const char* name : names)
        form.setText(QLatin1String(name), QString());
}

} // namespace

void TFANFORM::FanAnalysisClick()
{
    startAnalysis(true);
}

void TFANFORM::PumpAnalysisClick()
{
    startAnalysis(false);
}

// When a modified analysis is open, asks whether to save it first; false when
// the user cancels.
bool TFANFORM::askToSaveBeforeStarting(bool fan)
{
    const AppState& state = appState();
    // A complete, modified analysis is the only case that can raise the question; otherwise the
    // new one may start at once.
    if (!SystemDataComplete(m_analysis) || !state.Modified)
        return true;
    // The message depends on both the open and the new kind: starting a fan analysis over an open
    // pump gives IDS_48, over an open fan IDS_49. With neither active the key stays empty and
    // nothing is asked.
    QString key;
    if (state.PumpActive)
        key = fan ? QStringLiteral("IDS_48") : QStringLiteral("IDS_50");
    else if (state.FanActive)
        key = fan ? QStringLiteral("IDS_49") : QStringLiteral("IDS_51");
    return key.isEmpty() || m_fileCommands.saveFirst(key);
}

// The setup overview before a new analysis; false when the user cancels.
bool TFANFORM::runSetupOverview()
{
    if (!appState().ShowSetupOverview)
        return true;
    const int result = m_services.showProgramDialog(ProgramDialogKind::SetupOverview);
    // Changing the setup opens the setup and then goes on with the new analysis. Of the remaining
    // results only ContinueSetup goes on; everything else cancels.
    if (result == ChangeSetup) {
        ProgramSetupClick();
        return true;
    }
    return result == ContinueSetup;
}

void TFANFORM::startAnalysis(bool fan)
{
    AppState& state = appState();
    if (state.ReportInProgress)
        return;
    // Both questions come before the first change to the state or the fields, so cancelling either
    // leaves the open analysis as it was. The setup overview is not shown once the save question
    // is cancelled.
    if (!askToSaveBeforeStarting(fan) || !runSetupOverview())
        return;

    m_analysis.setChecked(QStringLiteral("HORIZ"), true);

    state.Modified = false;
    // The kind must be set before the steps below: set_fieldsA empties the design heads only when
    // PumpActive is set, and relabelForApplication returns early when no analysis is active.
    state.FanActive = fan;
    state.PumpActive = !fan;
    state.CurrentFileName.clear();

    const QString projectName = QStringLiteral("QNUM");
    const QString stepOneName = QStringLiteral("QNUM1");
    state.ProjectName = m_analysis.text(projectName);
    m_analysis.setText(stepOneName, m_analysis.text(projectName));
    clearFields(m_analysis, CustomerFields);
    clearFields(m_analysis, OtherCostNames);

    // Binding reads the parameter table and stores each parameter's number in its field's tag, so
    // registration comes first. Filling comes after both, because a field whose tag is still 0
    // makes initializeEdit end the program.
    if (!registerParameterTable(m_services, m_table, m_analysis, true)
        || !m_inputFields.BindParameterFields())
        return;
    if (state.MainFormReady)
        m_inputFields.set_fieldsA(0);
    m_engine.ResetCurveModel();

    // From inside the wizard the new analysis starts without a project name.
    if (!mainMenuShown())
        m_analysis.setText(stepOneName, QString());

    m_analysis.setText(QStringLiteral("Fan"), tr("Ampelon®"));
    m_engine.Recalculate();

    m_navigation.selectPageQuietly(0);
    m_analysis.setShown({ "GraphPanel", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH" }, false);
    m_analysis.setShown({ "CalcPanel", "EnergySavingsPanel", "Step2" }, true);

    relabelForApplication();

    state.AppType = fan ? QStringLiteral("FAN") : QStringLiteral("PUMP");
    // QNUM1Change mirrors QNUM1 into QNUM, so a name blanked above is blank in both and this copy
    // does not bring the old one back.
    m_analysis.setText(stepOneName, m_analysis.text(projectName));
    m_engine.ProcessDutyCycle();

    if (state.ShowIntroScreen)
        showIntroduction();
    else
        showWizard();
}

void TFANFORM::NewAnalysisClick()
{
    if (appState().ReportInProgress)
        return;
    // Inside the wizard this only closes the current analysis, with its save question; choosing
    // fan or pump happens from the main menu.
    if (!mainMenuShown()) {
        CloseAnalysisClick();
        return;
    }
    const int choice = m_services.showProgramDialog(ProgramDialogKind::ApplicationSelect);
    if (choice == FanChosen)
        FanAnalysisClick();
    else if (choice == PumpChosen)
        PumpAnalysisClick();
}

void TFANFORM::CloseAnalysisClick()
{
    AppState& state = appState();
    if (state.ReportInProgress)
        return;
    if (state.Modified && SystemDataComplete(m_analysis)) {
        const int answer = askMessage(m_services, m_table, QStringLiteral("IDS_21"),
            DialogKind::Confirmation, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
        if (answer == ResultCancel)
            return;
        // No skips the save and closes. After Yes the analysis closes only if the save succeeds; a
        // false result leaves it open with its data.
        if (answer == ResultYes) {
            m_navigation.CalcPanelChange();
            if (!SaveAnalysisButtonClick())
                return;
        }
    }
    state.FanActive = false;
    state.PumpActive = false;
    showMainMenu();
    m_analysis.setText(QStringLiteral("QNUM1"), QString());
    m_analysis.setText(QStringLiteral("QNUM"), QString());
    state.ProjectName.clear();
    state.CurrentFileName.clear();
}

bool TFANFORM::SaveAnalysisButtonClick()
{
    // Mode 1 reads the field texts into the parameters' current values, so the save that follows
    // works on what the fields show.
    m_inputFields.set_fields(1);
    return SaveFileClick();
}

// The introduction's choice holds at once and at the next start.
void TFANFORM::storeIntroScreenChoice()
{
    const bool show = m_analysis.checked(QStringLiteral("IntroScreen"));
    RegistryStore settings(RegistryStore::SettingsKey);
    settings.writeBoolean(QStringLiteral("PROGRAM"), QStringLiteral("L8"), show);
    appState().ShowIntroScreen = show;
}

void TFANFORM::BitBtn23Click()
{
    storeIntroScreenChoice();
    CloseAnalysisClick();
}

void TFANFORM::BitBtn22Click()
{
    storeIntroScreenChoice();
    showWizard();
}

void TFANFORM::BitBtn8Click()
{
    showViews({ "CalcPanel" });
}
