/*
 * Answers the requests of an analysis without waiting for input. Dialogs, message boxes and notes
 * meet in show(), which records each one and prints it to stderr. The save name and export
 * settings must be set before the step that asks for them; other requests are declined, ignored or
 * given a default.
 */
#include "cli/CliServices.h"

#include <cstdio>
#include <utility>

void CliServices::show(const QString& key, const QString& text, bool note)
{
    m_shown.append({ key, text, note });
    // Key "A" with text "b" gives "A: b"; an empty key gives just "b", without the colon.
    const QByteArray line
        = (key.isEmpty() ? QString() : key + QStringLiteral(": ")).toUtf8() + text.toUtf8() + '\n';
    std::fputs(line.constData(), stderr);
}

int CliServices::showMessageDialog(const MessageRequest& request)
{
    show(request.key, request.text, false);
    return defaultAnswer(request);
}

void CliServices::showMessageBox(const QString& key, const QString& text)
{
    show(key, text, false);
}

void CliServices::noteShown(const QString& key, const QString& text)
{
    show(key, text, true);
}

QString CliServices::openFileName(const FileDialogRequest&)
{
    return {};
}

QString CliServices::saveFileName(const FileDialogRequest&)
{
    // The name serves one dialog: it is handed out and replaced by an empty string, so a second
    // save needs setSaveFileName() again.
    return std::exchange(m_saveFileName, QString());
}

void CliServices::previewReport(const ReportDocument&) { }

bool CliServices::choosePrinter()
{
    return false;
}

bool CliServices::printReport(const ReportDocument&)
{
    return false;
}

bool CliServices::printerReady()
{
    return false;
}

bool CliServices::printChart(const ChartData&)
{
    return false;
}

void CliServices::showHelp(const QString&, const QString&) { }

bool CliServices::startCalculator()
{
    return false;
}

bool CliServices::openUrl(const QUrl&)
{
    return false;
}

ExportChoice CliServices::chooseExport()
{
    return {};
}

bool CliServices::chooseExportSettings(ExportOptions, int, ExportSettings& settings)
{
    // What the caller passed in is overwritten whole, whatever options and page count were
    // offered.
    settings = m_exportSettings;
    return true;
}

int CliServices::sendMail(const MailMessage&)
{
    return MailLibraryMissing;
}

void CliServices::beep() { }

int CliServices::showProgramDialog(ProgramDialogKind dialog)
{
    return defaultProgramDialogResult(dialog);
}

// A fault that ends the program leaves an analysis that was not created;
// the command reports it and ends with its own exit status.
void CliServices::terminate(int) { }
