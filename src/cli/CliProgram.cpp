#include "cli/CliProgram.h"

#include "cli/AnalysisJson.h"
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/RegistryStore.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"
#include "gui/app/ProgramWindows.h"
#include "gui/app/Startup.h"
#include "gui/mainwindow/TFANFORM.h"

#include <QTimer>

namespace {

const QString FirstStartSection = QStringLiteral("PRG");
const QString FirstStartName = QStringLiteral("MC");

} // namespace

CliProgram::CliProgram(std::optional<int> language)
{
    m_services.setEchoToStderr(true);

    resetGlobalState();
    appState().HelpFileName = QStringLiteral("AMPEL32R.HLP");

    // The first show marks the desktop program's first start as done; a run
    // without a display is not that start, so the flag is kept as it was.
    RegistryStore mainWindowStore(RegistryStore::MainWindowKey);
    const bool firstStart = mainWindowStore.readBoolean(FirstStartSection, FirstStartName, true);

    m_windows = std::make_unique<ProgramWindows>(m_services);
    if (!created())
        return;
    TFANFORM& form = window();
    form.show();

    // Nobody is there to answer the first-start prompt.
    if (auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1")))
        timer->stop();
    if (firstStart)
        mainWindowStore.writeBoolean(FirstStartSection, FirstStartName, true);

    // Nobody reads the introduction or the setup overview either; the stored
    // options stay as they are.
    AppState& state = appState();
    state.ShowIntroScreen = false;
    state.ShowSetupOverview = false;

    if (language) {
        state.Language = *language;
        state.HelpFileName = helpFileFor(*language);
        const int languageNumber = languageNumberFor(*language);
        sharedStringTable().setLanguage(languageNumber);
        // Through English, so a text the language has no entry for shows in
        // English rather than in the language the window had before.
        form.translation().setLanguage(EnglishLanguage);
        form.translation().setLanguage(languageNumber);
        RefreshUnitLabels(form.form(), form.table());
    }
    m_services.clearRecords();
}

CliProgram::~CliProgram()
{
    // The windows go before the services they hold on to.
    m_windows.reset();
}

bool CliProgram::created() const
{
    return m_windows && m_windows->created();
}

TFANFORM& CliProgram::window()
{
    return m_windows->mainWindow();
}

Analysis& CliProgram::analysis()
{
    return window().analysis();
}

void CliProgram::chooseEnergySavings()
{
    AnalysisForm& form = analysis().form();
    const QString wizard = QStringLiteral("CalcPanel");
    if (!form.has(wizard))
        return;
    if (form.index(wizard) == AnalysisJson::EnergySavingsPage)
        analysis().navigation().CalcPanelChange();
    else
        form.setIndex(wizard, AnalysisJson::EnergySavingsPage);
}
