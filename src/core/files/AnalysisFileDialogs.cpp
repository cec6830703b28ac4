#include "core/files/AnalysisFileDialogs.h"

void showFileError(AnalysisFileDialogs& dialogs)
{
    dialogs.ask(QString(), QStringLiteral("FILE ERROR !"), DialogKind::Warning, DialogButton::Ok);
}
