/*
 * Works out file names and a start folder for the analysis dialogs; only the folder search looks
 * at the disk.
 */
#include "core/files/AnalysisFileNames.h"

#include <QFileInfo>

QString proposedAnalysisFileName(const QString& currentFileName, const QString& projectName)
{
    if (!currentFileName.isEmpty())
        return currentFileName;
    if (!projectName.isEmpty())
        return projectName + QStringLiteral(".DMC");
    return QStringLiteral("QVRProject.DMC");
}

QString forcedAnalysisFileName(const QString& chosenName)
{
    // With no separator both searches give -1, so the name starts at 0.
    const qsizetype nameStart = std::max(chosenName.lastIndexOf(QLatin1Char('/')),
                                    chosenName.lastIndexOf(QLatin1Char('\\')))
        + 1;
    const qsizetype dot = chosenName.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name is no extension: "a.b/plan" has its dot at 1 but its name at 4,
    // giving "a.b/plan.DMC".
    const QString stem = dot >= nameStart ? chosenName.left(dot) : chosenName;
    return stem + QStringLiteral(".DMC");
}

QString dialogStartFolder(const QStringList& candidates)
{
    for (const QString& folder : candidates)
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QString();
}
