#include "cli/CliCommands.h"
#include "cli/CliMessageFilter.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <memory>

int main(int argc, char* argv[])
{
    installCliMessageFilter();
    // Writing a report lays out texts, which needs the fonts of a GUI
    // application; it draws offscreen, so no display is needed.
    std::unique_ptr<QCoreApplication> application;
    if (argc > 1 && qstrcmp(argv[1], "report") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Ampelon"));
    QCoreApplication::setOrganizationName(QStringLiteral("VELMORA"));

    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered)
        || !err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 2;
    return runCli(QCoreApplication::arguments().mid(1), out, err);
}
