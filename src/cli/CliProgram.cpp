/*
 * Brings the global state, the shared string table and one Analysis to their started condition, by
 * a full start or by copying a program already started. start() resets the globals, creates the
 * analysis, applies the language and last takes a snapshot of the state. The copying constructor
 * puts that snapshot back instead of repeating these steps.
 */
#include "cli/CliProgram.h"

#include "cli/AnalysisJson.h"
#include "core/analysis/Analysis.h"
#include "core/analysis/GlobalState.h"
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

CliProgram::CliProgram(std::optional<int> language)
    : m_language(language)
{
    start();
}

CliProgram::CliProgram(const CliProgram& started, Restart)
    : m_language(started.m_language)
{
    // A program whose start failed is started afresh, to fail as it did.
    if (!started.m_created) {
        start();
        return;
    }
    // The globals hold whatever the last program left there, so they are put back before the new
    // analysis is built on them.
    restoreGlobalState(started.m_startedState);
    sharedStringTable().setLanguage(started.m_sharedLanguage);
    m_analysis = std::make_unique<Analysis>(m_services);
    m_analysis->startAsCopyOf(*started.m_analysis);
    m_created = true;
    m_sharedLanguage = started.m_sharedLanguage;
    m_startedState = started.m_startedState;
}

void CliProgram::start()
{
    resetGlobalState();
    appState().HelpFileName = QStringLiteral("AMPEL32R.HLP");
    m_sharedLanguage = RussianLanguage;
    sharedStringTable().setLanguage(m_sharedLanguage);

    m_analysis = std::make_unique<Analysis>(m_services);
    m_created = m_analysis->startWithoutWindow();
    if (!m_created)
        return;

    AppState& state = appState();
    if (m_language) {
        state.Language = *m_language;
        state.HelpFileName = helpFileFor(*m_language);
        const int languageNumber = languageNumberFor(*m_language);
        m_sharedLanguage = languageNumber;
        sharedStringTable().setLanguage(languageNumber);
        // Through English, so a text the language has no entry for shows in
        // English rather than in the language the texts had before.
        m_analysis->chooseLanguage(EnglishLanguage);
        m_analysis->chooseLanguage(languageNumber);
        RefreshUnitLabels(*m_analysis);
    }
    // Messages of a successful start are dropped here; a failed start has returned above and keeps
    // its messages for the caller to report.
    m_services.clearRecords();
    m_startedState = state;
}

CliProgram::~CliProgram() = default;

void CliProgram::chooseEnergySavings()
{
    AnalysisForm& form = m_analysis->form();
    const QString wizard = QStringLiteral("CalcPanel");
    if (!form.has(wizard))
        return;
    // When the page is already current there is no change to react to, so the handler is called
    // directly; otherwise setIndex() is left to bring it about.
    if (form.index(wizard) == AnalysisJson::EnergySavingsPage)
        m_analysis->navigation().CalcPanelChange();
    else
        form.setIndex(wizard, AnalysisJson::EnergySavingsPage);
}
