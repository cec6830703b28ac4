#pragma once

#include "cli/CliArguments.h"

#include <QJsonObject>

class QIODevice;

// ampelon-cli new: a new fan or pump analysis in a freshly started program,
// started as the window's command starts it; each value typed into its field
// and the field left, each check box clicked, the comparison system clicked,
// the Energy Savings tab chosen, and the analysis saved as asked.
struct NewAnalysisResult
{
    // A step the window cannot take: an unknown field or button, a disabled
    // field, a box a click cannot set, a comparison system the application
    // does not offer. Nothing was printed.
    QString usageError;
    QJsonObject analysis;
    bool saved = true; // false when saving was asked and did not happen
};

NewAnalysisResult newAnalysis(const NewCommandLine& command);

// Writes the JSON (or the table) to `out`. Returns the exit status: 0 when
// Energy Savings was reached and the analysis saved when asked, 1 otherwise,
// 2 with `usageError` set for a step the window cannot take.
int runNew(const NewCommandLine& command, QIODevice& out, QString& usageError);
