/*
 * Runs the main window inside a test and gives the test access to it by component name. start()
 * prepares settings, services and the shared app state, then builds either the whole set of
 * windows or the main window alone; m_main points into whichever was built and owns nothing. The
 * helpers that fill, click and read components go through m_main, so they need a start() first.
 * stop() takes the windows down but keeps the temporary settings, so a second start() finds what
 * the first one stored; finish() drops those too.
 */
#include "support/MainWindowFixture.h"

#include "core/analysis/GlobalState.h"
#include "core/app/AppState.h"
#include "gui/app/ProgramWindows.h"
#include "gui/binding/FormBinding.h"
#include "gui/mainwindow/TFANFORM.h"

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFocusEvent>
#include <QLabel>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

MainWindowFixture::MainWindowFixture()
{
    resetGlobalState();
}

// Defined here, where the window headers are included: unique_ptr needs the complete type to
// delete what it owns.
MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::start(const StartOptions& options)
{
    if (m_main)
        qFatal("the program is already running");
    if (options.recordEarlierStart) {
        mainWindowStore().setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));
        // The user turned the introduction and the setup overview off, unless
        // the test stored its own choice.
        QSettings store = settingsStore();
        // Only missing options are written, so a value the test stored before start() stays.
        for (const QString& option : { QStringLiteral("PROGRAM/L8"), QStringLiteral("PROGRAM/L9") })
            if (!store.contains(option))
                store.setValue(option, QStringLiteral("0"));
    } else
        settings();
    // Built before the windows, which take a reference to it.
    m_services = std::make_unique<ScriptedServices>();
    // The start file and the separators are set before a window is constructed, so its constructor
    // already finds them.
    appState().StartFileName = options.file;
    appState().DecimalChar = QLatin1Char('.');
    appState().ThousandChar = QLatin1Char(',');
    if (options.allWindows) {
        m_windows = std::make_unique<ProgramWindows>(*m_services);
        m_main = &m_windows->mainWindow();
    } else {
        m_window = std::make_unique<TFANFORM>(*m_services);
        m_main = m_window.get();
    }
    // m_main stays set on this early return, so the test can still look at the window, and stop()
    // is needed before another start().
    if (!m_main->created())
        return;
    if (options.shown)
        m_main->show();
    if (options.english)
        m_main->analysis().chooseLanguage(EnglishLanguage);
}

void MainWindowFixture::stop()
{
    // Nothing is left to save: the end asks no question.
    if (m_main)
        m_main->analysis().state().Modified = false;
    // Taken down in reverse order of start(): the pointer first, since its target is about to go,
    // then the windows, and last the services they refer to.
    m_main = nullptr;
    m_windows.reset();
    m_window.reset();
    m_services.reset();
    resetGlobalState();
}

void MainWindowFixture::finish()
{
    // The windows go while the temporary settings still exist.
    stop();
    m_settings.reset();
}

TemporarySettings& MainWindowFixture::settings()
{
    if (!m_settings)
        m_settings = std::make_unique<TemporarySettings>();
    return *m_settings;
}

QSettings MainWindowFixture::mainWindowStore()
{
    // Called for its effect: the temporary settings must exist before the QSettings below is
    // constructed.
    settings();
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELMORA/KRV"),
        QStringLiteral("SETUP"));
}

QSettings MainWindowFixture::settingsStore()
{
    settings();
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELMORA/AMPEL"),
        QStringLiteral("SETUP"));
}

TFANFORM& MainWindowFixture::window() const
{
    return *m_main;
}

ProgramWindows& MainWindowFixture::windows() const
{
    // Null unless start() ran with allWindows.
    return *m_windows;
}

ScriptedServices& MainWindowFixture::services() const
{
    return *m_services;
}

Analysis& MainWindowFixture::analysis() const
{
    return m_main->analysis();
}

Engine& MainWindowFixture::engine() const
{
    return m_main->engine();
}

void MainWindowFixture::startAnalysis(Application application) const
{
    if (application == Application::Pump)
        m_main->commands().PumpAnalysisClick();
    else
        m_main->commands().FanAnalysisClick();
    analysis().showWizard();
    const AnalysisState& state = analysis().state();
    // A failing QVERIFY returns from this helper only; the calling test runs on with the failure
    // recorded.
    QVERIFY(application == Application::Pump ? state.PumpActive && !state.FanActive
                                             : state.FanActive && !state.PumpActive);
}

void MainWindowFixture::fillRequiredFields() const
{
    for (const char* name : { "A120", "A121", "A122", "A123", "A105", "A125", "A109", "A104" })
        setText(name, QStringLiteral("1"));
}

QLineEdit* MainWindowFixture::field(QAnyStringView name) const
{
    return get<QLineEdit>(name);
}

QAbstractButton* MainWindowFixture::button(QAnyStringView name) const
{
    return get<QAbstractButton>(name);
}

QString MainWindowFixture::text(QAnyStringView name) const
{
    auto* component = get<QWidget>(name);
    if (auto* field = qobject_cast<QLineEdit*>(component))
        return field->text();
    if (auto* button = qobject_cast<QAbstractButton*>(component))
        return button->text();
    return get<QLabel>(name)->text();
}

bool MainWindowFixture::checked(QAnyStringView name) const
{
    return button(name)->isChecked();
}

bool MainWindowFixture::shown(QAnyStringView name) const
{
    // isHidden() rather than isVisible(): a component on a window not shown, or on a tab page not
    // in front, counts as shown unless it was itself hidden.
    return !get(name)->isHidden();
}

QString MainWindowFixture::whichShown(std::initializer_list<const char*> names) const
{
    QStringList found;
    for (const char* name : names)
        if (shown(name))
            found << QLatin1String(name);
    // In the order asked, not the order on the window: of "A B C" with B hidden this gives "A C",
    // and with none shown an empty string.
    return found.join(QLatin1Char(' '));
}

void MainWindowFixture::click(QAnyStringView name) const
{
    QTest::mouseClick(button(name), Qt::LeftButton);
}

void MainWindowFixture::trigger(QAnyStringView name) const
{
    get<QAction>(name)->trigger();
}

int MainWindowFixture::wizardPage() const
{
    return get<QTabWidget>("CalcPanel")->currentIndex();
}

void MainWindowFixture::chooseWizardPage(int page) const
{
    get<QTabWidget>("CalcPanel")->setCurrentIndex(page);
}

void MainWindowFixture::setText(QAnyStringView name, const QString& text) const
{
    field(name)->setText(text);
}

void MainWindowFixture::type(const QStringList& entries) const
{
    for (const QString& entry : entries) {
        // Splits at the first equals sign, so "A120=x=y" puts "x=y" into A120.
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        const QString name = entry.left(equals);
        const QString value = entry.mid(equals + 1);
        // Buttons take a checked state instead of text: "1" checks, any other value unchecks.
        if (auto* button = qobject_cast<QAbstractButton*>(get<QWidget>(name)))
            button->setChecked(value == QLatin1String("1"));
        else
            setText(name, value);
    }
}

void MainWindowFixture::expectTexts(const QStringList& entries) const
{
    for (const QString& entry : entries) {
        const QString name = entry.left(entry.indexOf(QLatin1Char('=')));
        // The name is put on both sides so that a failure tells which component differs; the first
        // mismatch ends the loop.
        QCOMPARE(name + QLatin1Char('=') + text(name), entry);
    }
}

void MainWindowFixture::enter(QAnyStringView name, const QString& text) const
{
    setText(name, text);
    // setText() alone does not count as finished editing; the focus event makes the field act as
    // if the user had moved on.
    leave(field(name));
}

void MainWindowFixture::leave(QLineEdit* field, Qt::FocusReason reason)
{
    // Sent straight to the field and handled before sendEvent() returns. The real focus does not
    // move, so no active window is needed.
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(field, &out);
}

void MainWindowFixture::expectFiniteNumbers() const
{
    // The number text shows them as NAN and INF, the platform as nan and inf.
    static const QRegularExpression notFinite(
        QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption);
    // Collected first, so that one failure lists every bad component.
    QStringList found;
    const auto check = [&](const QWidget* shown, const QString& text) {
        // Whole words only: "-inf" is caught, "info" is not.
        if (text.contains(notFinite))
            found << shown->objectName() + QStringLiteral(": ") + text;
    };
    // Comes before the search, since findChildren() sees only widgets that already exist.
    m_main->binding().buildDeferredViews();
    for (const QLabel* label : m_main->findChildren<QLabel*>())
        check(label, label->text());
    for (const QLineEdit* field : m_main->findChildren<QLineEdit*>())
        check(field, field->text());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
}

// The chart as it shows: one on a page the shown window hides is drawn when
// its page shows.
QChart* MainWindowFixture::chart(QAnyStringView name) const
{
    m_main->binding().drawHiddenCharts();
    return get<QChartView>(name)->chart();
}

QLineSeries* MainWindowFixture::line(QAnyStringView chartName, QAnyStringView name) const
{
    // Name and type must both match; a series of another type with this name is passed over. A
    // missing one aborts the run, so callers never get null.
    for (QAbstractSeries* series : chart(chartName)->series())
        if (series->objectName() == name.toString())
            if (auto* found = qobject_cast<QLineSeries*>(series))
                return found;
    qFatal("no line series %s", qPrintable(name.toString()));
}

QBarSet* MainWindowFixture::bars(QAnyStringView chartName, QAnyStringView name) const
{
    for (QAbstractSeries* series : chart(chartName)->series())
        if (auto* barSeries = qobject_cast<QBarSeries*>(series))
            for (QBarSet* set : barSeries->barSets())
                if (set->objectName() == name.toString())
                    return set;
    qFatal("no bar set %s", qPrintable(name.toString()));
}

QValueAxis* MainWindowFixture::axis(QAnyStringView chartName, Qt::Orientation orientation) const
{
    for (QAbstractAxis* found : chart(chartName)->axes(orientation))
        if (auto* values = qobject_cast<QValueAxis*>(found))
            return values;
    qFatal("no value axis on %s", qPrintable(chartName.toString()));
}

QStringList texts(std::initializer_list<const char*> entries)
{
    QStringList list;
    // Decoded as UTF-8, so literals with characters beyond ASCII arrive intact.
    for (const char* entry : entries)
        list << QString::fromUtf8(entry);
    return list;
}
