/*
 * Puts a handler in front of Qt's message output that drops a warning whose exact text was shown
 * before and passes other messages on.
 */
#include "cli/CliMessageFilter.h"

#include <QMutex>
#include <QSet>
#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;

// True the first time a warning is seen; warnings may come from any thread.
bool firstTimeShown(const QString& message)
{
    static QMutex mutex;
    static QSet<QString> shown;
    // One lock covers lookup and insert, so two threads with the same new warning cannot both get
    // true.
    const QMutexLocker locker(&mutex);
    if (shown.contains(message))
        return false;
    shown.insert(message);
    return true;
}

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && !firstTimeShown(message))
        return;
    if (previousHandler) {
        previousHandler(type, context, message);
        return;
    }
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
}

} // namespace

void installCliMessageFilter()
{
    static bool installed = false;
    // Installing twice would store filterMessage as its own previousHandler, and the next message
    // would recurse without end.
    if (installed)
        return;
    installed = true;
    previousHandler = qInstallMessageHandler(filterMessage);
}
