#pragma once

#include "core/report/ReportLayout.h"
#include "core/report/export/ExportSettings.h"
#include "core/text/TranslationTable.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using ReportExport = bool (*)(const ReportDocument&, const QString&, const ExportSettings&);

// Exports a report onto a folder of the target's name: true when the export
// fails and leaves nothing behind but that folder.
inline bool failsOnAFolder(ReportExport write, const QString& name)
{
    QTemporaryDir folder;
    if (!QDir(folder.path()).mkdir(name))
        return false;
    const ReportDocument report = designedReport(EnglishLanguage);
    return !write(report, folder.filePath(name), {}) && QFileInfo(folder.filePath(name)).isDir()
        && QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
        == QStringList { name };
}
