#include "gui/mainwindow/TFANFORM.h"

#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/files/RecoveryFile.h"
#include "core/services/Services.h"
#include "gui/app/RescaleWindow.h"
#include "gui/app/WindowPlacement.h"
#include "gui/binding/EnterKeys.h"
#include "gui/binding/FieldEvents.h"
#include "gui/binding/FormBinding.h"
#include "gui/mainwindow/MainWindowViews.h"
#include "gui/mainwindow/WizardView.h"
#include "gui/text/QtTranslations.h"

#include <QCloseEvent>
#include <QTimer>

TFANFORM::TFANFORM(Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_analysis(services)
    , m_translation(this, m_analysis.table())
    , m_timer1(new QTimer(this))
{
    buildMainWindow(this);

    // The form knows every component of the window, of the views built later too.
    m_analysis.defineComponents();
    m_binding = new FormBinding(this, m_analysis.form());
    for (const WizardView& view : wizardViews())
        m_binding->deferView(QLatin1String(view.name),
            [views = centralWidget(), build = view.build] { return build(views); });
    m_binding->bind();
    connect(m_binding, &FormBinding::viewBuilt, this, &TFANFORM::viewBuilt);
    connect(&m_analysis, &Analysis::languageChosen, this, [this](int languageNumber) {
        m_translation.setLanguage(languageNumber);
        chooseQtLanguage(languageNumber);
    });

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &TFANFORM::Timer1Timer);

    connectCommands();
    m_fieldEvents = new FieldEvents(*m_binding, inputFields(), this);
    m_fieldEvents->connectFields();
    m_enterKeys = new EnterKeys(*m_binding, this);
    m_enterKeys->connectFields();
    connect(m_binding, &FormBinding::edited, &m_analysis, &Analysis::edited);
    FormCreate();
}

TFANFORM::~TFANFORM() = default;

// A view built when it is first shown: its fields take their keys and
// lengths before they take their texts, its own texts the program's
// language, and the window grows once it shows when it needs more room.
void TFANFORM::viewBuilt(QWidget* view)
{
    m_fieldEvents->connectFields();
    m_enterKeys->connectFields();
    m_translation.addView(view);
    RescaleWindow(view, 96);
    if (!m_shown)
        return;
    QTimer::singleShot(0, this, [this] {
        const QSize needed = size().expandedTo(minimumSizeHint());
        if (needed != size())
            setFixedSize(needed);
    });
}

void TFANFORM::FormCreate()
{
    RescaleWindow(this, 96);
    m_created = m_analysis.create();
}

void TFANFORM::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// The first show: the analysis starts, the first-start question waits a
// second, the analysis kept after a failure is offered, and the file named
// on the command line opens.
void TFANFORM::FormShow()
{
    if (m_analysis.start())
        m_timer1->start();

    setFixedSize(size());
    centreOnScreen(this, screen());
    raise();
    activateWindow();

    // The analysis kept after a failure that ended the last run is offered,
    // and the file named on the command line opens, once the window is on
    // the screen, so that their questions stand over the window they concern.
    QTimer::singleShot(0, this, [this] {
        RecoveryFile(m_analysis).offer();
        if (appState().OpenStartFile)
            fileCommands().OpenAnalysis(appState().StartFileName);
    });
}

// Activation binds the fields again, so a re-registered table always meets
// its fields, and shows five years of payback; deactivation stores the fields.
void TFANFORM::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_created)
        return;
    if (isActiveWindow()) {
        inputFields().BindParameterFields();
        form().setIndex(QStringLiteral("YearsCombo"), 4);
    } else {
        inputFields().set_fields(1);
    }
}

void TFANFORM::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// Closing the program: a modified analysis may be saved first, then the last question.
bool TFANFORM::FormCloseQuery()
{
    AppState& state = appState();
    if (state.ReportInProgress)
        return false;
    const AnalysisState& analysis = m_analysis.state();
    if (analysis.Modified && analysis.analysisActive() && SystemDataComplete(m_analysis)) {
        const int answer = askMessage(m_services, table(), QStringLiteral("IDS_21"),
            DialogKind::Confirmation, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
        if (answer == ResultCancel)
            return false;
        if (answer == ResultYes && !fileCommands().SaveFileClick())
            return false;
    }
    const int answer = askMessage(m_services, table(), QStringLiteral("IDS_55"),
        DialogKind::Confirmation, DialogButton::Yes | DialogButton::Cancel);
    return answer == ResultYes;
}

void TFANFORM::onCommand(std::initializer_list<const char*> controls, void (TFANFORM::*command)())
{
    form().setCommand(controls, [this, command] { (this->*command)(); });
}
