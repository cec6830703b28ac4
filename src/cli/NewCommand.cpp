#include "cli/NewCommand.h"

#include "cli/AnalysisJson.h"
#include "cli/AnalysisTable.h"
#include "cli/CliProgram.h"
#include "core/app/AppState.h"
#include "gui/mainwindow/TFANFORM.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QIODevice>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Types a text into a field key by key, as a person does, so the field's key
// filter and length limit apply, then leaves the field so its exit check runs.
void typeAndLeave(QLineEdit* field, const QString& text)
{
    field->clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString typed = text.mid(i, length);
        i += length - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(field, &release);
    }
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &leave);
}

// Takes one step; returns the reason when the window does not allow it.
QString takeStep(TFANFORM& form, const NewAnalysisStep& step)
{
    if (step.kind == NewAnalysisStep::Kind::TypeIntoField) {
        auto* field = form.findChild<QLineEdit*>(step.name);
        if (!field)
            return QStringLiteral("there is no field %1").arg(step.name);
        if (!field->isEnabled())
            return QStringLiteral("the field %1 is disabled at this point").arg(step.name);
        typeAndLeave(field, step.text);
        return {};
    }
    auto* box = form.findChild<QAbstractButton*>(step.name);
    if (!box || !box->isCheckable())
        return QStringLiteral("there is no check box or button %1").arg(step.name);
    if (box->isChecked() != step.checked)
        box->click();
    if (box->isChecked() != step.checked)
        return QStringLiteral("a click does not %1 %2")
            .arg(step.checked ? QStringLiteral("check") : QStringLiteral("uncheck"), step.name);
    return {};
}

// Clicks the button of a comparison system; the reason when it is not offered.
QString chooseSystem(AnalysisForm& form, int system)
{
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
    TFANFORM& form = program.window();
    if (!program.created()) {
        result.analysis = AnalysisJson::gather(
            program.analysis(), QJsonValue::Null, program.services().shown());
        return result;
    }

    if (command.fan)
        form.commands().FanAnalysisClick();
    else
        form.commands().PumpAnalysisClick();

    for (const NewAnalysisStep& step : command.steps) {
        result.usageError = takeStep(form, step);
        if (!result.usageError.isEmpty())
            return result;
    }
    if (command.system) {
        result.usageError = chooseSystem(form.form(), *command.system);
        if (!result.usageError.isEmpty())
            return result;
    }

    program.chooseEnergySavings();

    if (!command.saveFile.isEmpty()) {
        program.services().setNextFileName(QFileInfo(command.saveFile).absoluteFilePath());
        result.saved = form.fileCommands().SaveAsClick();
    }

    const QString saved = appState().CurrentFileName;
    result.analysis = AnalysisJson::gather(program.analysis(),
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
    out.write(command.table ? analysisTable({ result.analysis }).toUtf8()
                            : AnalysisJson::toText({ result.analysis }));
    return result.analysis.value(QStringLiteral("ok")).toBool() && result.saved ? 0 : 1;
}
