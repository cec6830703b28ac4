/*
 * Rebuilds a file name from the command line words and accepts only an existing file, not a
 * folder.
 */
#include "core/app/CommandLine.h"

#include <QFileInfo>

QString startFileNameFrom(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

bool startFileExists(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    const QFileInfo info(fileName);
    return info.exists() && info.isFile();
}
