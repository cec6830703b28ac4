#include "gui/mainwindow/TFANFORM.h"

#include "core/app/AppState.h"
#include "core/app/CommandLine.h"
#include "core/form/AnalysisComponents.h"
#include "gui/app/RescaleWindow.h"
#include "gui/binding/FieldEvents.h"
#include "gui/binding/FormBinding.h"
#include "gui/app/WindowPlacement.h"
#include "gui/mainwindow/MainMenuView.h"
#include "gui/mainwindow/MainWindowMessages.h"
#include "gui/mainwindow/StepTwoFields.h"
#include "gui/mainwindow/WizardView.h"
#include "gui/params/ParameterTableSetup.h"
#include "core/services/Services.h"
#include "core/settings/ProgramSettings.h"

#include <QCloseEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

TFANFORM::TFANFORM(Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_table("TFANFORM", mainWindowMessages())
    , m_translation(this, m_table)
    , m_store(RegistryStore::MainWindowKey)
    , m_engine(*this)
    , m_inputFields(*this, m_engine, services)
    , m_navigation(*this)
    , m_fileCommands(*this)
    , m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("Fan"));
    setWindowTitle(tr("Ampelon®"));
    setWindowIcon(QIcon(QStringLiteral(":/images/fan.svg")));

    auto* views = new QWidget(this);
    views->setObjectName(QStringLiteral("Views"));
    auto* column = new QVBoxLayout(views);
    column->setContentsMargins(6, 6, 6, 6);
    setCentralWidget(views);
    buildMainMenuBar(this);
    buildMainMenuViews(views);
    buildWizardViews(views);
    resize(1000, 700);

    defineAnalysisComponents(m_analysis);
    m_binding = new FormBinding(this, m_analysis);
    m_binding->bind();
    m_translation.setSwitched([this] { languageSwitched(); });

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &TFANFORM::Timer1Timer);

    connectCommands();
    m_inputFields.defineFields();
    (new FieldEvents(*m_binding, m_inputFields, this))->connectFields();
    // Every edit of what the analysis file keeps marks the analysis as modified.
    connect(m_binding, &FormBinding::edited, this, [](const QString& name) {
        AppState& state = appState();
        if (state.analysisActive() && !state.FileLoading && keptInAnalysisFile(name))
            state.Modified = true;
    });
    connect(&m_analysis, &AnalysisForm::changed, this,
        [this](const QString& name, AnalysisForm::Aspect aspect) {
            if (aspect == AnalysisForm::Aspect::Text && name == QLatin1String("QNUM1"))
                m_inputFields.QNUM1Change();
        });
    m_navigation.connectControls();
    m_fileCommands.connectControls();
    m_engine.connectControls();
    FormCreate();
}

TFANFORM::~TFANFORM() = default;

void TFANFORM::FormCreate()
{
    RescaleWindow(this, 96);
    appState().CurrencySymbol = QStringLiteral("$");
    if (!registerParameterTable(m_services, m_table, m_analysis, false)
        || !m_inputFields.BindParameterFields())
        return;
    appState().MainFormReady = true;
    m_translation.setLanguage(EnglishLanguage);
    m_translation.setLanguage(RussianLanguage);
    m_created = true;
}

// The window's texts are in the new language; the form takes them, and the
// texts that follow the analysis (fan or pump words, chart titles, the
// caption with the project name) are set for it again.
void TFANFORM::languageSwitched()
{
    m_binding->pullTexts();
    if (!appState().analysisActive())
        return;
    relabelForApplication();
    RefreshUnitLabels(m_analysis, m_table);
    m_engine.TitleCurveCharts();
    updateCaption();
}

void TFANFORM::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// The first show: the first-start flag, the program version, the recent
// analyses, the folder of the file dialogs, the program's units, currency and
// notation, the command-line file, then the window's language.
void TFANFORM::FormShow()
{
    AppState& state = appState();
    showMainMenu();

    m_store.open();
    state.FirstStart = m_store.readBoolean(QStringLiteral("PRG"), QStringLiteral("MC"), true);
    m_store.writeString(QStringLiteral("PROGRAM"), QStringLiteral("PROGRAMVERSION"),
        QStringLiteral("V1.21 BETA 07"));
    for (int i = 0; i < 4; ++i)
        state.RecentFiles[i]
            = m_store.readString(QStringLiteral("FHIS"), QStringLiteral("H%1").arg(i + 1));
    m_store.close();
    // Analyses are the user's documents: the file dialogs start there, not in
    // the program's own folder.
    m_fileCommands.setDialogFolder(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    RegistryStore settings(RegistryStore::SettingsKey);
    LoadSettings(settings);

    state.OpenStartFile = startFileExists(state.StartFileName);

    if (state.FirstStart) {
        m_timer1->start();
        state.FirstStart = false;
        m_store.writeBoolean(QStringLiteral("PRG"), QStringLiteral("MC"), false);
    }

    m_inputFields.LOCKA144Click();
    m_analysis.setChecked(QStringLiteral("IntroScreen"), state.ShowIntroScreen);

    setFixedSize(size());
    centreOnScreen(this, screen());
    raise();
    activateWindow();
    if (state.MainFormReady)
        m_inputFields.set_fieldsA(0);
    m_analysis.setShown(QStringLiteral("DutyCyclePanel"), false);

    // The file named on the command line opens once the window is on the
    // screen, so that its questions stand over the window they concern.
    if (state.OpenStartFile)
        QTimer::singleShot(
            0, this, [this] { m_fileCommands.OpenAnalysis(appState().StartFileName); });
    m_fileCommands.RefreshRecentMenu();
    m_translation.setLanguage(languageNumberFor(state.Language));
}

// Activation binds the fields again, so a re-registered table always meets
// its fields, and shows five years of payback; deactivation stores the fields.
void TFANFORM::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_created)
        return;
    if (isActiveWindow()) {
        m_inputFields.BindParameterFields();
        m_analysis.setIndex(QStringLiteral("YearsCombo"), 4);
    } else {
        m_inputFields.set_fields(1);
    }
}

void TFANFORM::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// Closing the program: a modified analysis may be saved first, then the last question.
bool TFANFORM::FormCloseQuery()
{
    AppState& state = appState();
    if (state.ReportInProgress)
        return false;
    if (state.Modified && state.analysisActive() && SystemDataComplete(m_analysis)) {
        const int answer = askMessage(m_services, m_table, QStringLiteral("IDS_21"),
            DialogKind::Confirmation, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
        if (answer == ResultCancel)
            return false;
        if (answer == ResultYes && !SaveFileClick())
            return false;
    }
    const int answer = askMessage(m_services, m_table, QStringLiteral("IDS_55"),
        DialogKind::Confirmation, DialogButton::Yes | DialogButton::Cancel);
    return answer == ResultYes;
}

void TFANFORM::showViews(std::initializer_list<const char*> shown)
{
    for (const char* name :
        { "PROJECTPANEL", "MAINMENU", "GUIDEPANEL", "CalcPanel", "GraphPanel" }) {
        const bool show = std::find_if(shown.begin(), shown.end(), [name](const char* s) {
            return qstrcmp(s, name) == 0;
        }) != shown.end();
        m_analysis.setShown(QLatin1String(name), show);
    }
}

void TFANFORM::showMainMenu()
{
    showViews({ "PROJECTPANEL", "MAINMENU" });
    m_analysis.setText(QStringLiteral("Fan"), tr("Ampelon®"));
}

void TFANFORM::showIntroduction()
{
    showViews({ "GUIDEPANEL" });
}

void TFANFORM::showWizard()
{
    showViews({ "CalcPanel" });
    m_navigation.selectPageQuietly(0);
    updateCaption();
}

bool TFANFORM::mainMenuShown() const
{
    return m_analysis.shown(QStringLiteral("MAINMENU"));
}

void TFANFORM::updateCaption()
{
    const QString name = m_analysis.text(QStringLiteral("QNUM"));
    if (name.isEmpty()) {
        m_analysis.setText(QStringLiteral("Fan"), tr("Ampelon®"));
        return;
    }
    const QString application = GetText(
        m_table, appState().PumpActive ? QStringLiteral("IDS_57") : QStringLiteral("IDS_56"));
    m_analysis.setText(QStringLiteral("Fan"), tr("Ampelon®") + application + name);
}

bool TFANFORM::SaveFileClick()
{
    return m_fileCommands.SaveFileClick();
}

void TFANFORM::onCommand(std::initializer_list<const char*> controls, void (TFANFORM::*command)())
{
    m_analysis.setCommand(controls, [this, command] { (this->*command)(); });
}
