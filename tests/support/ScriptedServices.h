#pragma once

#include "core/report/export/ExportSettings.h"
#include "core/services/Services.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>
#include <optional>

// Services that never wait: dialogs are answered from a queue of next answers
// (or, when the queue is empty, by the dialog's default button), and every
// message, help topic, address, mail and beep is recorded. Used by the tests
// and the benchmarks.
class ScriptedServices : public Services
{
public:
    struct ShownMessage
    {
        QString key;
        QString text;
        DialogKind kind = DialogKind::Information;
        DialogButtons buttons;
        bool plainBox = false; // the plain message box rather than the dialog
        bool note = false; // a note shown beside the data, not a dialog
    };

    void setNextAnswer(int result) { m_answers.enqueue(result); }
    // Runs while each message dialog is shown, as the window's event loop
    // runs under a modal dialog.
    void whileShowingMessage(std::function<void()> hook) { m_whileShowing = std::move(hook); }
    void setNextFileName(const QString& name) { m_fileNames.enqueue(name); }
    // What the next print or printer set-up dialog answers; without one it is cancelled.
    void setNextPrinterAnswer(bool accepted) { m_printerAnswers.enqueue(accepted); }
    // Whether a printer is ready, and whether printing on it succeeds.
    void setPrinter(bool ready, bool printingSucceeds = true);
    // What the next export dialog is closed with; without one it is cancelled.
    void setNextExportChoice(ExportChoice choice) { m_exportChoices.enqueue(choice); }
    // What the next export options dialog answers with: the settings, or
    // nothing when it is cancelled; without one it is confirmed as shown.
    void setNextExportSettings(std::optional<ExportSettings> settings)
    {
        m_exportSettings.enqueue(settings);
    }
    // What the next program dialog is closed with; without one it is closed (0).
    void setNextDialogResult(int result) { m_dialogResults.enqueue(result); }
    // Whether a browser and a mail program are installed to open addresses.
    void setBrowser(bool installed) { m_browser = installed; }
    // What the mail client answers the next mail; without one it takes it (0).
    void setNextMailResult(int result) { m_mailResults.enqueue(result); }

    // The dialogs and message boxes shown, in order.
    const QList<ShownMessage>& messages() const { return m_messages; }
    // Those and the notes shown in the window, in the order they were shown.
    const QList<ShownMessage>& shown() const { return m_shown; }
    QStringList messageKeys() const;
    void clearRecords();

    // The open and save dialogs asked for, in order.
    const QList<FileDialogRequest>& fileDialogs() const { return m_fileDialogs; }
    const QStringList& helpTopics() const { return m_helpTopics; } // "file#topic"
    const QList<QUrl>& openedUrls() const { return m_urls; }
    const QList<MailMessage>& mails() const { return m_mails; }
    const QList<ProgramDialogKind>& programDialogs() const { return m_programDialogs; }
    int exportDialogs() const { return m_exportDialogs; }
    // The export options dialogs shown: what each offered, for how many pages.
    struct OptionsAsked
    {
        ExportOptions offered;
        int pageCount = 0;
    };
    const QList<OptionsAsked>& exportOptionsAsked() const { return m_optionsAsked; }
    // The texts of the reports previewed and printed, in order (one list of
    // item texts per report), and the titles of the charts printed.
    const QList<QStringList>& previewedReports() const { return m_previewed; }
    const QList<QStringList>& printedReports() const { return m_printed; }
    const QStringList& printedCharts() const { return m_printedCharts; }
    int calculatorStarts() const { return m_calculatorStarts; }
    int beeps() const { return m_beeps; }
    std::optional<int> terminationStatus() const { return m_termination; }

    int showMessageDialog(const MessageRequest& request) override;
    void showMessageBox(const QString& key, const QString& text) override;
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
    void noteShown(const QString& key, const QString& text) override;

private:
    void record(const ShownMessage& message);

    QQueue<int> m_answers;
    std::function<void()> m_whileShowing;
    QQueue<QString> m_fileNames;
    QQueue<bool> m_printerAnswers;
    QQueue<int> m_dialogResults;
    QQueue<ExportChoice> m_exportChoices;
    QQueue<std::optional<ExportSettings>> m_exportSettings;
    QQueue<int> m_mailResults;

    QList<ShownMessage> m_messages;
    QList<ShownMessage> m_shown;
    QList<FileDialogRequest> m_fileDialogs;
    QStringList m_helpTopics;
    QList<QUrl> m_urls;
    QList<MailMessage> m_mails;
    QList<ProgramDialogKind> m_programDialogs;
    int m_exportDialogs = 0;
    QList<OptionsAsked> m_optionsAsked;
    QList<QStringList> m_previewed;
    QList<QStringList> m_printed;
    QStringList m_printedCharts;
    bool m_browser = true;
    bool m_printerReady = true;
    bool m_printingSucceeds = true;
    int m_calculatorStarts = 0;
    int m_beeps = 0;
    std::optional<int> m_termination;
};
