/*
 * Wraps Qt's event delivery in a catch that passes failures to the installed ErrorTrap, which must
 * stay alive while it is registered.
 */
#include "gui/app/ProgramApplication.h"

#include "gui/app/ErrorTrap.h"

#include <exception>

ProgramApplication::ProgramApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

ProgramApplication* ProgramApplication::instance()
{
    return qobject_cast<ProgramApplication*>(QCoreApplication::instance());
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        if (!m_trap)
            throw;
        m_trap->handle(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        if (!m_trap)
            throw;
        m_trap->handle(ErrorTrap::unknownFailure());
    }
    // Reached only if the trap returns; the event then counts as not handled.
    return false;
}
