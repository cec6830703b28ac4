/*
 * Writes one report per analysis file, each in its own CliProgram, so every file begins from a
 * fresh start. reportFile() opens the analysis, checks that Energy Savings was reached and sets
 * the answers for the export before producing the report. runReport() picks the targets and
 * combines the results into the exit status.
 */
#include "cli/ReportCommand.h"

#include "cli/AnalysisJson.h"
#include "cli/CliProgram.h"
#include "core/analysis/Analysis.h"
#include "core/report/ReportOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

namespace {

// The report of one analysis written to `target`, the files written named
// on `out`; false when the analysis did not reach Energy Savings or the
// report could not be written.
bool reportFile(const ReportCommandLine& command, const QString& fileName, const QString& target,
    QIODevice& out)
{
    CliProgram program(command.language);
    Analysis& analysis = program.analysis();
    if (!program.created()
        || !analysis.fileCommands().OpenAnalysis(QFileInfo(fileName).absoluteFilePath()))
        return false;
    program.chooseEnergySavings();
    if (!AnalysisJson::reachedEnergySavings(analysis.form()))
        return false;
    program.services().clearRecords();
    program.services().setSaveFileName(target);
    program.services().setExportSettings(command.settings);
    ReportOutput& output = analysis.reportOutput();
    output.ProduceReport(command.type, true);
    for (const QString& written : output.exportedFiles())
        out.write((written + QLatin1Char('\n')).toUtf8());
    // Success is judged by the files exported: an empty list counts as a failure.
    return !output.exportedFiles().isEmpty();
}

} // namespace

int runReport(const ReportCommandLine& command, QIODevice& out)
{
    // A single file takes the output as its report's own name; two or more take it as a folder.
    const bool intoFolder = command.files.size() > 1;
    if (intoFolder && !QDir().mkpath(command.output))
        return 1;
    bool allWritten = true;
    for (const QString& fileName : command.files) {
        const QString target = intoFolder
            ? QDir(command.output).filePath(ReportOutput::proposedExportName(fileName))
            : command.output;
        // reportFile() stands left of &&, so it runs even after an earlier failure; swapped, the
        // first failure would skip the remaining files.
        allWritten = reportFile(command, fileName, target, out) && allWritten;
    }
    return allWritten ? 0 : 1;
}
