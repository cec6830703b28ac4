#pragma once

#include "core/analysis/Analysis.h"
#include "gui/text/WindowTranslation.h"

#include <QMainWindow>

class EnterKeys;
class FieldEvents;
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

    // The analysis the window shows, and its form.
    Analysis& analysis() { return m_analysis; }
    AnalysisForm& form() { return m_analysis.form(); }
    FormBinding& binding() { return *m_binding; }

    TranslationTable& table() { return m_analysis.table(); }
    Services& services() { return m_services; }
    Engine& engine() { return m_analysis.engine(); }
    InputFields& inputFields() { return m_analysis.inputFields(); }
    WizardNavigation& navigation() { return m_analysis.navigation(); }
    AnalysisFileCommands& fileCommands() { return m_analysis.fileCommands(); }
    AnalysisCommands& commands() { return m_analysis.commands(); }

    // Commands of the program.
    void ExitClick();
    void CalculatorClick();
    void HelpClick();
    void StepHelpClick(int step);
    void WebSiteClick();
    void ContactClick();
    void AboutClick();

    // The one-shot first-start prompt.
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void viewBuilt(QWidget* view);
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void connectCommands();
    void onCommand(std::initializer_list<const char*> controls, void (TFANFORM::*command)());

    Services& m_services;
    Analysis m_analysis;
    WindowTranslation m_translation;
    FormBinding* m_binding = nullptr;
    FieldEvents* m_fieldEvents = nullptr;
    EnterKeys* m_enterKeys = nullptr;
    QTimer* m_timer1;
    bool m_created = false;
    bool m_shown = false;
};
