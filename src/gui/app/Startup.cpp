#include "gui/app/Startup.h"

#include "core/app/AppState.h"
#include "core/app/Matrix.h"
#include "core/engine/CurveModel.h"
#include "core/engine/SystemProfile.h"
#include "core/files/AnalysisFileReader.h"
#include "core/params/ParameterTable.h"
#include "gui/app/LoadingWindow.h"
#include "gui/app/ProgramWindows.h"
#include "gui/mainwindow/TFANFORM.h"
#include "gui/services/RealServices.h"

#include <QApplication>

void resetGlobalState()
{
    resetAppState();
    resetMatrices();
    resetParameterTables();
    resetCurveModelValues();
    resetCurveChangeState();
    resetSystemProfiles();
    analysisFileReader().reset();
}

int runProgram(QApplication& application, RealServices& services)
{
    resetGlobalState();

    auto loading = std::make_unique<TLoadscr>(QApplication::arguments());
    loading->showNow();

    QApplication::setApplicationDisplayName(QStringLiteral("Ampelon"));
    appState().HelpFileName = QStringLiteral("AMPEL32R.HLP");

    ProgramWindows windows(services);
    loading.reset();
    if (!windows.created())
        return 1;
    windows.installDialogs(services);

    windows.mainWindow().show();
    return application.exec();
}
