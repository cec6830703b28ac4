/*
 * Builds one analysis around its form and ties the handlers, the stored settings and the
 * translated texts to it. The handlers are given the analysis itself and reach the form, the state
 * and each other through it. A full start runs create(), which binds fields and commands, and then
 * start(), which loads the settings and fills the fields; the form's components must be defined
 * before either. startAsCopyOf() goes round both by copying from a started analysis. Later
 * language changes pass through chooseLanguage(), which also renews the texts that depend on fan
 * or pump.
 */
#include "core/analysis/Analysis.h"

#include "core/analysis/MainWindowMessages.h"
#include "core/analysis/ParameterTableSetup.h"
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/app/CommandLine.h"
#include "core/app/ProgramVersion.h"
#include "core/files/RecentAnalyses.h"
#include "core/form/AnalysisComponents.h"
#include "core/form/FormSnapshot.h"
#include "core/settings/ProgramSettings.h"

#include <QCoreApplication>
#include <algorithm>

// Members are built in the order the header declares them, not in the order of this list. The
// form, table and store therefore exist before the handlers that are given *this, and
// m_translation comes last.
Analysis::Analysis(Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_table("TFANFORM", mainWindowMessages())
    , m_store(RegistryStore::MainWindowKey)
    , m_engine(*this)
    , m_inputFields(*this, m_engine, services)
    , m_navigation(*this)
    , m_fileCommands(*this)
    , m_commands(*this)
    , m_reportOutput(*this)
    , m_chartPrinting(*this)
    , m_translation(m_form, m_table)
{
    defineAnalysisComponents(m_form);
    // Only the text of QNUM1 is followed here. QNUM1Change() copies it to QNUM, whose own change
    // is passed over, so the copy cannot loop.
    connect(&m_form, &AnalysisForm::changed, this,
        [this](const QString& name, AnalysisForm::Aspect aspect) {
            if (aspect == AnalysisForm::Aspect::Text && name == QLatin1String("QNUM1"))
                m_inputFields.QNUM1Change();
        });
}

Analysis::~Analysis() = default;

Application Analysis::application() const
{
    // Fan is also the answer while no analysis is active.
    return m_state.PumpActive ? Application::Pump : Application::Fan;
}

QString Analysis::programTitle()
{
    return QCoreApplication::translate("TFANFORM", "Ampelon®");
}

void Analysis::defineComponents()
{
    FormSnapshot::defineMainWindow(m_form);
}

bool Analysis::startWithoutWindow()
{
    defineComponents();
    if (!create())
        return false;
    start(FirstStart::Leave);
    // Switched off after start(), because start() loads the settings. With either one on, starting
    // an analysis would open the setup overview or stop at the introduction instead of the wizard.
    appState().ShowIntroScreen = false;
    appState().ShowSetupOverview = false;
    return true;
}

void Analysis::startAsCopyOf(const Analysis& started)
{
    m_form.defineComponents(started.m_form);
    // The commands capture the analysis they belong to, so the copy ties its own instead of
    // running those of the source.
    connectHandlers();
    m_state = started.m_state;
    m_parameters = started.m_parameters;
    // Set directly on the table rather than through chooseLanguage(), so no languageChosen signal
    // goes out and nothing is relabelled.
    m_table.setLanguage(started.m_table.language());
    m_translation.takeEnglishTextsOf(started.m_translation);
    m_fileCommands.setDialogFolder(started.m_fileCommands.dialogFolder());
}

void Analysis::connectHandlers()
{
    m_navigation.connectControls();
    m_fileCommands.connectControls();
    m_engine.connectControls();
    m_commands.connectControls();
    m_reportOutput.connectControls();
    m_chartPrinting.connectControls();
    m_form.setCommand({ "LOCKA144" }, [this] { m_inputFields.LOCKA144Click(); });
    m_form.setCommand({ "LOCKA149" }, [this] { m_inputFields.LOCKA149Click(); });
    m_form.setCommand({ "BitBtn13" }, [this] { m_inputFields.BitBtn13Click(); });
}

bool Analysis::create()
{
    m_inputFields.defineFields();
    connectHandlers();
    appState().CurrencySymbol = QStringLiteral("$");
    // The order matters: binding reads the registered records to give each field its tag, and a
    // field with tag 0 ends the program when it is filled.
    if (!registerParameterTable(*this, false) || !m_inputFields.BindParameterFields())
        return false;
    // Set only after the binding succeeded, since start() and startAnalysis() fill the fields on
    // the strength of this flag.
    appState().MainFormReady = true;
    chooseLanguage(EnglishLanguage);
    chooseLanguage(RussianLanguage);
    return true;
}

bool Analysis::start(FirstStart firstStartFlag)
{
    AppState& state = appState();
    showMainMenu();

    m_store.open();
    state.FirstStart = m_store.read(MainWindowSettingKeys::FirstStart);
    m_store.write(MainWindowSettingKeys::ProgramVersion, programVersion());
    m_store.close();
    state.RecentFiles = readRecentAnalyses(m_store);
    // Analyses are the user's documents: the file dialogs start where the
    // last one was opened or saved, else in the documents, never in the
    // program's own folder.
    m_fileCommands.restoreDialogFolder();

    RegistryStore settings(RegistryStore::SettingsKey);
    // Comes before the fields are filled below, because their default values are written as text
    // in the program's number notation.
    LoadSettings(settings);

    state.OpenStartFile = startFileExists(state.StartFileName);

    // Kept in a local, as the flag in the state is cleared next while the caller still needs the
    // answer.
    const bool firstStart = state.FirstStart;
    if (firstStart) {
        state.FirstStart = false;
        if (firstStartFlag == FirstStart::MarkDone)
            m_store.write(MainWindowSettingKeys::FirstStart, false);
    }

    m_inputFields.LOCKA144Click();
    m_form.setChecked(QStringLiteral("IntroScreen"), state.ShowIntroScreen);
    // Mode 0 writes the default values from the parameter table; set_fieldsA() then empties the
    // fields that the user has to enter.
    if (state.MainFormReady)
        m_inputFields.set_fieldsA(0);
    m_form.setShown(QStringLiteral("DutyCyclePanel"), false);
    m_fileCommands.RefreshRecentMenu();
    chooseLanguage(languageNumberFor(state.Language));
    return firstStart;
}

void Analysis::edited(const QString& name)
{
    if (m_state.analysisActive() && !m_state.FileLoading && keptInAnalysisFile(name))
        m_state.Modified = true;
}

void Analysis::showViews(std::initializer_list<const char*> shown)
{
    for (const char* name :
        { "PROJECTPANEL", "MAINMENU", "GUIDEPANEL", "CalcPanel", "GraphPanel" }) {
        // Compares the characters, as equal literals need not share an address. A panel that is
        // not named gets hidden, and a name outside the fixed list has no effect.
        const bool show = std::find_if(shown.begin(), shown.end(), [name](const char* s) {
            return qstrcmp(s, name) == 0;
        }) != shown.end();
        m_form.setShown(QLatin1String(name), show);
    }
}

void Analysis::showMainMenu()
{
    showViews({ "PROJECTPANEL", "MAINMENU" });
    m_form.setText(QStringLiteral("Fan"), programTitle());
}

void Analysis::showIntroduction()
{
    showViews({ "GUIDEPANEL" });
}

void Analysis::showWizard()
{
    showViews({ "CalcPanel" });
    m_navigation.selectPageQuietly(0);
    updateCaption();
}

bool Analysis::mainMenuShown() const
{
    return m_form.shown(QStringLiteral("MAINMENU"));
}

void Analysis::updateCaption()
{
    const QString name = m_form.text(QStringLiteral("QNUM"));
    if (name.isEmpty()) {
        m_form.setText(QStringLiteral("Fan"), programTitle());
        return;
    }
    const QString application = GetText(
        m_table, m_state.PumpActive ? QStringLiteral("IDS_57") : QStringLiteral("IDS_56"));
    // Nothing is put between the three parts, so any spacing has to come from the IDS_56 or IDS_57
    // text.
    m_form.setText(QStringLiteral("Fan"), programTitle() + application + name);
}

void Analysis::languageSwitched()
{
    if (!m_state.analysisActive())
        return;
    // Reads its words from the form, so the form's own texts must already be in the new language;
    // chooseLanguage() sees to that order.
    relabelForApplication();
    RefreshUnitLabels(*this);
    m_engine.charts().TitleCurveCharts();
    updateCaption();
    m_engine.retranslateNotes();
}

void Analysis::chooseLanguage(int languageNumber)
{
    m_translation.setLanguage(languageNumber);
    emit languageChosen(languageNumber);
    languageSwitched();
}
