/*
 * Builds the file error warning, passed with an empty key because its text is literal.
 */
#include "core/files/AnalysisFileDialogs.h"

void showFileError(AnalysisFileDialogs& dialogs, const QString& reason)
{
    QString text = QStringLiteral("FILE ERROR !");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    dialogs.ask(QString(), text, DialogKind::Warning, DialogButton::Ok);
}
