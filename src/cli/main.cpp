#include "cli/CliCommands.h"
#include "cli/CliMessageFilter.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char* argv[])
{
    installCliMessageFilter();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Ampelon"));
    QCoreApplication::setOrganizationName(QStringLiteral("VELMORA"));

    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered)
        || !err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 2;
    return runCli(QCoreApplication::arguments().mid(1), out, err);
}
