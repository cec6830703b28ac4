#include <QApplication>
#include <cstdio>

static const char Usage[] = "Usage: ampelon-cli help\n"
                            "\n"
                            "Ampelon's headless companion: runs the program's windows offscreen,\n"
                            "without a display.\n";

int main(int argc, char* argv[])
{
    // The windows run offscreen: no display is needed or opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ampelon"));
    QApplication::setOrganizationName(QStringLiteral("VELMORA"));

    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty()
        && (arguments.front() == QLatin1String("help")
            || arguments.front() == QLatin1String("--help")
            || arguments.front() == QLatin1String("-h"))) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (!arguments.isEmpty())
        std::fprintf(stderr, "ampelon-cli: the command \"%s\" is not available in this build\n\n",
            arguments.front().toLocal8Bit().constData());
    std::fputs(Usage, stderr);
    return 2;
}
