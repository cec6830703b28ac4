/*
 * Carries out the program's requests with Qt dialogs, printers and programs of the system. Most
 * calls open a modal window over the dialog parent and return once the user has answered. The
 * printers, the help window and the export options dialog are made on first use and then reused.
 * The export form and the program dialogs come from functions set beforehand; without one, the
 * call answers as if the user had cancelled. A chart asks for its printer on every job, while the
 * report prints without asking, so its caller runs choosePrinter when a choice is wanted.
 */
#include "gui/services/RealServices.h"

#include "core/app/AppState.h"
#include "gui/app/Printers.h"
#include "gui/dialogs/ExportOptionsDialog.h"
#include "gui/dialogs/TExportForm.h"
#include "gui/preview/ReportPreview.h"
#include "gui/services/HelpBrowser.h"
#include "gui/services/ReportPrinting.h"
#include "gui/text/LocalizedDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>

#ifdef Q_OS_WIN
#include "gui/services/SimpleMapi.h"

#include <string>
#else
#include "gui/services/XdgEmail.h"
#endif

RealServices::RealServices() = default;

RealServices::~RealServices()
{
    // The help window is made without a parent, so no other widget deletes it. If it has already
    // gone, the QPointer is null and the delete does nothing.
    delete m_help;
}

int RealServices::showMessageDialog(const MessageRequest& request)
{
    LocalizedDialog dialog(request, dialogParent());
    return dialog.run();
}

// The key plays no part here: the box shows the text alone.
void RealServices::showMessageBox(const QString&, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text,
        QMessageBox::Ok, dialogParent());
    // A notice may name an address or a file: it can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

// Joins folder and file name into the dialog's starting point: "/home/a" without a name gives
// "/home/a/", with "x.txt" it gives "/home/a/x.txt". An empty folder without a name stays empty
// instead of becoming "/", the root. A file name that is already absolute is used as it is and the
// folder is ignored.
static QString startPath(const FileDialogRequest& request)
{
    // A folder alone ends in a separator, so that the dialog never takes its
    // last part for a file name, even when the folder has gone.
    if (request.fileName.isEmpty())
        return request.folder.isEmpty() || request.folder.endsWith(QLatin1Char('/'))
            ? request.folder
            : request.folder + QLatin1Char('/');
    return QDir(request.folder).filePath(request.fileName);
}

// Returns an empty string when the user cancels.
QString RealServices::openFileName(const FileDialogRequest& request)
{
    return QFileDialog::getOpenFileName(
        dialogParent(), request.title, startPath(request), request.filter);
}

QString RealServices::saveFileName(const FileDialogRequest& request)
{
    // The program asks its own replace question, so the dialog does not.
    return QFileDialog::getSaveFileName(dialogParent(), request.title, startPath(request),
        request.filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

void RealServices::previewReport(const ReportDocument& report)
{
    // The report has to stay alive until exec returns, which it does because the call blocks. The
    // thumbnail setting is read anew for each preview.
    ReportPreview preview(report, appState().ShowPreviewThumbnails, dialogParent());
    preview.exec();
}

bool RealServices::confirmPrinter(QPrinter& printer)
{
    // The dialog edits the given printer itself, so accepted choices are still there for the next
    // job on it.
    QPrintDialog dialog(&printer, dialogParent());
    return dialog.exec() == QDialog::Accepted;
}

QPrinter& RealServices::reportPrinter()
{
    if (!m_reportPrinter)
        m_reportPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_reportPrinter;
}

QPrinter& RealServices::chartPrinter()
{
    // Landscape is set only when the printer is made. An orientation the user picks later in the
    // print dialog therefore holds for the following charts too.
    if (!m_chartPrinter) {
        m_chartPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // A chart is wider than high: it fills a landscape page best.
        m_chartPrinter->setPageOrientation(QPageLayout::Landscape);
    }
    return *m_chartPrinter;
}

bool RealServices::choosePrinter()
{
    // Only part of this choice reaches the report: printReport sets paper size, orientation and
    // margins itself before each job.
    return confirmPrinter(reportPrinter());
}

bool RealServices::printReport(const ReportDocument& report)
{
    // Without an earlier choosePrinter this prints on the system's default printer, which a new
    // QPrinter starts with.
    return ReportPrinting::printReport(reportPrinter(), report);
}

bool RealServices::printerReady()
{
    return PrinterReady();
}

bool RealServices::printChart(const ChartData& chart)
{
    QPrinter& printer = chartPrinter();
    // A cancelled print dialog stops here, before anything is drawn, and gives the same false as a
    // failed job.
    return confirmPrinter(printer) && ReportPrinting::printChart(printer, chart);
}

void RealServices::showHelp(const QString& helpFile, const QString& topic)
{
    // Closing the help window only hides it, so the next topic opens in the same window. The
    // QPointer makes a new one only if it was destroyed.
    if (!m_help)
        m_help = new HelpBrowser;
    m_help->showTopic(helpFile, topic);
}

bool RealServices::startCalculator()
{
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("calc.exe"), {});
#else
    const QStringList calculators { QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
        QStringLiteral("mate-calc"), QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"),
        QStringLiteral("xcalc") };
    // The first program found settles the answer: if it does not start, the later names are not
    // tried.
    for (const QString& name : calculators) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty())
            return QProcess::startDetached(program, {});
    }
    return false;
#endif
}

bool RealServices::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void RealServices::setExportDialog(std::function<TExportForm*()> dialog)
{
    m_exportDialog = std::move(dialog);
}

ExportChoice RealServices::chooseExport()
{
    // An unset function and one that returns null both end in a default ExportChoice.
    TExportForm* dialog = m_exportDialog ? m_exportDialog() : nullptr;
    return dialog ? dialog->choose() : ExportChoice();
}

bool RealServices::chooseExportSettings(
    ExportOptions offered, int pageCount, ExportSettings& settings)
{
    // The dialog keeps the parent it was made with, even if setDialogParent is called later.
    if (!m_exportOptions)
        m_exportOptions = new ExportOptionsDialog(dialogParent());
    return m_exportOptions->ask(offered, pageCount, settings);
}

#ifdef Q_OS_WIN
// The message for Simple MAPI; the records point into these texts for the call.
static int sendWithSimpleMapi(const MailMessage& message, QWidget* parent)
{
    // A missing part becomes an empty text here, but its pointer in the mail stays null below.
    // That keeps an empty subject, which is sent, apart from no subject, which is left out.
    const MailRecipient recipient = message.recipient.value_or(MailRecipient());
    const MailFile file = message.file.value_or(MailFile());
    const std::wstring subject = message.subject.value_or(QString()).toStdWString();
    const std::wstring noteText = message.noteText.value_or(QString()).toStdWString();
    const std::wstring name = recipient.name.toStdWString();
    const std::wstring address = recipient.address.toStdWString();
    const std::wstring pathName = QDir::toNativeSeparators(file.pathName).toStdWString();
    const std::wstring fileName = file.fileName.toStdWString();

    SimpleMapiMail mail;
    mail.flags = message.flags;
    if (message.subject)
        mail.subject = subject.c_str();
    if (message.noteText)
        mail.noteText = noteText.c_str();
    if (message.recipient) {
        mail.recipientClass = static_cast<unsigned long>(recipient.recipientClass);
        mail.recipientName = name.c_str();
        mail.recipientAddress = address.c_str();
    }
    if (message.file) {
        mail.filePosition = static_cast<unsigned long>(file.position);
        mail.pathName = pathName.c_str();
        mail.fileName = fileName.c_str();
    }
    // The handle is taken from the top-level window, since the parent may be a widget inside it.
    void* window = parent ? reinterpret_cast<void*>(parent->window()->winId()) : nullptr;
    return SendSimpleMapiMail(mail, window);
}
#endif

int RealServices::sendMail(const MailMessage& message)
{
#ifdef Q_OS_WIN
    return sendWithSimpleMapi(message, dialogParent());
#else
    // Blocks for up to XdgEmailWait, 5000 ms. A result of 0 can also mean that the tool is still
    // running.
    return sendWithXdgEmail(message);
#endif
}

void RealServices::beep()
{
    QApplication::beep();
}

int RealServices::showProgramDialog(ProgramDialogKind dialog)
{
    const auto found = m_programDialogs.find(dialog);
    // A kind never registered, an empty function and a function returning null all give 0, the
    // value of QDialog::Rejected.
    QDialog* window = found != m_programDialogs.end() && found->second ? found->second() : nullptr;
    return window ? window->exec() : 0;
}

void RealServices::setProgramDialog(ProgramDialogKind dialog, std::function<QDialog*()> window)
{
    m_programDialogs[dialog] = std::move(window);
}

void RealServices::terminate(int exitStatus)
{
    // Does not return and does not unwind the stack: static objects are destroyed, but locals of
    // the calling functions are not.
    std::exit(exitStatus);
}
