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
    // A private per-user folder: on Windows the user's own temporary folder;
    // elsewhere the runtime folder, which Qt checks is ours and private (0700),
    // where the shared temporary folder would let others see or plant files.
#ifdef Q_OS_WIN
    constexpr auto privateTemporary = QStandardPaths::TempLocation;
#else
    constexpr auto privateTemporary = QStandardPaths::RuntimeLocation;
#endif
    state.TempFolder
        = withoutTrailingSeparator(QStandardPaths::writableLocation(privateTemporary));
    ApplySystemSeparators();
}
