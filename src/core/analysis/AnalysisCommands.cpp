// The analysis commands: starting a fan or pump analysis, the
// introduction, moving through the wizard, and closing the analysis.
#include "core/analysis/AnalysisCommands.h"

#include "core/analysis/Analysis.h"
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/form/AnalysisComponents.h"
#include "core/analysis/ParameterTableSetup.h"
#include "core/services/Services.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/RegistryStore.h"



namespace {

// The array length is deduced, so lists of different lengths can be passed without a count that
// could go stale.
template<std::size_t N> void clearFields(AnalysisForm& form, const char* const (&names)[N])
{
    for (const char* name : names)
        form.setText(QLatin1String(name), QString());
}

} // namespace

AnalysisCommands::AnalysisCommands(Analysis& analysis)
    : m_analysis(analysis)
{
}

void AnalysisCommands::connectControls()
{
    // The command's type is left open because SaveAnalysisButtonClick() returns bool and the
    // others return nothing; a result is dropped when a button runs the command.
    const auto onCommand = [this](std::initializer_list<const char*> names, auto command) {
        m_analysis.form().setCommand(names, [this, command] { (this->*command)(); });
    };
    onCommand({ "dxNavBar1Item1", "SpeedButton7", "FanAnalysis" }, &AnalysisCommands::FanAnalysisClick);
    onCommand({ "dxNavBar1Item2", "SpeedButton8", "PumpAnalysis" }, &AnalysisCommands::PumpAnalysisClick);
    onCommand({ "SpeedButton10", "NewAnalysis", "SpeedButton12", "SpeedButton9" },
        &AnalysisCommands::NewAnalysisClick);
    onCommand({ "CloseStep1", "BitBtn4" }, &AnalysisCommands::CloseAnalysisClick);
    onCommand({ "BitBtn23" }, &AnalysisCommands::BitBtn23Click);
    onCommand({ "BitBtn22" }, &AnalysisCommands::BitBtn22Click);
    onCommand({ "BitBtn8" }, &AnalysisCommands::BitBtn8Click);
    onCommand({ "SaveAnalysisButton" }, &AnalysisCommands::SaveAnalysisButtonClick);
    onCommand({ "dxNavBar1Item7", "SpeedButton6", "dxBarButton1" }, &AnalysisCommands::ProgramSetupClick);
    onCommand({ "EditReportButton" }, &AnalysisCommands::EditReportButtonClick);
}

void AnalysisCommands::FanAnalysisClick()
{
    startAnalysis(true);
}

void AnalysisCommands::PumpAnalysisClick()
{
    startAnalysis(false);
}

// When a modified analysis is open, asks whether to save it first; false when
// the user cancels.
bool AnalysisCommands::askToSaveBeforeStarting(bool fan)
{
    const AnalysisState& state = m_analysis.state();
    // Incomplete system data is never offered for saving, so starting anew drops such an analysis
    // without a question, even a modified one.
    if (!SystemDataComplete(m_analysis) || !state.Modified)
        return true;
    QString key;
    if (state.PumpActive)
        key = fan ? QStringLiteral("IDS_48") : QStringLiteral("IDS_50");
    else if (state.FanActive)
        key = fan ? QStringLiteral("IDS_49") : QStringLiteral("IDS_51");
    // The key stays empty when neither kind is active, and the start then goes ahead unasked.
    // Otherwise it depends on both kinds: an open pump analysis followed by a new fan analysis
    // asks IDS_48, followed by another pump analysis IDS_50.
    return key.isEmpty() || m_analysis.fileCommands().saveFirst(key);
}

// The setup overview before a new analysis; false when the user cancels.
bool AnalysisCommands::runSetupOverview()
{
    if (!appState().ShowSetupOverview)
        return true;
    const int result = m_analysis.services().showProgramDialog(ProgramDialogKind::SetupOverview);
    // After the settings window the start goes on however that window was closed. A result other
    // than ChangeSetup or ContinueSetup counts as a cancel.
    if (result == ChangeSetup) {
        ProgramSetupClick();
        return true;
    }
    return result == ContinueSetup;
}

void AnalysisCommands::startAnalysis(bool fan)
{
    if (appState().ReportInProgress)
        return;
    // Both questions come before anything is reset here, so a cancel leaves the open analysis
    // active with its fields.
    if (!askToSaveBeforeStarting(fan) || !runSetupOverview())
        return;

    m_analysis.form().setChecked(QStringLiteral("HORIZ"), true);

    AnalysisState& state = m_analysis.state();
    state.Modified = false;
    // The flags must be set before the fields are filled: set_fieldsA() empties fields 20, 21 and
    // 23 only when PumpActive is true, and relabelForApplication() picks its words by them.
    state.FanActive = fan;
    state.PumpActive = !fan;
    state.CurrentFileName.clear();

    const QString projectName = QStringLiteral("QNUM");
    const QString stepOneName = QStringLiteral("QNUM1");
    state.ProjectName = m_analysis.form().text(projectName);
    m_analysis.form().setText(stepOneName, m_analysis.form().text(projectName));
    clearFields(m_analysis.form(), CustomerFields);
    clearFields(m_analysis.form(), OtherCostNames);

    // The fields find their records through tags, so they are bound again each time the table is
    // registered.
    if (!registerParameterTable(m_analysis, true)
        || !m_analysis.inputFields().BindParameterFields())
        return;
    if (appState().MainFormReady)
        m_analysis.inputFields().set_fieldsA(0);
    // Has to come before Recalculate(), so that the advanced defaults are derived afresh and not
    // kept from the previous analysis.
    m_analysis.engine().ResetCurveModel();

    // From inside the wizard the new analysis starts without a project name.
    if (!m_analysis.mainMenuShown())
        m_analysis.form().setText(stepOneName, QString());

    m_analysis.form().setText(QStringLiteral("Fan"), Analysis::programTitle());
    m_analysis.engine().Recalculate();

    m_analysis.navigation().selectPageQuietly(0);
    m_analysis.form().setShown({ "GraphPanel", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH" }, false);
    m_analysis.form().setShown({ "CalcPanel", "EnergySavingsPanel", "Step2" }, true);

    m_analysis.relabelForApplication();

    state.AppType = fan ? QStringLiteral("FAN") : QStringLiteral("PUMP");
    m_analysis.form().setText(stepOneName, m_analysis.form().text(projectName));
    m_analysis.engine().energy().ProcessDutyCycle();

    if (appState().ShowIntroScreen)
        m_analysis.showIntroduction();
    else
        m_analysis.showWizard();
}

void AnalysisCommands::NewAnalysisClick()
{
    if (appState().ReportInProgress)
        return;
    // From inside the wizard this only closes the analysis and returns to the main menu; the
    // choice between fan and pump is offered when the command is run again from there.
    if (!m_analysis.mainMenuShown()) {
        CloseAnalysisClick();
        return;
    }
    const int choice = m_analysis.services().showProgramDialog(ProgramDialogKind::ApplicationSelect);
    if (choice == FanChosen)
        FanAnalysisClick();
    else if (choice == PumpChosen)
        PumpAnalysisClick();
}

void AnalysisCommands::CloseAnalysisClick()
{
    if (appState().ReportInProgress)
        return;
    AnalysisState& state = m_analysis.state();
    if (state.Modified && SystemDataComplete(m_analysis)) {
        // No falls through and closes without saving. Cancel keeps the analysis open, and so does
        // a Yes whose save does not succeed.
        const int answer = askMessage(m_analysis.services(), m_analysis.table(), QStringLiteral("IDS_21"),
            DialogKind::Confirmation, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
        if (answer == ResultCancel)
            return;
        if (answer == ResultYes) {
            m_analysis.navigation().CalcPanelChange();
            if (!SaveAnalysisButtonClick())
                return;
        }
    }
    state.FanActive = false;
    state.PumpActive = false;
    m_analysis.showMainMenu();
    m_analysis.form().setText(QStringLiteral("QNUM1"), QString());
    m_analysis.form().setText(QStringLiteral("QNUM"), QString());
    state.ProjectName.clear();
    state.CurrentFileName.clear();
}

bool AnalysisCommands::SaveAnalysisButtonClick()
{
    // Mode 1 reads the field texts into the current values of the parameter table before the save.
    // The duty-cycle copies are left as they are.
    m_analysis.inputFields().set_fields(1);
    return m_analysis.fileCommands().SaveFileClick();
}

// The introduction's choice holds at once and at the next start.
void AnalysisCommands::storeIntroScreenChoice()
{
    const bool show = m_analysis.form().checked(QStringLiteral("IntroScreen"));
    RegistryStore settings(RegistryStore::SettingsKey);
    settings.write(ProgramSettingKeys::IntroScreen, show);
    appState().ShowIntroScreen = show;
}

void AnalysisCommands::BitBtn23Click()
{
    // The check box counts even when the introduction is cancelled.
    storeIntroScreenChoice();
    CloseAnalysisClick();
}

void AnalysisCommands::BitBtn22Click()
{
    storeIntroScreenChoice();
    m_analysis.showWizard();
}

void AnalysisCommands::EditReportButtonClick()
{
    // The page is chosen first, because ProgramSetupClick() prepares and shows the window before
    // it returns.
    appState().SettingsWindow.page = 1;
    ProgramSetupClick();
}

void AnalysisCommands::BitBtn8Click()
{
    // Unlike showWizard(), this leaves the selected page alone, so the user returns to the step
    // the graphs were opened from.
    m_analysis.showViews({ "CalcPanel" });
}

void AnalysisCommands::ProgramSetupClick()
{
    if (appState().ReportInProgress)
        return;
    RegistryStore settings(RegistryStore::SettingsKey);
    const AnalysisState& state = m_analysis.state();
    // The window is told whether an analysis is active, of either kind.
    PrepareSettingsWindow(settings, state.FanActive || state.PumpActive);
    m_analysis.services().showProgramDialog(ProgramDialogKind::Settings);
    // The settings window may have changed the option. An outdated check box would be written back
    // over it by storeIntroScreenChoice().
    m_analysis.form().setChecked(QStringLiteral("IntroScreen"), appState().ShowIntroScreen);
    m_analysis.chooseLanguage(languageNumberFor(appState().Language));
    // chooseLanguage() refreshes the unit labels only for an active analysis; this call also
    // covers a change of units made from the main menu.
    RefreshUnitLabels(m_analysis);
}
