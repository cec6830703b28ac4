#pragma once

#include "core/text/DialogRules.h"

#include <QString>
#include <QUrl>
#include <optional>

class TranslationTable;
struct ChartData;
struct ExportSettings;
struct ReportDocument;

// A question or notice for the message dialog. The key names the message in
// its table (IDS_nn), or is empty for a literal text.
struct MessageRequest
{
    QString key;
    QString text;
    DialogKind kind = DialogKind::Information;
    DialogButtons buttons = DialogButton::Ok;
    DialogButton defaultButton = DialogButton::Ok; // Ok: choose automatically
    DialogButton cancelButton = DialogButton::Cancel; // Cancel: choose automatically
    QString caption; // every caller passes an empty one
    const TranslationTable* table = nullptr; // gives the button captions
};

// A filter as stored, "Name (*.A;*.B)|*.A;*.B|", as the file dialogs take it:
// "Name (*.A *.B *.a *.b)". A stray last part (")") is left out.
QString dialogFilter(const QString& filter);

// An open or save file dialog.
struct FileDialogRequest
{
    QString title;
    QString folder;
    QString fileName;
    QString filter;
};

// The recipient of a mail, as the Simple MAPI recipient record holds it.
struct MailRecipient
{
    int recipientClass = 1; // a "To" recipient
    QString name;
    QString address; // "SMTP:" followed by the address
};

// The attached file, as the Simple MAPI file record holds it.
struct MailFile
{
    int position = -1; // the attachment has no place in the text
    QString pathName;
    QString fileName;
};

// One e-mail handed to the mail client, as the Simple MAPI message record
// holds it: a part left out is absent, never an empty text.
struct MailMessage
{
    // Log on with the client's user interface and show its compose window.
    static constexpr unsigned LogonUi = 1;
    static constexpr unsigned ComposeDialog = 8;

    std::optional<QString> subject;
    std::optional<QString> noteText;
    std::optional<MailRecipient> recipient;
    std::optional<MailFile> file;
    unsigned flags = LogonUi | ComposeDialog;
};

// What sendMail answers besides the mail client's own result codes.
enum MailSendFailure {
    MailLibraryMissing = -1, // no mail library, no mail client
    MailFunctionMissing = -2, // the mail library lacks its send function
};

// The program's own dialogs that an analysis command opens.
enum class ProgramDialogKind {
    SetupOverview, // before a new analysis: SetupOverviewResult
    ApplicationSelect, // a new analysis from the main menu: ApplicationChoice
    Settings, // the settings window
    CompanyLogo, // from the settings window: appState().LogoAccepted tells
    About,
    MailReport, // the dialog that mails the report
};

// What the export dialog was closed with: the output type of the chosen
// format (0 when cancelled), and whether the format's options are to be asked.
struct ExportChoice
{
    int type = 0;
    bool showOptions = false;
};

// The options an export format's options dialog offers.
enum class ExportOption { Pages = 1, Resolution = 2, Quality = 4 };
Q_DECLARE_FLAGS(ExportOptions, ExportOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(ExportOptions)

// What the setup overview was closed with.
enum SetupOverviewResult { SetupCancelled = 0, ChangeSetup = 1, ContinueSetup = 2 };

// What the application select dialog was closed with.
enum ApplicationChoice { NoApplicationChosen = 0, FanChosen = 1, PumpChosen = 2 };

// Everything that waits on a person or on the platform. The program installs
// the real implementation; tests install a scripted one that answers from a
// queue and records what was shown.
class Services
{
public:
    virtual ~Services() = default;

    // The modal message dialog; returns the result number of the button pressed.
    virtual int showMessageDialog(const MessageRequest& request) = 0;
    // The plain message box with the application title and one OK button.
    virtual void showMessageBox(const QString& key, const QString& text) = 0;

    // File pickers; an empty name when the user cancels.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;

    // The report's preview window, modal and view-only.
    virtual void previewReport(const ReportDocument& report) = 0;
    // The print dialog of the report; false when cancelled.
    virtual bool choosePrinter() = 0;
    // Prints the report on the printer chosen in the print dialog, as a job
    // named after the report's title; false when printing failed.
    virtual bool printReport(const ReportDocument& report) = 0;
    // A printer is installed and ready to print.
    virtual bool printerReady() = 0;
    // The printer set-up dialog, then the chart printed as a one-page
    // document; false when cancelled or when printing failed.
    virtual bool printChart(const ChartData& chart) = 0;

    // The export dialog of the report, modal.
    virtual ExportChoice chooseExport() = 0;
    // The options dialog of an export format: the options offered are set in
    // `settings` for a report of pageCount pages; false when cancelled.
    virtual bool chooseExportSettings(ExportOptions offered, int pageCount, ExportSettings& settings) = 0;

    // A topic of a help file ("AMPEL32R.HLP", "C01").
    virtual void showHelp(const QString& helpFile, const QString& topic) = 0;
    // Starts the system's calculator; false when it cannot be started.
    virtual bool startCalculator() = 0;
    // Opens an address in the browser; false when no browser took it.
    virtual bool openUrl(const QUrl& url) = 0;
    // Hands a message to the mail client, which shows its compose window for
    // the user to send it; returns the client's result (0 taken, 1 cancelled
    // by the user, above 1 the client's error code) or a MailSendFailure.
    virtual int sendMail(const MailMessage& message) = 0;

    virtual void beep() = 0;

    // Shows one of the program's dialogs modally; returns what it was closed with.
    virtual int showProgramDialog(ProgramDialogKind dialog) = 0;

    // A note of the analysis (a message key, or empty for a literal text) was
    // shown in the window beside the data it concerns, without a dialog. The
    // window needs nothing more; the scripted services record it.
    virtual void noteShown(const QString& key, const QString& text)
    {
        Q_UNUSED(key);
        Q_UNUSED(text);
    }

    // Ends the program at once after a fatal fault, with the given exit status.
    virtual void terminate(int exitStatus) = 0;
};

// The result number of the button a message dialog answers with when nobody
// chooses one: its default button (Cancel when it has none).
int defaultAnswer(const MessageRequest& request);

// What one of the program's dialogs answers when nobody chooses: the setup
// overview continues (its default button); the others close without a choice.
int defaultProgramDialogResult(ProgramDialogKind dialog);

// Asks a message of a table: the text is the key's entry in the table's language.
int askMessage(Services& services, const TranslationTable& table, const QString& key,
    DialogKind kind, DialogButtons buttons);

// Shows a message of a table in the plain message box.
void tellMessage(Services& services, const TranslationTable& table, const QString& key);
