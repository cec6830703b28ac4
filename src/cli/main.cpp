#include "cli/CliCommands.h"
#include "cli/CliMessageFilter.h"

#include <QApplication>
#include <QFile>

int main(int argc, char* argv[])
{
    // The windows run offscreen: no display is needed or opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    installCliMessageFilter();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ampelon"));
    QApplication::setOrganizationName(QStringLiteral("VELMORA"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ampelon"));

    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered)
        || !err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 2;
    return runCli(QApplication::arguments().mid(1), out, err);
}
