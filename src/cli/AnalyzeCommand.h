#pragma once

#include "cli/CliArguments.h"

#include <QJsonObject>
#include <optional>

class QIODevice;

// ampelon-cli analyze: each file in a freshly started program, opened as the
// recent-analysis entries open it, then the Energy Savings tab chosen once.

// The results of one file (see AnalysisJson); "file" is the name as given.
QJsonObject analyzeFile(const QString& fileName, std::optional<int> language);

// Writes the JSON (or the table) of every file to `out`. Returns the exit
// status: 0 when every file reached Energy Savings, otherwise 1.
int runAnalyze(const AnalyzeCommandLine& command, QIODevice& out);
