#pragma once

#include "cli/CliArguments.h"

class CliProgram;
class QIODevice;

// ampelon-cli analyze: each file in a freshly started program, opened as the
// recent-analysis entries open it, then the Energy Savings tab chosen once.

// Opens one file in a freshly started program and chooses Energy Savings.
void analyzeFile(CliProgram& program, const QString& fileName);

// Writes the JSON (or the table) of every file to `out`. Returns the exit
// status: 0 when every file reached Energy Savings, otherwise 1.
int runAnalyze(const AnalyzeCommandLine& command, QIODevice& out);
