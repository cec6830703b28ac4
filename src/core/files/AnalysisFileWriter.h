#pragma once

#include "core/files/AnalysisFileSettings.h"

#include <QString>

class AnalysisFileDialogs;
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
// 1..table.count(). The text goes to a temporary file beside the target,
// which replaces the target only when it is complete, so a failed write
// leaves any earlier file as it was. On a failure "FILE ERROR !" is shown and
// the result is false.
bool WriteAnalysisFile(const ParameterTable& table, const QString& fileName,
    const AnalysisFileSettings& settings, AnalysisFileDialogs& dialogs);
