#pragma once

#include "core/services/Services.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class ExportOptionsDialog;
class HelpBrowser;
class QPrinter;
class TExportForm;

// The services of the running program: real dialogs, the help browser, the
// system's calculator, browser and mail client.
class RealServices : public Services
{
public:
    RealServices();
    ~RealServices() override;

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
    bool chooseExportSettings(
        ExportOptions offered, int pageCount, ExportSettings& settings) override;
    int sendMail(const MailMessage& message) override;
    void beep() override;
    int showProgramDialog(ProgramDialogKind dialog) override;
    void terminate(int exitStatus) override;

    // The window the dialogs are centred on and owned by.
    void setDialogParent(QWidget* parent) { m_dialogParent = parent; }
    // What gives the dialog of a program dialog, asked each time it is
    // shown (the dialogs are made when first needed); none, or none given,
    // leaves it closed at once.
    void setProgramDialog(ProgramDialogKind dialog, std::function<QDialog*()> window);
    // What gives the export dialog; none leaves it cancelled at once.
    void setExportDialog(std::function<TExportForm*()> dialog);

private:
    QWidget* dialogParent() const { return m_dialogParent; }
    // Shows the print dialog on a printer; true when confirmed.
    bool confirmPrinter(QPrinter& printer);

    // The printer of the report (PrintDialog1) and the one of the charts
    // (PrinterSetupDialog1), made when first asked for and kept with the
    // user's choices for the run.
    QPrinter& reportPrinter();
    QPrinter& chartPrinter();
    std::unique_ptr<QPrinter> m_reportPrinter;
    std::unique_ptr<QPrinter> m_chartPrinter;

    QPointer<HelpBrowser> m_help;
    QPointer<QWidget> m_dialogParent;
    std::map<ProgramDialogKind, std::function<QDialog*()>> m_programDialogs;
    std::function<TExportForm*()> m_exportDialog;
    QPointer<ExportOptionsDialog> m_exportOptions; // made when first asked for
};
