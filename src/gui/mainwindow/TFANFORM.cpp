#include "gui/mainwindow/TFANFORM.h"

#include "core/analysis/MainWindowMessages.h"
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/app/CommandLine.h"
#include "core/form/AnalysisComponents.h"
#include "core/params/ParameterTableSetup.h"
#include "core/services/Services.h"
#include "core/settings/ProgramSettings.h"
#include "gui/app/RescaleWindow.h"
#include "gui/app/WindowPlacement.h"
#include "gui/binding/FieldEvents.h"
#include "gui/binding/FormBinding.h"
#include "gui/mainwindow/MainMenuView.h"
#include "gui/mainwindow/WizardView.h"

#include <QCloseEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

TFANFORM::TFANFORM(Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_analysis(services)
    , m_translation(this, m_analysis.table())
    , m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("Fan"));
    setWindowTitle(Analysis::programTitle());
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

    m_binding = new FormBinding(this, m_analysis.form());
    m_binding->bind();
    m_translation.setSwitched([this] { languageSwitched(); });
    connect(&m_analysis, &Analysis::languageChosen, this,
        [this](int languageNumber) { m_translation.setLanguage(languageNumber); });

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &TFANFORM::Timer1Timer);

    connectCommands();
    inputFields().defineFields();
    (new FieldEvents(*m_binding, inputFields(), this))->connectFields();
    // Every edit of what the analysis file keeps marks the analysis as modified.
    connect(m_binding, &FormBinding::edited, this, [](const QString& name) {
        AppState& state = appState();
        if (state.analysisActive() && !state.FileLoading && keptInAnalysisFile(name))
            state.Modified = true;
    });
    connect(&form(), &AnalysisForm::changed, this,
        [this](const QString& name, AnalysisForm::Aspect aspect) {
            if (aspect == AnalysisForm::Aspect::Text && name == QLatin1String("QNUM1"))
                inputFields().QNUM1Change();
        });
    m_analysis.connectControls();
    FormCreate();
}

TFANFORM::~TFANFORM() = default;

void TFANFORM::FormCreate()
{
    RescaleWindow(this, 96);
    appState().CurrencySymbol = QStringLiteral("$");
    if (!registerParameterTable(m_services, table(), form(), false)
        || !inputFields().BindParameterFields())
        return;
    appState().MainFormReady = true;
    m_translation.setLanguage(EnglishLanguage);
    m_translation.setLanguage(RussianLanguage);
    m_created = true;
}

// The window's texts are in the new language; the form takes them, and the
// analysis sets the texts that follow it again.
void TFANFORM::languageSwitched()
{
    m_binding->pullTexts();
    m_analysis.languageSwitched();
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
    m_analysis.showMainMenu();

    RegistryStore& store = m_analysis.store();
    store.open();
    state.FirstStart = store.readBoolean(QStringLiteral("PRG"), QStringLiteral("MC"), true);
    store.writeString(QStringLiteral("PROGRAM"), QStringLiteral("PROGRAMVERSION"),
        QStringLiteral("V1.21 BETA 07"));
    for (int i = 0; i < 4; ++i)
        state.RecentFiles[i]
            = store.readString(QStringLiteral("FHIS"), QStringLiteral("H%1").arg(i + 1));
    store.close();
    // Analyses are the user's documents: the file dialogs start there, not in
    // the program's own folder.
    fileCommands().setDialogFolder(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    RegistryStore settings(RegistryStore::SettingsKey);
    LoadSettings(settings);

    state.OpenStartFile = startFileExists(state.StartFileName);

    if (state.FirstStart) {
        m_timer1->start();
        state.FirstStart = false;
        store.writeBoolean(QStringLiteral("PRG"), QStringLiteral("MC"), false);
    }

    inputFields().LOCKA144Click();
    form().setChecked(QStringLiteral("IntroScreen"), state.ShowIntroScreen);

    setFixedSize(size());
    centreOnScreen(this, screen());
    raise();
    activateWindow();
    if (state.MainFormReady)
        inputFields().set_fieldsA(0);
    form().setShown(QStringLiteral("DutyCyclePanel"), false);

    // The file named on the command line opens once the window is on the
    // screen, so that its questions stand over the window they concern.
    if (state.OpenStartFile)
        QTimer::singleShot(
            0, this, [this] { fileCommands().OpenAnalysis(appState().StartFileName); });
    fileCommands().RefreshRecentMenu();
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
        inputFields().BindParameterFields();
        form().setIndex(QStringLiteral("YearsCombo"), 4);
    } else {
        inputFields().set_fields(1);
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
    if (state.Modified && state.analysisActive() && SystemDataComplete(form())) {
        const int answer = askMessage(m_services, table(), QStringLiteral("IDS_21"),
            DialogKind::Confirmation, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
        if (answer == ResultCancel)
            return false;
        if (answer == ResultYes && !fileCommands().SaveFileClick())
            return false;
    }
    const int answer = askMessage(m_services, table(), QStringLiteral("IDS_55"),
        DialogKind::Confirmation, DialogButton::Yes | DialogButton::Cancel);
    return answer == ResultYes;
}

void TFANFORM::onCommand(std::initializer_list<const char*> controls, void (TFANFORM::*command)())
{
    form().setCommand(controls, [this, command] { (this->*command)(); });
}
