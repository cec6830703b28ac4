// The main window's analysis commands: starting a fan or pump analysis, the
// introduction, moving through the wizard, and closing the analysis.
#include "core/app/AppState.h"
#include "gui/dialogs/TAPPSEL2.h"
#include "gui/dialogs/TEngForm.h"
#include "core/form/AnalysisComponents.h"
#include "gui/mainwindow/StepTwoFields.h"
#include "gui/mainwindow/TFANFORM.h"
#include "gui/params/ParameterTableSetup.h"
#include "gui/services/Services.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>

namespace {

template<std::size_t N> void clearFields(QWidget* form, const char* const (&names)[N])
{
    for (const char* name : names)
        if (auto* field = form->findChild<QLineEdit*>(QLatin1String(name)))
            field->clear();
}

void setShown(QWidget* form, std::initializer_list<const char*> names, bool shown)
{
    for (const char* name : names)
        if (auto* widget = form->findChild<QWidget*>(QLatin1String(name)))
            widget->setVisible(shown);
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
    if (!SystemDataComplete(this) || !state.Modified)
        return true;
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
    if (!appState().ShowSetupOverview || !m_dialogs.setupOverview)
        return true;
    constexpr int ChangeSetup = 1;
    constexpr int Continue = 2;
    const int result = m_dialogs.setupOverview->exec();
    if (result == ChangeSetup) {
        ProgramSetupClick();
        return true;
    }
    return result == Continue;
}

void TFANFORM::startAnalysis(bool fan)
{
    AppState& state = appState();
    if (state.ReportInProgress)
        return;
    if (!askToSaveBeforeStarting(fan) || !runSetupOverview())
        return;

    findChild<QAbstractButton*>(QStringLiteral("HORIZ"))->setChecked(true);

    state.Modified = false;
    state.FanActive = fan;
    state.PumpActive = !fan;
    state.CurrentFileName.clear();

    auto* projectName = findChild<QLineEdit*>(QStringLiteral("QNUM"));
    auto* stepOneName = findChild<QLineEdit*>(QStringLiteral("QNUM1"));
    state.ProjectName = projectName->text();
    stepOneName->setText(projectName->text());
    clearFields(this, CustomerFields);
    clearFields(this, OtherCostNames);

    if (!registerParameterTable(m_services, m_table, this, true)
        || !m_inputFields.BindParameterFields())
        return;
    if (state.MainFormReady)
        m_inputFields.set_fieldsA(0);
    m_engine.ResetCurveModel();

    // From inside the wizard the new analysis starts without a project name.
    if (!mainMenuShown())
        stepOneName->clear();

    m_analysis.setText(QStringLiteral("Fan"), tr("Ampelon®"));
    m_engine.Recalculate();

    m_navigation.selectPageQuietly(0);
    setShown(this, { "GraphPanel", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH" }, false);
    setShown(this, { "CalcPanel", "EnergySavingsPanel", "Step2" }, true);

    relabelForApplication();

    state.AppType = fan ? QStringLiteral("FAN") : QStringLiteral("PUMP");
    stepOneName->setText(projectName->text());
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
    if (!mainMenuShown()) {
        CloseAnalysisClick();
        return;
    }
    if (!m_dialogs.applicationSelect)
        return;
    const int choice = m_dialogs.applicationSelect->exec();
    if (choice == TAPPSEL2::FanChosen)
        FanAnalysisClick();
    else if (choice == TAPPSEL2::PumpChosen)
        PumpAnalysisClick();
}

void TFANFORM::CloseAnalysisClick()
{
    AppState& state = appState();
    if (state.ReportInProgress)
        return;
    if (state.Modified && SystemDataComplete(this)) {
        const int answer = askMessage(m_services, m_table, QStringLiteral("IDS_21"),
            DialogKind::Confirmation, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
        if (answer == ResultCancel)
            return;
        if (answer == ResultYes) {
            m_navigation.CalcPanelChange();
            if (!SaveAnalysisButtonClick())
                return;
        }
    }
    state.FanActive = false;
    state.PumpActive = false;
    showMainMenu();
    findChild<QLineEdit*>(QStringLiteral("QNUM1"))->clear();
    findChild<QLineEdit*>(QStringLiteral("QNUM"))->clear();
    state.ProjectName.clear();
    state.CurrentFileName.clear();
}

bool TFANFORM::SaveAnalysisButtonClick()
{
    m_inputFields.set_fields(1);
    return SaveFileClick();
}

// The introduction's choice holds at once and at the next start.
void TFANFORM::storeIntroScreenChoice()
{
    const bool show = findChild<QAbstractButton*>(QStringLiteral("IntroScreen"))->isChecked();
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
