/*
 * Runs the mail dialog without a window: the form's two buttons are commands bound to the handlers
 * here. A click on CreateMail builds the report, exports it as a PDF, passes the file with the
 * typed fields to the mail client and ends by emitting closed(). The path of the attachment is
 * shared between these steps through m_attachmentPath.
 */
#include "core/mail/MailReport.h"

#include "core/analysis/Analysis.h"
#include "core/app/AppState.h"
#include "core/mail/MapiMail.h"
#include "core/report/TOVRV.h"
#include "core/report/export/PdfExport.h"
#include "core/services/Services.h"
#include "core/text/SharedStringTable.h"

#include <QDir>
#include <exception>

MailReport& MailReport::of(Analysis& analysis)
{
    // The dialog is found again as a direct child of the analysis; the constructor makes it one,
    // so the analysis owns and deletes it.
    if (auto* report = analysis.findChild<MailReport*>(QString(), Qt::FindDirectChildrenOnly))
        return *report;
    return *new MailReport(analysis);
}

MailReport::MailReport(Analysis& analysis)
    : QObject(&analysis)
    , m_analysis(analysis)
    , m_table("TEMAILREPORT", {})
    , m_translation(m_form, m_table)
{
    m_form.setCommand({ "CreateMail" }, [this] { CreateMailClick(); });
    m_form.setCommand({ "GoBackButton" }, [this] { GoBackButtonClick(); });
}

void MailReport::FormCreate()
{
    m_form.setIndex(QStringLiteral("attachement"), 0);
    // The first switch takes the captions as the English source, so the form must have its
    // components by now.
    m_translation.setLanguage(EnglishLanguage);
    m_translation.setLanguage(RussianLanguage);
}

void MailReport::FormShow()
{
    m_form.setText(QStringLiteral("MAILSTAT"), QString());
    m_translation.setLanguage(languageNumberFor(appState().Language));
}

void MailReport::CreateMailClick()
{
    const QString status = QStringLiteral("MAILSTAT");
    m_form.setEnabled(QStringLiteral("CreateMail"), false);
    m_form.setText(status, QStringLiteral("."));
    // When nothing reached a mail client the user is told: the dialog closes
    // either way, and without a word it would seem the report went out.
    const char* nothingSent = nullptr;
    // The attachment must exist first, as its path goes into the message; without it no mail
    // client is called.
    if (BuildMailAttachment()) {
        m_form.setText(status, QStringLiteral(".."));
        const int result = SendMapiMail(m_analysis.services(),
            m_form.text(QStringLiteral("SUBJECT")), m_form.text(QStringLiteral("Memo1")),
            m_attachmentPath, m_form.text(QStringLiteral("Addr")));
        if (result == MailLibraryMissing)
            nothingSent = "IDS_MAILCLIENT";
    } else {
        nothingSent = "IDS_MAILATTACHMENT";
    }
    if (nothingSent)
        askMessage(m_analysis.services(), m_analysis.table(), QLatin1String(nothingSent),
            DialogKind::Error, DialogButton::Ok);
    m_form.setText(status, QStringLiteral("..."));
    m_form.setEnabled(QStringLiteral("CreateMail"), true);
    GoBackButtonClick();
}

void MailReport::GoBackButtonClick()
{
    emit closed();
}

QString MailReport::attachmentFile()
{
    const QString folder = appState().TempFolder;
    if (folder.isEmpty())
        return {};
    // The table's name follows a Windows folder separator: its file name
    // part serves on every system.
    const QString name = GetText(sharedStringTable(), QStringLiteral("IDS_224"));
    // For "\Report.pdf" the separator is at 0, so the name starts at 1. Without a separator both
    // searches give -1, and the whole name is kept.
    const qsizetype separator
        = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    return QDir(folder).filePath(name.mid(separator + 1));
}

bool MailReport::BuildMailAttachment()
{
    // Cleared first, so that a report that cannot be built leaves no path of an earlier mail
    // behind.
    m_attachmentPath.clear();
    // The e-mail button left LastExportType at 0: the report keeps its cost frame.
    const std::unique_ptr<TOVRV> report = BuildReport(m_analysis);
    AppState& state = appState();
    state.ReportInProgress = true;
    m_attachmentPath = attachmentFile();
    bool written = false;
    try {
        // An empty path, from a missing temporary folder, skips the export and counts as not
        // written. A standard exception from the export ends as false too, so ReportInProgress is
        // still reset below.
        written = !m_attachmentPath.isEmpty() && ExportToPdf(report->REP1(), m_attachmentPath);
    } catch (const std::exception&) {
        written = false;
    }
    state.ReportInProgress = false;
    return written;
}
