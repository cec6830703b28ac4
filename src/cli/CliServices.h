#pragma once

#include "core/report/export/ExportSettings.h"
#include "core/services/Services.h"

#include <QList>
#include <QString>

// The services of ampelon-cli, where nobody answers: every message dialog is
// answered by its default button, every message and note is written to
// stderr and kept for the JSON, the save dialog answers with the file named
// on the command line, an export's options are the command line's, and
// nothing else (help, calculator, browser, mail,
// printer, preview, the program's dialogs) is available.
class CliServices : public Services
{
public:
    // A dialog, message box or note shown, in the order shown.
    struct Shown
    {
        QString key;
        QString text;
        bool note = false; // beside the data, without a dialog
    };

    const QList<Shown>& shown() const { return m_shown; }
    void clearRecords() { m_shown.clear(); }

    // What the next save dialog answers with; empty: the dialog is cancelled.
    void setSaveFileName(const QString& fileName) { m_saveFileName = fileName; }
    // What an export's options dialog answers with: the command line's options.
    void setExportSettings(const ExportSettings& settings) { m_exportSettings = settings; }

    int showMessageDialog(const MessageRequest& request) override;
    void showMessageBox(const QString& key, const QString& text) override;
    void noteShown(const QString& key, const QString& text) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    void previewReport(const ReportDocument& report) override;
    bool choosePrinter() override;
    bool printReport(const ReportDocument& report) override;
    bool printerReady() override;
    bool printChart(const ChartData& chart) override;
    void showHelp(const QString& helpFile, const QString& topic) override;
    bool startCalculator() override;
    bool openUrl(const QUrl& url) override;
    ExportChoice chooseExport() override;
    bool chooseExportSettings(ExportOptions offered, int pageCount, ExportSettings& settings) override;
    int sendMail(const MailMessage& message) override;
    void beep() override;
    int showProgramDialog(ProgramDialogKind dialog) override;
    void terminate(int exitStatus) override;

private:
    void show(const QString& key, const QString& text, bool note);

    QList<Shown> m_shown;
    QString m_saveFileName;
    ExportSettings m_exportSettings;
};
