/*
 * Turns an uncaught failure into an error box, an attempt to keep the analysis and the end of the
 * program, in that order. ProgramApplication::notify calls handle on the installed trap, so the
 * services and the analysis, held by reference, must outlive it.
 */
#include "gui/app/ErrorTrap.h"

#include "core/analysis/Analysis.h"
#include "core/files/RecoveryFile.h"
#include "core/services/Services.h"
#include "gui/app/ProgramApplication.h"

#include <QGuiApplication>

ErrorTrap::ErrorTrap(Services& services, Analysis& analysis)
    : m_services(services)
    , m_analysis(analysis)
{
}

ErrorTrap::~ErrorTrap()
{
    // Another trap may have been installed since; only this one's own registration is removed.
    if (ProgramApplication* application = ProgramApplication::instance();
        application && application->errorTrap() == this)
        application->setErrorTrap(nullptr);
}

void ErrorTrap::install()
{
    if (ProgramApplication* application = ProgramApplication::instance())
        application->setErrorTrap(this);
}

QString ErrorTrap::messageText(const QString& message)
{
    return QStringLiteral("EXCEPTION ERROR : ") + message + QStringLiteral(" Program Aborted !");
}

QString ErrorTrap::unknownFailure()
{
    return QStringLiteral("Unknown exception");
}

void ErrorTrap::handle(const QString& message)
{
    if (m_handling)
        return;
    // Set before the box opens, because an event delivered meanwhile can fail too and come back
    // here through ProgramApplication::notify.
    m_handling = true;

    MessageRequest request;
    request.text = messageText(message);
    request.kind = DialogKind::Error;
    request.buttons = DialogButton::Ok;
    request.caption = QGuiApplication::applicationDisplayName();
    request.table = &m_analysis.table();
    m_services.showMessageDialog(request);

    // Keeping the analysis is worth a try, but the program ends whatever
    // happens to it.
    try {
        RecoveryFile(m_analysis).keep();
    } catch (...) {
    }
    m_services.terminate(AbortStatus);
    // Only services that do not end the program (the tests') come back here.
    m_handling = false;
}
