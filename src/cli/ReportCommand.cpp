#include "cli/ReportCommand.h"

#include "cli/AnalysisJson.h"
#include "cli/CliProgram.h"
#include "core/analysis/Analysis.h"
#include "core/report/ReportOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

namespace {

// True when the export told of no failure.
bool exported(const CliServices& services)
{
    for (const CliServices::Shown& shown : services.shown())
        if (shown.key == QLatin1String("IDS_137") || shown.key == QLatin1String("IDS_221"))
            return false;
    return true;
}

// The report of one analysis written to `target`; false when the analysis
// did not reach Energy Savings or the report could not be written.
bool reportFile(const QString& fileName, const QString& target, std::optional<int> language)
{
    CliProgram program(language);
    Analysis& analysis = program.analysis();
    if (!program.created()
        || !analysis.fileCommands().OpenAnalysis(QFileInfo(fileName).absoluteFilePath()))
        return false;
    program.chooseEnergySavings();
    if (!AnalysisJson::reachedEnergySavings(analysis.form()))
        return false;
    program.services().clearRecords();
    program.services().setSaveFileName(target);
    analysis.reportOutput().ProduceReport(PdfOutput);
    return exported(program.services());
}

} // namespace

int runReport(const ReportCommandLine& command, QIODevice& out)
{
    const bool intoFolder = command.files.size() > 1;
    if (intoFolder && !QDir().mkpath(command.output))
        return 1;
    bool allWritten = true;
    for (const QString& fileName : command.files) {
        const QString target = intoFolder
            ? QDir(command.output).filePath(ReportOutput::proposedExportName(fileName))
            : command.output;
        const bool written = reportFile(fileName, target, command.language);
        allWritten = allWritten && written;
        if (written)
            out.write(
                (ReportOutput::exportName(target, PdfOutput).name + QLatin1Char('\n')).toUtf8());
    }
    return allWritten ? 0 : 1;
}
