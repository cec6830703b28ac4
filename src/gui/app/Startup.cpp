/*
 * Runs the program from start values to exit status; the windows are local to runProgram, so they
 * are destroyed when it returns.
 */
#include "gui/app/Startup.h"

#include "core/analysis/GlobalState.h"
#include "core/app/AppState.h"
#include "gui/app/LoadingWindow.h"
#include "gui/app/ProgramWindows.h"
#include "gui/mainwindow/TFANFORM.h"
#include "gui/services/RealServices.h"

#include <QApplication>

int runProgram(QApplication& application, RealServices& services)
{
    resetGlobalState();

    auto loading = std::make_unique<TLoadscr>(QApplication::arguments());
    loading->showNow();

    QApplication::setApplicationDisplayName(QStringLiteral("Ampelon"));
    appState().HelpFileName = QStringLiteral("AMPEL32R.HLP");

    ProgramWindows windows(services);
    // Closed before the check, so the loading window disappears whether or not the main window was
    // created.
    loading.reset();
    if (!windows.created())
        return 1;
    windows.installDialogs(services);

    windows.mainWindow().show();
    return application.exec();
}
