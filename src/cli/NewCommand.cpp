/*
 * Builds one analysis by replaying the command's steps on the form of a started CliProgram, then
 * prints it as JSON or as a table. The order is fan or pump, the steps as given, the comparison
 * system, the Energy Savings page and saving; the JSON is gathered last, so it describes the final
 * state. A step that cannot be taken ends the sequence, and its reason travels back in usageError.
 */
#include "cli/NewCommand.h"

#include "cli/AnalysisJson.h"
#include "cli/AnalysisTable.h"
#include "cli/CliProgram.h"
#include "core/analysis/Analysis.h"

#include <QFileInfo>
#include <QIODevice>

namespace {

// Takes one step as a person would; returns the reason when the analysis
// does not allow it.
QString takeStep(Analysis& analysis, const NewAnalysisStep& step)
{
    AnalysisForm& form = analysis.form();
    if (step.kind == NewAnalysisStep::Kind::TypeIntoField) {
        if (!form.traits(step.name).field)
            return QStringLiteral("there is no field %1").arg(step.name);
        if (!form.enabled(step.name))
            return QStringLiteral("the field %1 is disabled at this point").arg(step.name);
        analysis.inputFields().typeAndLeave(step.name, step.text);
        return {};
    }
    if (!form.traits(step.name).checkable)
        return QStringLiteral("there is no check box or button %1").arg(step.name);
    // A box that already stands as asked is not clicked, so its click handling does not run
    // without a change.
    if (form.checked(step.name) != step.checked) {
        form.setChecked(step.name, step.checked);
        form.click(step.name);
    }
    // The state is read again because the click may not leave it as set: a box asked to be checked
    // but found unchecked is reported as "a click does not check" and its name.
    if (form.checked(step.name) != step.checked)
        return QStringLiteral("a click does not %1 %2")
            .arg(step.checked ? QStringLiteral("check") : QStringLiteral("uncheck"), step.name);
    return {};
}

// Clicks the button of a comparison system; the reason when it is not offered.
QString chooseSystem(AnalysisForm& form, int system)
{
    // System 3 is looked up as "R3".
    const QString name = QStringLiteral("R%1").arg(system);
    if (!form.has(name) || !form.shown(name) || !form.enabled(name))
        return QStringLiteral("the comparison system %1 (%2) is not offered for this application")
            .arg(system)
            .arg(name);
    form.setChecked(name, true);
    form.click(name);
    return {};
}

} // namespace

NewAnalysisResult newAnalysis(const NewCommandLine& command)
{
    NewAnalysisResult result;
    CliProgram program(command.language);
    Analysis& analysis = program.analysis();
    if (!program.created()) {
        // start() creates the Analysis object before it can fail, so there is one to gather from;
        // usageError stays empty, so runNew still prints the result.
        result.analysis
            = AnalysisJson::gather(analysis, QJsonValue::Null, program.services().shown());
        return result;
    }

    if (command.fan)
        analysis.commands().FanAnalysisClick();
    else
        analysis.commands().PumpAnalysisClick();

    // Each step meets the form as the earlier ones left it, so the order decides which fields are
    // enabled.
    for (const NewAnalysisStep& step : command.steps) {
        result.usageError = takeStep(analysis, step);
        if (!result.usageError.isEmpty())
            return result;
    }
    if (command.system) {
        result.usageError = chooseSystem(analysis.form(), *command.system);
        if (!result.usageError.isEmpty())
            return result;
    }

    program.chooseEnergySavings();

    if (!command.saveFile.isEmpty()) {
        // Set before SaveAsClick(), whose save dialog is answered with this name.
        program.services().setSaveFileName(QFileInfo(command.saveFile).absoluteFilePath());
        result.saved = analysis.fileCommands().SaveAsClick();
    }

    const QString saved = analysis.state().CurrentFileName;
    result.analysis = AnalysisJson::gather(analysis,
        saved.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(saved),
        program.services().shown());
    return result;
}

int runNew(const NewCommandLine& command, QIODevice& out, QString& usageError)
{
    const NewAnalysisResult result = newAnalysis(command);
    if (!result.usageError.isEmpty()) {
        usageError = result.usageError;
        return 2;
    }
    out.write(command.table ? analysisTable({ analysisRow(result.analysis) }).toUtf8()
                            : AnalysisJson::toText({ result.analysis }));
    // `saved` starts as true, so without a save file the status rests on "ok" alone; a missing
    // "ok" reads as false and gives 1.
    return result.analysis.value(QStringLiteral("ok")).toBool() && result.saved ? 0 : 1;
}
