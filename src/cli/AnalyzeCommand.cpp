#include "cli/AnalyzeCommand.h"

#include "cli/AnalysisJson.h"
#include "cli/AnalysisTable.h"
#include "cli/CliProgram.h"
#include "core/analysis/Analysis.h"

#include <QFileInfo>
#include <QIODevice>

void analyzeFile(CliProgram& program, const QString& fileName)
{
    if (program.created()
        && program.analysis().fileCommands().OpenAnalysis(QFileInfo(fileName).absoluteFilePath()))
        program.chooseEnergySavings();
}

// Each file's JSON is written as soon as it is gathered, so that memory does
// not grow with the number of files; the table needs every row first.
int runAnalyze(const AnalyzeCommandLine& command, QIODevice& out)
{
    QList<QStringList> rows;
    bool allReached = true;
    const qsizetype count = command.files.size();
    // Every file is analysed in a program just started; one start is made,
    // and each file's program starts as a copy of it.
    const CliProgram started(command.language);
    for (qsizetype i = 0; i < count; ++i) {
        const QString& fileName = command.files.at(i);
        CliProgram program(started, CliProgram::Restart::AsCopy);
        analyzeFile(program, fileName);
        Analysis& analysis = program.analysis();
        allReached = allReached && AnalysisJson::reachedEnergySavings(analysis.form());
        const QList<CliServices::Shown>& shown = program.services().shown();
        if (command.table)
            rows.append(analysisRow(AnalysisJson::gather(analysis, fileName, shown)));
        else
            out.write(AnalysisJson::arrayElement(analysis, fileName, shown, i, count));
    }
    if (command.table)
        out.write(analysisTable(rows).toUtf8());
    return allReached ? 0 : 1;
}
