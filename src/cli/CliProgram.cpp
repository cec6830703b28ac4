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
{
    resetGlobalState();
    appState().HelpFileName = QStringLiteral("AMPEL32R.HLP");
    sharedStringTable().setLanguage(RussianLanguage);

    m_analysis = std::make_unique<Analysis>(m_services);
    m_created = m_analysis->startWithoutWindow();
    if (!m_created)
        return;

    AppState& state = appState();
    if (language) {
        state.Language = *language;
        state.HelpFileName = helpFileFor(*language);
        const int languageNumber = languageNumberFor(*language);
        sharedStringTable().setLanguage(languageNumber);
        // Through English, so a text the language has no entry for shows in
        // English rather than in the language the texts had before.
        m_analysis->chooseLanguage(EnglishLanguage);
        m_analysis->chooseLanguage(languageNumber);
        RefreshUnitLabels(*m_analysis);
    }
    m_services.clearRecords();
}

CliProgram::~CliProgram() = default;

void CliProgram::chooseEnergySavings()
{
    AnalysisForm& form = m_analysis->form();
    const QString wizard = QStringLiteral("CalcPanel");
    if (!form.has(wizard))
        return;
    if (form.index(wizard) == AnalysisJson::EnergySavingsPage)
        m_analysis->navigation().CalcPanelChange();
    else
        form.setIndex(wizard, AnalysisJson::EnergySavingsPage);
}
