#include "gui/services/HelpBrowser.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpBrowser::HelpBrowser(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpBrowser"));
    setWindowTitle(tr("Ampelon Help"));
    m_browser->setObjectName(QStringLiteral("HelpText"));
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(720, 560);
}

QUrl HelpBrowser::pageOf(const QString& helpFile)
{
    // The file may come as "C:\Program\AMPEL32R.HLP" or as a plain name.
    QString name = helpFile.section(QLatin1Char('\\'), -1);
    name = QFileInfo(name).completeBaseName().toUpper();
    // A help file without pages of its own shows the English pages.
    if (!QFileInfo::exists(QStringLiteral(":/help/") + name + QStringLiteral(".html")))
        name = QStringLiteral("AMPEL32");
    return QUrl(QStringLiteral("qrc:/help/") + name + QStringLiteral(".html"));
}

void HelpBrowser::showTopic(const QString& helpFile, const QString& topic)
{
    QUrl page = pageOf(helpFile);
    page.setFragment(topic);
    m_browser->setSource(page);
    show();
    raise();
    activateWindow();
}
