#include "core/analysis/Analysis.h"

#include "core/analysis/MainWindowMessages.h"
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/form/AnalysisComponents.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <algorithm>

Analysis::Analysis(Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_table("TFANFORM", mainWindowMessages())
    , m_store(RegistryStore::MainWindowKey)
    , m_engine(*this)
    , m_inputFields(*this, m_engine, services)
    , m_navigation(*this)
    , m_fileCommands(*this)
    , m_commands(*this)
{
    defineAnalysisComponents(m_form);
}

Analysis::~Analysis() = default;

QString Analysis::programTitle()
{
    return QCoreApplication::translate("TFANFORM", "Ampelon®");
}

void Analysis::connectControls()
{
    m_navigation.connectControls();
    m_fileCommands.connectControls();
    m_engine.connectControls();
    m_commands.connectControls();
    m_form.setCommand({ "LOCKA144" }, [this] { m_inputFields.LOCKA144Click(); });
    m_form.setCommand({ "LOCKA149" }, [this] { m_inputFields.LOCKA149Click(); });
    m_form.setCommand({ "BitBtn13" }, [this] { m_inputFields.BitBtn13Click(); });
}

void Analysis::showViews(std::initializer_list<const char*> shown)
{
    for (const char* name :
        { "PROJECTPANEL", "MAINMENU", "GUIDEPANEL", "CalcPanel", "GraphPanel" }) {
        const bool show = std::find_if(shown.begin(), shown.end(), [name](const char* s) {
            return qstrcmp(s, name) == 0;
        }) != shown.end();
        m_form.setShown(QLatin1String(name), show);
    }
}

void Analysis::showMainMenu()
{
    showViews({ "PROJECTPANEL", "MAINMENU" });
    m_form.setText(QStringLiteral("Fan"), programTitle());
}

void Analysis::showIntroduction()
{
    showViews({ "GUIDEPANEL" });
}

void Analysis::showWizard()
{
    showViews({ "CalcPanel" });
    m_navigation.selectPageQuietly(0);
    updateCaption();
}

bool Analysis::mainMenuShown() const
{
    return m_form.shown(QStringLiteral("MAINMENU"));
}

void Analysis::updateCaption()
{
    const QString name = m_form.text(QStringLiteral("QNUM"));
    if (name.isEmpty()) {
        m_form.setText(QStringLiteral("Fan"), programTitle());
        return;
    }
    const QString application = GetText(
        m_table, appState().PumpActive ? QStringLiteral("IDS_57") : QStringLiteral("IDS_56"));
    m_form.setText(QStringLiteral("Fan"), programTitle() + application + name);
}

void Analysis::languageSwitched()
{
    if (!appState().analysisActive())
        return;
    relabelForApplication();
    RefreshUnitLabels(m_form, m_table);
    m_engine.TitleCurveCharts();
    updateCaption();
}

void Analysis::chooseLanguage(int languageNumber)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&Analysis::languageChosen))) {
        emit languageChosen(languageNumber);
        return;
    }
    m_table.setLanguage(languageNumber);
    languageSwitched();
}
