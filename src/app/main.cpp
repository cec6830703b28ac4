#include "gui/app/Startup.h"
#include "gui/services/RealServices.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ampelon"));
    QApplication::setOrganizationName(QStringLiteral("VELMORA"));
    RealServices services;
    return runProgram(application, services);
}
