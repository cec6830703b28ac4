#include "mainwindow/TFANFORM.h"

#include "app/AppState.h"
#include "app/CommandLine.h"
#include "app/RescaleWindow.h"
#include "app/WindowPlacement.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TMULTIP.h"
#include "mainwindow/MainMenuView.h"
#include "mainwindow/MainWindowMessages.h"
#include "mainwindow/MakerAddresses.h"
#include "mainwindow/WizardView.h"
#include "params/ParameterTableSetup.h"
#include "services/Services.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

TFANFORM::TFANFORM(Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_table("TFANFORM", mainWindowMessages())
    , m_translation(this, m_table)
    , m_store(RegistryStore::MainWindowKey)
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

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &TFANFORM::Timer1Timer);

    connectCommands();
    FormCreate();
}

TFANFORM::~TFANFORM() = default;

void TFANFORM::FormCreate()
{
    RescaleWindow(this, 96);
    appState().CurrencySymbol = QStringLiteral("$");
    m_services.setDialogParent(this);
    if (!registerParameterTable(m_services, m_table, this, false))
        return;
    appState().MainFormReady = true;
    m_translation.setLanguage(EnglishLanguage);
    m_translation.setLanguage(RussianLanguage);
    m_created = true;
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
// analyses and the command-line file, then the window's language.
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

    state.OpenStartFile = startFileExists(state.StartFileName);

    if (state.FirstStart) {
        m_timer1->start();
        state.FirstStart = false;
        m_store.writeBoolean(QStringLiteral("PRG"), QStringLiteral("MC"), false);
    }

    setFixedSize(size());
    centreOnScreen(this, screen());
    raise();
    activateWindow();
    m_translation.setLanguage(languageNumberFor(state.Language));
}

// Shows exactly the named views of the window and hides the others.
void TFANFORM::showViews(std::initializer_list<const char*> shown)
{
    for (const char* name :
        { "PROJECTPANEL", "MAINMENU", "GUIDEPANEL", "CalcPanel", "GraphPanel" }) {
        auto* view = findChild<QWidget*>(QLatin1String(name));
        const bool show = std::find_if(shown.begin(), shown.end(), [name](const char* s) {
            return qstrcmp(s, name) == 0;
        }) != shown.end();
        view->setVisible(show);
    }
}

void TFANFORM::showMainMenu()
{
    showViews({ "PROJECTPANEL", "MAINMENU" });
    setWindowTitle(tr("Ampelon®"));
}

void TFANFORM::Timer1Timer()
{
    m_timer1->stop();
    const int answer = askMessage(m_services, m_table, QStringLiteral("IDS_58"),
        DialogKind::Confirmation, DialogButton::Yes | DialogButton::No);
    if (answer == ResultYes)
        ProgramSetupClick();
    else
        tellMessage(m_services, m_table, QStringLiteral("IDS_59"));
}

void TFANFORM::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TFANFORM::FormCloseQuery()
{
    if (appState().ReportInProgress)
        return false;
    const int answer = askMessage(m_services, m_table, QStringLiteral("IDS_55"),
        DialogKind::Confirmation, DialogButton::Yes | DialogButton::Cancel);
    return answer == ResultYes;
}

void TFANFORM::onCommand(std::initializer_list<const char*> controls, void (TFANFORM::*command)())
{
    for (const char* name : controls) {
        const QString objectName = QLatin1String(name);
        if (auto* action = findChild<QAction*>(objectName))
            connect(action, &QAction::triggered, this, command);
        else if (auto* button = findChild<QAbstractButton*>(objectName))
            connect(button, &QAbstractButton::clicked, this, command);
    }
}

void TFANFORM::connectCommands()
{
    onCommand({ "dxNavBar1Item3", "dxBarButton7" }, &TFANFORM::ExitClick);
    onCommand({ "dxNavBar1Item6", "BtnCalc" }, &TFANFORM::CalculatorClick);
    onCommand({ "SpeedButton5", "dxBarButton8", "dxBarButton11" }, &TFANFORM::HelpClick);
    onCommand({ "btnHomePage", "WebLink" }, &TFANFORM::WebSiteClick);
    onCommand({ "ContactLink" }, &TFANFORM::ContactClick);
    onCommand({ "dxNavBar1Item7", "SpeedButton6", "dxBarButton1" }, &TFANFORM::ProgramSetupClick);
    onCommand({ "btnAboutUs" }, &TFANFORM::AboutClick);

    // Analyses are started, opened and saved by commands this build does not have yet.
    for (const char* name :
        { "dxNavBar1Item1", "dxNavBar1Item2", "dxNavBar1Item4", "dxNavBar1Item5", "dxNavBar1Item9",
            "SpeedButton2", "SpeedButton4", "SpeedButton7", "SpeedButton8", "SpeedButton10",
            "FanAnalysis", "PumpAnalysis", "NewAnalysis", "btnOpen", "btnSave", "SaveAs" }) {
        const QString objectName = QLatin1String(name);
        if (auto* action = findChild<QAction*>(objectName))
            action->setEnabled(false);
        else if (auto* button = findChild<QAbstractButton*>(objectName))
            button->setEnabled(false);
    }
}

void TFANFORM::ExitClick()
{
    close();
}

void TFANFORM::CalculatorClick()
{
    m_services.startCalculator();
}

QString TFANFORM::helpFilePath() const
{
    return appState().ProgramFolder + QLatin1Char('\\') + appState().HelpFileName;
}

void TFANFORM::HelpClick()
{
    m_services.showHelp(helpFilePath(), QStringLiteral("C01"));
}

void TFANFORM::WebSiteClick()
{
    m_services.openUrl(makerWebSite());
}

void TFANFORM::ContactClick()
{
    m_services.openUrl(makerContactAddress());
}

void TFANFORM::ProgramSetupClick()
{
    if (appState().ReportInProgress || !m_dialogs.settings)
        return;
    m_dialogs.settings->exec();
    m_translation.setLanguage(languageNumberFor(appState().Language));
}

void TFANFORM::AboutClick()
{
    if (m_dialogs.about)
        m_dialogs.about->exec();
}
