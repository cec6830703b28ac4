#include "core/app/AppState.h"

#include "core/app/Separators.h"

#include <QCoreApplication>
#include <QStandardPaths>

AppState& appState()
{
    static AppState state;
    return state;
}

static QString withoutTrailingSeparator(QString folder)
{
    while (folder.size() > 1
        && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

void resetAppState()
{
    AppState& state = appState();
    state = AppState {};
    if (QCoreApplication::instance())
        state.ProgramFolder = withoutTrailingSeparator(QCoreApplication::applicationDirPath());
    // The per-user runtime folder: Qt checks that it is ours and private (0700).
    state.TempFolder = withoutTrailingSeparator(
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    ApplySystemSeparators();
}
