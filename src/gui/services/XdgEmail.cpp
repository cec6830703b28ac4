#include "gui/services/XdgEmail.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

namespace {

QStringList xdgEmailArguments(const MailMessage& message)
{
    // QProcess hands the arguments over in UTF-8.
    QStringList arguments { QStringLiteral("--utf8") };
    if (message.subject)
        arguments << QStringLiteral("--subject") << *message.subject;
    if (message.noteText)
        arguments << QStringLiteral("--body") << *message.noteText;
    if (message.file)
        arguments << QStringLiteral("--attach")
                  << QFileInfo(message.file->pathName).absoluteFilePath();
    if (message.recipient)
        arguments << QStringLiteral("mailto:")
                + QString::fromLatin1(QUrl::toPercentEncoding(message.recipient->name, "@"));
    return arguments;
}

// xdg-email's exit codes as the mail client's results: a file it could not
// find (2) or read (5) and arguments it refused (1) are the client's errors,
// which the user is told; a missing tool (3), a client that could not be
// started (4) or anything else leave the mail with no client at all.
int mailResult(int exitCode)
{
    switch (exitCode) {
    case 0:
        return 0;
    case 1:
        return 17; // invalid message
    case 2:
        return 11; // attachment not found
    case 5:
        return 12; // attachment open failure
    default:
        return MailLibraryMissing;
    }
}

} // namespace

int sendWithXdgEmail(const MailMessage& message, int wait)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return MailLibraryMissing;
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(xdgEmailArguments(message));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForFinished(wait)) {
        if (process->state() == QProcess::NotRunning)
            return MailLibraryMissing; // it could not be started
        // Still running with the mail client's window open: it is left to
        // run, and its QProcess goes when it ends.
        QObject::connect(process.get(), &QProcess::finished, process.get(), &QObject::deleteLater);
        process.release();
        return 0;
    }
    return process->exitStatus() == QProcess::NormalExit ? mailResult(process->exitCode())
                                                         : MailLibraryMissing;
}
