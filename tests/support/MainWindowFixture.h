#pragma once

#include "core/engine/BaseUnits.h"
#include "gui/binding/FormBinding.h"
#include "gui/mainwindow/TFANFORM.h"
#include "support/ScriptedServices.h"
#include "support/TemporarySettings.h"

#include <QAbstractButton>
#include <QAnyStringView>
#include <QLineEdit>
#include <QSettings>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <memory>

class ProgramWindows;
class QBarSet;
class QChart;
class QLineSeries;
class QValueAxis;

// How the program starts in a window test. As made, it is the usual start of
// a user who turned the introduction and the setup overview off: English, no
// first-start prompt, the main window shown.
struct StartOptions
{
    QString file; // named on the command line
    bool english = true;
    bool recordEarlierStart = true;
    bool shown = true;
    bool allWindows = false;

    StartOptions& withFile(const QString& name)
    {
        file = name;
        return *this;
    }
    // Keeps the language the program chooses itself instead of English.
    StartOptions& inItsOwnLanguage()
    {
        english = false;
        return *this;
    }
    // Records no earlier start in the store, which stays as the test or an
    // earlier start left it: fresh settings make a first start.
    StartOptions& withStoreAsItIs()
    {
        recordEarlierStart = false;
        return *this;
    }
    // A window not shown is not started: it keeps the settings' start values
    // and reads neither the stored settings nor the recent analyses.
    StartOptions& notShown()
    {
        shown = false;
        return *this;
    }
    // Creates every window of the program, the main window first.
    StartOptions& withAllWindows()
    {
        allWindows = true;
        return *this;
    }
};

// A freshly started program for one test: private settings, scripted
// services, the global state at its start values and the main window created
// and shown in English. The helpers find the window's components by their
// names, as the user sees them, and stop the test when one is missing.
class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    // Starts the program from the global state as it is (at its start values
    // unless the test changed it since the last stop).
    void start(const StartOptions& options = {});
    // The program ends: its windows go, the global state returns to its start
    // values; the settings stay for the next start.
    void stop();
    // The program ends and its settings go.
    void finish();

    TFANFORM& window() const;
    // Only after a start withAllWindows().
    ProgramWindows& windows() const;
    ScriptedServices& services() const;
    Analysis& analysis() const;
    Engine& engine() const;

    // The store of the main window (first start, recent analyses).
    QSettings mainWindowStore();
    // The program's settings (units, options), as the settings window keeps them.
    QSettings settingsStore();

    // Starts a fan or a pump analysis as its command does and shows the first
    // step of the wizard.
    void startAnalysis(Application application) const;
    // Puts 1 in every field that a fan or a pump analysis requires.
    void fillRequiredFields() const;

    template<class T = QWidget> T* get(QAnyStringView name) const;
    QLineEdit* field(QAnyStringView name) const;
    QAbstractButton* button(QAnyStringView name) const;

    // What a field, a label or a button shows.
    QString text(QAnyStringView name) const;
    bool checked(QAnyStringView name) const;
    bool shown(QAnyStringView name) const;
    // The shown ones of the components, in their order, separated by spaces.
    QString whichShown(std::initializer_list<const char*> names) const;

    // A mouse click on a button.
    void click(QAnyStringView name) const;
    // Chooses a menu command.
    void trigger(QAnyStringView name) const;
    int wizardPage() const;
    // Chooses a page of the wizard as its tab does: the page change runs.
    void chooseWizardPage(int page) const;

    // Puts a text into a field without leaving it: its exit check does not run.
    void setText(QAnyStringView name, const QString& text) const;
    // Applies "NAME=text" entries: the text of a field, or "1" / "0" to check
    // or uncheck a button.
    void type(const QStringList& entries) const;
    // Every "NAME=text" entry names a component that shows the text.
    void expectTexts(const QStringList& entries) const;
    // Types a text into a field and leaves it, so its exit check runs.
    void enter(QAnyStringView name, const QString& text) const;
    // The focus leaving a field, for the given reason.
    static void leave(QLineEdit* field, Qt::FocusReason reason = Qt::TabFocusReason);

    // No label or field shows a number that is not finite.
    void expectFiniteNumbers() const;

    QChart* chart(QAnyStringView name) const;
    QLineSeries* line(QAnyStringView chartName, QAnyStringView name) const;
    QBarSet* bars(QAnyStringView chartName, QAnyStringView name) const;
    QValueAxis* axis(QAnyStringView chartName, Qt::Orientation orientation) const;

private:
    TemporarySettings& settings();

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<ScriptedServices> m_services;
    std::unique_ptr<TFANFORM> m_window;
    std::unique_ptr<ProgramWindows> m_windows;
    TFANFORM* m_main = nullptr;
};

// A list of texts, for "NAME=text" entries and expected keys.
QStringList texts(std::initializer_list<const char*> entries);

template<class T> T* MainWindowFixture::get(QAnyStringView name) const
{
    T* found = m_main->findChild<T*>(name.toString());
    if (!found) {
        // A view the window builds when it first shows it.
        m_main->binding().buildDeferredViews();
        found = m_main->findChild<T*>(name.toString());
    }
    if (!found)
        qFatal("no component %s", qPrintable(name.toString()));
    return found;
}
