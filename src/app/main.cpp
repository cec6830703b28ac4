/*
 * Runs the desktop program: fonts start to warm up before Qt does, the application and its
 * services follow, and runProgram's result is returned once the warm-up has ended.
 */
#include "gui/app/FontWarmUp.h"
#include "gui/app/ProgramApplication.h"
#include "gui/app/Startup.h"
#include "gui/services/RealServices.h"

int main(int argc, char* argv[])
{
    FontWarmUp fonts; // before Qt starts, so that the two overlap
    ProgramApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ampelon"));
    QApplication::setOrganizationName(QStringLiteral("VELMORA"));
    RealServices services;
    const int result = runProgram(application, services);
    fonts.wait();
    return result;
}
