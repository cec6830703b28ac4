#include "cli/AnalyzeCommand.h"

#include "cli/AnalysisJson.h"
#include "cli/AnalysisTable.h"
#include "cli/CliProgram.h"
#include "core/analysis/Analysis.h"

#include <QFileInfo>
#include <QIODevice>

QJsonObject analyzeFile(const QString& fileName, std::optional<int> language)
{
    CliProgram program(language);
    Analysis& analysis = program.analysis();
    if (program.created()
        && analysis.fileCommands().OpenAnalysis(QFileInfo(fileName).absoluteFilePath()))
        program.chooseEnergySavings();
    return AnalysisJson::gather(analysis, fileName, program.services().shown());
}

// Each file's JSON is written as soon as it is gathered, so that memory does
// not grow with the number of files; the table needs every row first.
int runAnalyze(const AnalyzeCommandLine& command, QIODevice& out)
{
    QList<QStringList> rows;
    bool allReached = true;
    const qsizetype count = command.files.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QJsonObject analysis = analyzeFile(command.files.at(i), command.language);
        allReached = allReached && analysis.value(QStringLiteral("ok")).toBool();
        if (command.table)
            rows.append(analysisRow(analysis));
        else
            out.write(AnalysisJson::arrayElement(analysis, i, count));
    }
    if (command.table)
        out.write(analysisTable(rows).toUtf8());
    return allReached ? 0 : 1;
}
