#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The command-line readers that check an exported file as other programs
// see it (poppler-utils, unrtf, Debian's Python with xlrd).
namespace ReaderTools {

inline bool available(const QString& tool)
{
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

// The tool's standard output; empty when it failed. It runs in the given
// folder, where it may leave files of its own.
inline QByteArray run(
    const QString& tool, const QStringList& arguments, const QString& workingFolder = {})
{
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// Debian's own Python, which sees Debian's Python modules (python3-xlrd);
// the python3 first on the PATH may be another.
inline const QString debianPython = QStringLiteral("/usr/bin/python3");

} // namespace ReaderTools
