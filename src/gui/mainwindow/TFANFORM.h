#pragma once

#include "settings/RegistryStore.h"
#include "text/TranslationTable.h"
#include "text/WindowTranslation.h"

#include <QMainWindow>

class QTimer;
class Services;
class TAboutBox;
class TMULTIP;

// The dialogs the main window opens, created after it at start-up.
struct MainWindowDialogs
{
    TAboutBox* about = nullptr;
    TMULTIP* settings = nullptr;
};

// The main window: the project strip, the main menu with its navigation bar
// and the menu bar. Its creation registers the parameter table; its first
// show reads the first-start flag and the recent analyses; closing it asks
// before the program ends.
class TFANFORM : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFANFORM(Services& services, QWidget* parent = nullptr);
    ~TFANFORM() override;

    // False when the parameter table could not be registered; the program ends.
    bool created() const { return m_created; }

    void setDialogs(const MainWindowDialogs& dialogs) { m_dialogs = dialogs; }

    TranslationTable& table() { return m_table; }
    WindowTranslation& translation() { return m_translation; }
    RegistryStore& store() { return m_store; }
    Services& services() { return m_services; }

    // Shows the project strip and the main menu, with the caption "Ampelon®".
    void showMainMenu();

    // Shows exactly the named views (PROJECTPANEL, MAINMENU, GUIDEPANEL, CalcPanel, GraphPanel).
    void showViews(std::initializer_list<const char*> shown);

    // Commands of the main menu, the menu bar and the project strip.
    void ExitClick();
    void CalculatorClick();
    void HelpClick();
    void WebSiteClick();
    void ContactClick();
    void ProgramSetupClick();
    void AboutClick();

    // The one-shot first-start prompt.
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void connectCommands();
    void onCommand(std::initializer_list<const char*> controls, void (TFANFORM::*command)());
    QString helpFilePath() const;

    Services& m_services;
    TranslationTable m_table;
    WindowTranslation m_translation;
    RegistryStore m_store;
    MainWindowDialogs m_dialogs;
    QTimer* m_timer1;
    bool m_created = false;
    bool m_shown = false;
};
