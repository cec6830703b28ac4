/*
 * Saves a modified analysis under a fixed recovery name and later offers it for opening once. keep
 * and offer both take the name from path() and use the analysis's own file commands; an empty path
 * makes both return false before they touch the disk.
 */
#include "core/files/RecoveryFile.h"

#include "core/analysis/Analysis.h"
#include "core/services/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

RecoveryFile::RecoveryFile(Analysis& analysis)
    : m_analysis(analysis)
{
}

QString RecoveryFile::path()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("recovered.DMC"));
}

bool RecoveryFile::keep()
{
    const AnalysisState& state = m_analysis.state();
    const QString fileName = path();
    if (!state.Modified || !state.analysisActive() || fileName.isEmpty())
        return false;
    // The data folder may not exist yet; mkpath also succeeds when it is already there.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    return m_analysis.fileCommands().SaveCopy(fileName);
}

bool RecoveryFile::offer()
{
    const QString fileName = path();
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return false;
    const int answer = askMessage(m_analysis.services(), m_analysis.table(),
        QStringLiteral("IDS_94"), DialogKind::Confirmation, DialogButton::Yes | DialogButton::No);
    const bool opened = answer == ResultYes && m_analysis.fileCommands().OpenAnalysis(fileName);
    // The recovery file is no analysis of the user's: nothing stays bound to it.
    AnalysisState& state = m_analysis.state();
    // Tested whether or not the opening succeeded, since the file is removed below in either case.
    if (state.CurrentFileName == fileName)
        state.CurrentFileName.clear();
    // Set after OpenAnalysis has returned, so that this value is the one that stands.
    if (opened)
        state.Modified = true;
    QFile::remove(fileName);
    return opened;
}
