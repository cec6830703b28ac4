#pragma once

#include "core/form/AnalysisForm.h"
#include "core/form/FormTranslation.h"
#include "core/text/TranslationTable.h"

#include <QObject>
#include <QString>

class Analysis;

// The dialog that e-mails the report, without its window. Its form holds the
// dialog's components by their names: the recipient's address Addr, the
// SUBJECT, the message text Memo1, the progress marks MAILSTAT, the buttons
// CreateMail and GoBackButton and the captions. Its handlers write the report
// as a PDF into the temporary folder and hand it, attached to the message, to
// the mail client. Each analysis has one, made when first asked for and kept
// with the analysis, so what the user typed stays for the run.
class MailReport : public QObject
{
    Q_OBJECT

public:
    // The mail dialog of an analysis.
    static MailReport& of(Analysis& analysis);

    AnalysisForm& form() { return m_form; }
    const AnalysisForm& form() const { return m_form; }

    // Once its window has given the form its components: the first choice
    // of the attachment list, the captions in English and then in Russian.
    void FormCreate();
    // Before each show: no progress marks, the captions in the program's language.
    void FormShow();
    // Writes the attachment and hands the message to the mail client, with
    // the progress marks ".", ".." and "...", then closes the dialog. When no
    // mail could be created (no attachment, no mail client) it says so.
    void CreateMailClick();
    void GoBackButtonClick();

    // Builds a fresh report and writes it as a PDF to the attachment file,
    // replacing the file of an earlier mail; false when it could not be
    // written. A report that cannot be built is not caught here.
    bool BuildMailAttachment();
    // The attachment the last BuildMailAttachment wrote to.
    const QString& attachmentPath() const { return m_attachmentPath; }

    // The attachment file: the file name of the shared table's IDS_224
    // ("\Report.pdf") in the temporary folder; empty without a temporary folder.
    static QString attachmentFile();

signals:
    // The dialog closes.
    void closed();

private:
    explicit MailReport(Analysis& analysis);

    Analysis& m_analysis;
    AnalysisForm m_form;
    TranslationTable m_table;
    FormTranslation m_translation;
    QString m_attachmentPath;
};
