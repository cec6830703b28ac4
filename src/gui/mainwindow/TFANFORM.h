#pragma once

#include "core/form/AnalysisForm.h"
#include "gui/engine/Engine.h"
#include "gui/files/AnalysisFileCommands.h"
#include "gui/mainwindow/InputFields.h"
#include "gui/mainwindow/WizardNavigation.h"
#include "core/settings/RegistryStore.h"
#include "core/text/TranslationTable.h"
#include "gui/text/WindowTranslation.h"

#include <QMainWindow>

class FormBinding;
class QTimer;
class Services;

// The main window: the whole user interface of an analysis. It shows the main
// menu, the introduction to the seven steps, the wizard or the graphs. Its
// creation registers the parameter table and binds the fields; its first show
// reads the first-start flag and the recent analyses; closing it asks before
// the program ends.
class TFANFORM : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFANFORM(Services& services, QWidget* parent = nullptr);
    ~TFANFORM() override;

    // False when the parameter table could not be registered; the program ends.
    bool created() const { return m_created; }

    // The analysis the window shows.
    AnalysisForm& analysis() { return m_analysis; }
    const AnalysisForm& analysis() const { return m_analysis; }
    FormBinding& binding() { return *m_binding; }

    TranslationTable& table() { return m_table; }
    WindowTranslation& translation() { return m_translation; }
    RegistryStore& store() { return m_store; }
    Services& services() { return m_services; }
    Engine& engine() { return m_engine; }
    InputFields& inputFields() { return m_inputFields; }
    WizardNavigation& navigation() { return m_navigation; }
    AnalysisFileCommands& fileCommands() { return m_fileCommands; }

    // The views: exactly the named ones shown (PROJECTPANEL, MAINMENU,
    // GUIDEPANEL, CalcPanel, GraphPanel).
    void showViews(std::initializer_list<const char*> shown);
    void showMainMenu();
    void showIntroduction();
    void showWizard();
    bool mainMenuShown() const;

    // The caption: "Ampelon®", followed for a named project by the
    // application and the project name.
    void updateCaption();

    // Starting, steering and closing an analysis.
    void FanAnalysisClick();
    void PumpAnalysisClick();
    void NewAnalysisClick();
    void CloseAnalysisClick();
    void BitBtn23Click(); // cancel analysis from the introduction
    void BitBtn22Click(); // continue to step 1 from the introduction
    void BitBtn8Click(); // back from the graphs
    bool SaveAnalysisButtonClick();

    // Commands of the program.
    void ExitClick();
    void CalculatorClick();
    void HelpClick();
    void StepHelpClick(int step);
    void WebSiteClick();
    void ContactClick();
    void ProgramSetupClick();
    void AboutClick();

    // Save Analysis (see AnalysisFileCommands); true when the analysis was saved.
    bool SaveFileClick();

    // The one-shot first-start prompt.
    void Timer1Timer();

    // Labels the window for the active kind of analysis, fan or pump.
    void relabelForApplication();
    void relabelCharts();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void languageSwitched();
    void FormShow();
    bool FormCloseQuery();
    void connectCommands();
    void onCommand(std::initializer_list<const char*> controls, void (TFANFORM::*command)());
    void startAnalysis(bool fan);
    bool askToSaveBeforeStarting(bool fan);
    bool runSetupOverview();
    void storeIntroScreenChoice();
    QString helpFilePath() const;

    Services& m_services;
    AnalysisForm m_analysis;
    TranslationTable m_table;
    WindowTranslation m_translation;
    RegistryStore m_store;
    Engine m_engine;
    InputFields m_inputFields;
    WizardNavigation m_navigation;
    AnalysisFileCommands m_fileCommands;
    FormBinding* m_binding = nullptr;
    QTimer* m_timer1;
    bool m_created = false;
    bool m_shown = false;
};
