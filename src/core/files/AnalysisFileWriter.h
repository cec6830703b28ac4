#pragma once

#include "core/files/AnalysisFileSettings.h"

#include <QString>

class AnalysisFileDialogs;
class FileSystemCalls;
class ParameterTable;
class QIODevice;

// Writes an analysis, line by line in the file's layout (Windows-1251, CR LF
// after every line), to an open device: the settings sections, the customer
// data, the cost-line names, one line per registered parameter 1..`count`
// and the [INFO] trailer. False when the device refused a write.
bool writeAnalysis(QIODevice& device, const ParameterTable& table, int count,
    const AnalysisFileSettings& settings);

// One parameter line: "P004=A1-04=0.100;         ct     Electricity cost".
QString parameterLine(int slot, const ParameterTable& table);

// Writes the analysis file `fileName` from the table's parameters
// 1..table.count(), through saveFileContents: a failed save leaves any
// earlier file as it was. On a failure "FILE ERROR !" is shown with what
// failed, and the result is false.
bool WriteAnalysisFile(const ParameterTable& table, const QString& fileName,
    const AnalysisFileSettings& settings, AnalysisFileDialogs& dialogs);
// The same through the given calls of the operating system.
bool WriteAnalysisFile(const ParameterTable& table, const QString& fileName,
    const AnalysisFileSettings& settings, AnalysisFileDialogs& dialogs, FileSystemCalls& calls);
