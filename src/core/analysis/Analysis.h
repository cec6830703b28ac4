#pragma once

#include "core/analysis/AnalysisCommands.h"
#include "core/analysis/InputFields.h"
#include "core/analysis/WizardNavigation.h"
#include "core/app/AnalysisState.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/Engine.h"
#include "core/files/AnalysisFileCommands.h"
#include "core/form/AnalysisForm.h"
#include "core/form/FormTranslation.h"
#include "core/params/ParameterTable.h"
#include "core/report/ChartPrinting.h"
#include "core/report/ReportOutput.h"
#include "core/settings/RegistryStore.h"
#include "core/text/TranslationTable.h"

#include <QObject>

class Services;

// One analysis without a window: its form, the main window's translation
// table, and the handlers that work on the form (the engine, the fields, the
// wizard, the analysis commands, the file commands, the report's output and
// the chart printing). Everything that waits on a person goes through the
// services. The window is a view of it;
// ampelon-cli and the tests drive it as the window does.
class Analysis : public QObject
{
    Q_OBJECT

public:
    explicit Analysis(Services& services, QObject* parent = nullptr);
    ~Analysis() override;

    AnalysisForm& form() { return m_form; }
    const AnalysisForm& form() const { return m_form; }
    AnalysisState& state() { return m_state; }
    const AnalysisState& state() const { return m_state; }
    // The parameters of the fields, with their limits and current values.
    ParameterTables& parameters() { return m_parameters; }
    // The application of the analysis: a pump when a pump analysis is active.
    Application application() const;
    Services& services() { return m_services; }
    TranslationTable& table() { return m_table; }
    const TranslationTable& table() const { return m_table; }
    // The per-user store of the main window (first start, recent analyses).
    RegistryStore& store() { return m_store; }
    Engine& engine() { return m_engine; }
    const Engine& engine() const { return m_engine; }
    InputFields& inputFields() { return m_inputFields; }
    WizardNavigation& navigation() { return m_navigation; }
    AnalysisFileCommands& fileCommands() { return m_fileCommands; }
    AnalysisCommands& commands() { return m_commands; }
    ReportOutput& reportOutput() { return m_reportOutput; }

    // Gives the form the main window's components as its views define them,
    // for an analysis without a window (a window's binding gives them instead).
    void defineComponents();

    // Makes the analysis ready once its components are there: the fields
    // defined and bound to the parameter table, the commands given, the texts
    // in English and then Russian. False when a fault in the parameter table
    // ended the program.
    bool create();

    // The program starts with the analysis: the first-start flag, the program
    // version, the recent analyses, the folder of the file dialogs, the
    // program's units, currency and notation, the command-line file's
    // presence, the fields' start values, then the texts in the program's
    // language. True on the first start, when the first-start question is due.
    // A start without a person (ampelon-cli) leaves the first start to the
    // desktop program: the stored flag stays as it is.
    enum class FirstStart { MarkDone, Leave };
    bool start(FirstStart firstStart = FirstStart::MarkDone);

    // Readies and starts an analysis that no window shows and no person
    // answers (ampelon-cli, tests, benchmarks): the main window's components
    // defined, created, started leaving the first start to the desktop
    // program, and neither the introduction nor the setup overview waiting
    // (the stored options stay as they are). False when it was not created.
    bool startWithoutWindow();

    // Starts as a copy of an analysis that started without a window: its
    // components, state, parameters and texts, with this analysis's own
    // handlers. Skips what a start costs (the per-user store read, every
    // text switched) when many analyses start the same way (ampelon-cli
    // analyses every file in a fresh one); the program-wide settings are
    // the caller's to restore.
    void startAsCopyOf(const Analysis& started);

    // A person changed a component: an edit of what the analysis file keeps
    // marks an active analysis as modified.
    void edited(const QString& name);

    // The views: exactly the named ones shown (PROJECTPANEL, MAINMENU,
    // GUIDEPANEL, CalcPanel, GraphPanel).
    void showViews(std::initializer_list<const char*> shown);
    void showMainMenu();
    void showIntroduction();
    void showWizard();
    bool mainMenuShown() const;

    // "Ampelon®" in the language of the program.
    static QString programTitle();

    // The caption ("Fan"): "Ampelon®", followed for a named project by the
    // application and the project name.
    void updateCaption();

    // Labels the form for the active kind of analysis, fan or pump: the fan or
    // pump words, the comparison system choices, the chart titles and axes.
    void relabelForApplication();
    void relabelCharts();

    // Switches the texts to a language (1..10): the form's captions, a view's
    // own texts (languageChosen), then the texts that follow the analysis
    // (fan or pump words, unit labels, chart titles, the caption with the
    // project name) are set for it again.
    void chooseLanguage(int languageNumber);

signals:
    // A view switches the texts it holds itself.
    void languageChosen(int languageNumber);

private:
    // Ties the form's commands to the handlers of this analysis.
    void connectHandlers();
    void languageSwitched();

    Services& m_services;
    AnalysisState m_state;
    ParameterTables m_parameters;
    AnalysisForm m_form;
    TranslationTable m_table;
    RegistryStore m_store;
    Engine m_engine;
    InputFields m_inputFields;
    WizardNavigation m_navigation;
    AnalysisFileCommands m_fileCommands;
    AnalysisCommands m_commands;
    ReportOutput m_reportOutput;
    ChartPrinting m_chartPrinting;
    FormTranslation m_translation;
};
