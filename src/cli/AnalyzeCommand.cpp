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

int runAnalyze(const AnalyzeCommandLine& command, QIODevice& out)
{
    QList<QJsonObject> analyses;
    analyses.reserve(command.files.size());
    bool allReached = true;
    for (const QString& fileName : command.files) {
        analyses.append(analyzeFile(fileName, command.language));
        allReached = allReached && analyses.back().value(QStringLiteral("ok")).toBool();
    }
    out.write(command.table ? analysisTable(analyses).toUtf8() : AnalysisJson::toText(analyses));
    return allReached ? 0 : 1;
}
