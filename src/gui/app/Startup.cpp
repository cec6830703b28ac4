#include "app/Startup.h"

#include "app/AppState.h"
#include "app/LoadingWindow.h"
#include "app/Matrix.h"
#include "app/ProgramWindows.h"
#include "engine/CurveModel.h"
#include "engine/SystemProfile.h"
#include "files/AnalysisFileReader.h"
#include "mainwindow/TFANFORM.h"
#include "params/ParameterTable.h"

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

int runProgram(QApplication& application, Services& services)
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

    windows.mainWindow().show();
    return application.exec();
}
