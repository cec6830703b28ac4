#include "gui/app/ProgramApplication.h"
#include "gui/app/Startup.h"
#include "gui/services/RealServices.h"

int main(int argc, char* argv[])
{
    ProgramApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ampelon"));
    QApplication::setOrganizationName(QStringLiteral("VELMORA"));
    RealServices services;
    return runProgram(application, services);
}
