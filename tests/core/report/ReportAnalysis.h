#pragma once

#include "core/analysis/Analysis.h"
#include "core/analysis/GlobalState.h"
#include "core/app/AppState.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"
#include "support/ScriptedServices.h"
#include "support/TemporarySettings.h"

#include <QDir>
#include <memory>

// An example analysis opened without a window and taken to the Energy
// Savings step, as a person takes it before asking for the report. The
// program's language (appState().Language: 0 English, 1 German, 2 Russian)
// is Russian unless asked otherwise, as at a first start.
class ReportAnalysis
{
public:
    explicit ReportAnalysis(const QString& example, int language = 2)
    {
        resetGlobalState();
        sharedStringTable().setLanguage(RussianLanguage);
        m_analysis = std::make_unique<Analysis>(m_services);
        m_created = m_analysis->startWithoutWindow();
        if (!m_created)
            return;
        // The settings read at the start give the language; this one replaces it.
        appState().Language = language;
        sharedStringTable().setLanguage(languageNumberFor(language));
        m_analysis->chooseLanguage(languageNumberFor(language));
        m_opened = m_analysis->fileCommands().OpenAnalysis(examplePath(example));
        m_analysis->form().setIndex(QStringLiteral("CalcPanel"), EnergySavingsStep);
        m_services.clearRecords();
    }

    static constexpr int EnergySavingsStep = 4;

    static QString examplePath(const QString& example)
    {
        return QDir(qEnvironmentVariable("AMPELON_SOURCE_DIR"))
            .filePath(QStringLiteral("resources/examples/") + example);
    }

    // Opened and at the Energy Savings step.
    bool ready() const
    {
        return m_created && m_opened
            && m_analysis->form().index(QStringLiteral("CalcPanel")) == EnergySavingsStep;
    }

    Analysis& analysis() { return *m_analysis; }
    AnalysisForm& form() { return m_analysis->form(); }
    ScriptedServices& services() { return m_services; }

private:
    TemporarySettings m_settings;
    ScriptedServices m_services;
    std::unique_ptr<Analysis> m_analysis;
    bool m_created = false;
    bool m_opened = false;
};
