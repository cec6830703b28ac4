/*
 * Answers the program's service calls at once instead of opening real dialogs. Calls that need a
 * decision take the next entry of their own first-in, first-out queue and fall back to a default
 * when it is empty; what was asked for is kept in lists and counters that a test reads afterwards.
 * Message dialogs, plain boxes and notes share one recording step, which keeps their common order.
 */
#include "support/ScriptedServices.h"

#include "core/form/ChartData.h"
#include "core/report/ReportModel.h"

QStringList ScriptedServices::messageKeys() const
{
    QStringList keys;
    for (const ShownMessage& message : m_messages)
        keys.append(message.key);
    return keys;
}

// Queued answers, the hook and the printer and browser states stay, so a leftover answer goes to
// the next dialog that reads its queue.
void ScriptedServices::clearRecords()
{
    m_messages.clear();
    m_shown.clear();
    m_fileDialogs.clear();
    m_helpTopics.clear();
    m_urls.clear();
    m_mails.clear();
    m_programDialogs.clear();
    m_exportDialogs = 0;
    m_optionsAsked.clear();
    m_calculatorStarts = 0;
    m_beeps = 0;
    m_termination.reset();
}

void ScriptedServices::record(const ShownMessage& message)
{
    // A note is no dialog, so it enters only the list of everything shown.
    if (!message.note)
        m_messages.append(message);
    m_shown.append(message);
}

int ScriptedServices::showMessageDialog(const MessageRequest& request)
{
    record({ request.key, request.text, request.kind, request.buttons, false });
    // Runs after the message is recorded and before the answer is chosen, so the hook can read
    // this message and still queue its answer.
    if (m_whileShowing)
        m_whileShowing();
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    return defaultAnswer(request);
}

void ScriptedServices::showMessageBox(const QString& key, const QString& text)
{
    record({ key, text, DialogKind::Information, DialogButton::Ok, true });
}

QString ScriptedServices::openFileName(const FileDialogRequest& request)
{
    m_fileDialogs.append(request);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

QString ScriptedServices::saveFileName(const FileDialogRequest& request)
{
    m_fileDialogs.append(request);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

void ScriptedServices::setPrinter(bool ready, bool printingSucceeds)
{
    m_printerReady = ready;
    m_printingSucceeds = printingSucceeds;
}

// Every text of a report, band by band, item by item: what a test compares.
static QStringList reportTexts(const ReportDocument& report)
{
    QStringList texts;
    // Texts of nothing but spaces are dropped, the rest keep their spaces: an item "sum" with the
    // text " 5 " gives "sum= 5 ".
    for (const ReportBand& band : report.bands)
        for (const ReportItem& item : band.items)
            if (!item.text().trimmed().isEmpty())
                texts << item.name + QLatin1Char('=') + item.text();
    return texts;
}

void ScriptedServices::previewReport(const ReportDocument& report)
{
    m_previewed << reportTexts(report);
}

bool ScriptedServices::choosePrinter()
{
    return m_printerAnswers.isEmpty() ? false : m_printerAnswers.dequeue();
}

bool ScriptedServices::printReport(const ReportDocument& report)
{
    if (!m_printerReady || !m_printingSucceeds)
        return false;
    m_printed << reportTexts(report);
    return true;
}

bool ScriptedServices::printerReady()
{
    return m_printerReady;
}

bool ScriptedServices::printChart(const ChartData& chart)
{
    // The printer dialog comes first, so its queued answer is used up even when printing then
    // fails. With no answer queued it counts as cancelled and no title is recorded.
    if (!choosePrinter() || !m_printingSucceeds)
        return false;
    m_printedCharts << chart.title;
    return true;
}

void ScriptedServices::showHelp(const QString& helpFile, const QString& topic)
{
    m_helpTopics.append(helpFile + QLatin1Char('#') + topic);
}

bool ScriptedServices::startCalculator()
{
    ++m_calculatorStarts;
    return true;
}

bool ScriptedServices::openUrl(const QUrl& url)
{
    // Recorded even when no browser is installed, so a test can check the address of a failed
    // attempt.
    m_urls.append(url);
    return m_browser;
}

ExportChoice ScriptedServices::chooseExport()
{
    ++m_exportDialogs;
    return m_exportChoices.isEmpty() ? ExportChoice() : m_exportChoices.dequeue();
}

bool ScriptedServices::chooseExportSettings(
    ExportOptions offered, int pageCount, ExportSettings& settings)
{
    m_optionsAsked.append({ offered, pageCount });
    // An empty queue confirms the dialog and leaves the caller's settings untouched. A queued
    // empty optional cancels it, also leaving them untouched; only a queued value replaces them.
    if (m_exportSettings.isEmpty())
        return true;
    const std::optional<ExportSettings> answer = m_exportSettings.dequeue();
    if (answer)
        settings = *answer;
    return answer.has_value();
}

int ScriptedServices::sendMail(const MailMessage& message)
{
    m_mails.append(message);
    return m_mailResults.isEmpty() ? 0 : m_mailResults.dequeue();
}

void ScriptedServices::beep()
{
    ++m_beeps;
}

int ScriptedServices::showProgramDialog(ProgramDialogKind dialog)
{
    m_programDialogs.append(dialog);
    return m_dialogResults.isEmpty() ? defaultProgramDialogResult(dialog)
                                     : m_dialogResults.dequeue();
}

void ScriptedServices::terminate(int exitStatus)
{
    // Only notes the status and returns, so the caller's code runs on; a later call overwrites the
    // earlier status.
    m_termination = exitStatus;
}

void ScriptedServices::noteShown(const QString& key, const QString& text)
{
    ShownMessage note;
    note.key = key;
    note.text = text;
    note.note = true;
    record(note);
}
