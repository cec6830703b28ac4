/*
 * Tests e-mailing the report from the result codes up to the whole dialog, with ScriptedServices
 * in place of the mail client: it answers with a code set beforehand and records mails, messages
 * and dialogs. The first tests call the result texts, the message builder and the sending function
 * directly. The later ones open an example through MailAnalysis, click the form's buttons and then
 * read what the services recorded, what the status field showed and what lies in the temporary
 * folder. The language and the temporary folder are global state, so they must be set after the
 * example is opened, which resets them.
 */
#include "ReportAnalysis.h"
#include "core/mail/MailReport.h"
#include "core/mail/MapiMail.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets the test table hold optional texts, as messageRecords_data needs for its expected columns.
// The macro has to stand outside any class or namespace.
Q_DECLARE_METATYPE(std::optional<QString>)

// E-mailing the report without a window: the message handed to the mail
// client, the result texts and which results are told, and the mail
// dialog's handlers on an example analysis: the progress marks, the
// attachment in the temporary folder, and a word to the user whenever no
// mail could be created.
class tst_MailReport : public QObject
{
    Q_OBJECT

private:
    // An example analysis ready for its report, with its temporary folder.
    struct MailAnalysis
    {
        // Declared before the folder, so the analysis is built first and destroyed last.
        ReportAnalysis example { u"supply-fan-outlet-dampers.DMC"_s };
        QTemporaryDir temporary;

        // The body runs when the example is already open. Opening resets the global state and sets
        // Russian, so a folder or language set any earlier would be lost.
        MailAnalysis()
        {
            appState().TempFolder = temporary.path();
            // Both the shared table and the analysis's own are switched, since ReportAnalysis set
            // each of them to Russian.
            sharedStringTable().setLanguage(EnglishLanguage);
            example.analysis().table().setLanguage(EnglishLanguage);
        }
        MailReport& mail() { return MailReport::of(example.analysis()); }
        AnalysisForm& form() { return mail().form(); }
        ScriptedServices& services() { return example.services(); }
        QString attachment() const { return temporary.filePath(u"Report.pdf"_s); }
    };

    // A file that is missing or cannot be opened gives an empty array, so a check for "%PDF" at
    // its start simply fails.
    static QByteArray contents(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // Qt Test runs this before each test and each data row, so tests that open no analysis also
    // read English texts, whatever language an earlier test left behind.
    void init() { sharedStringTable().setLanguage(EnglishLanguage); }

    void resultTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // The position in the list is the result code: DISK FULL stands at 4 and AMBIGUOUS
        // RECIPIENT at 21. Codes 15 and 16 share one text, so that entry appears twice on purpose;
        // removing one would shift every later code.
        const QStringList texts { u"SUCCESS"_s, u"USER_ABORT"_s, u"EMAIL FAILURE"_s,
            u"LOGON FAILURE"_s, u"DISK FULL"_s, u"INSUFFICIENT MEMORY"_s, u"ACCESS DENIED"_s,
            u"UNKNOWN"_s, u"TOO MANY SESSIONS"_s, u"TOO MANY FILES"_s, u"TOO MANY RECIPIENTS"_s,
            u"ATTACHMENT NOT FOUND"_s, u"ATTACHMENT OPEN FAILURE"_s, u"ATTACHMENT WRITE FAILURE"_s,
            u"UNKNOWN RECIPIENT"_s, u"NO MESSAGES / BAD RECIPIENT"_s,
            u"NO MESSAGES / BAD RECIPIENT"_s, u"INVALID MESSAGE"_s, u"MESSAGE TOO BIG"_s,
            u"INVALID SESSION"_s, u"MAIL TYPE NOT SUPPORTED"_s, u"AMBIGUOUS RECIPIENT"_s,
            u"MESSAGE IN USE"_s, u"NETWORK FAILURE"_s, u"INVALID EDIT FIELDS"_s,
            u"INVALID RECIPIENTS"_s, u"NO SUPPORTED"_s };
        for (int code = 0; code < texts.size(); ++code)
            QTest::addRow("%d", code) << code << texts[code];
        // The list covers 0 to 26, so 27 is the first code beyond it.
        QTest::newRow("above the table") << 27 << u"UNKNOWN"_s;
        QTest::newRow("far above") << 99 << u"UNKNOWN"_s;
        QTest::newRow("no mail library") << int(MailLibraryMissing) << u"UNKNOWN"_s;
    }

    void resultTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(MapiResultText(code), text);
    }

    // Empty texts are left out, not handed over empty; the recipient is
    // exactly what was typed, as its name and after "SMTP:" as its address.
    void messageRecords_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("address");
        QTest::addColumn<std::optional<QString>>("messageSubject");
        QTest::addColumn<std::optional<QString>>("noteText");
        QTest::newRow("every part")
            << u"Ampelon® Report"_s << u"Line 1\nLine 2"_s << u"/tmp/mail/Report.pdf"_s
            << u"buyer@example.org"_s << std::optional(u"Ampelon® Report"_s)
            << std::optional(u"Line 1\nLine 2"_s);
        // Empty texts must give an absent subject and note, which is why the expected optionals
        // hold no value here, not an empty string.
        QTest::newRow("nothing typed")
            << QString() << QString() << u"/tmp/mail/Report.pdf"_s << QString()
            << std::optional<QString>() << std::optional<QString>();
        // A blank or a line break counts as typed: nothing is trimmed, and the spaces around the
        // address are kept in the recipient too.
        QTest::newRow("typed as it is")
            << u" "_s << u"\n"_s << QString() << u" Buyer <buyer@example.org> "_s
            << std::optional(u" "_s) << std::optional(u"\n"_s);
    }

    void messageRecords()
    {
        QFETCH(QString, subject);
        QFETCH(QString, text);
        QFETCH(QString, path);
        QFETCH(QString, address);
        QFETCH(std::optional<QString>, messageSubject);
        QFETCH(std::optional<QString>, noteText);
        const MailMessage message = mailMessage(subject, text, path, address);
        QCOMPARE(message.subject, messageSubject);
        QCOMPARE(message.noteText, noteText);
        QCOMPARE(message.flags, 9u);
        // The recipient exists exactly when an address was typed, and the file below exactly when
        // a path was given, so their fields may be read only after this check.
        QCOMPARE(message.recipient.has_value(), !address.isEmpty());
        if (message.recipient) {
            QCOMPARE(message.recipient->recipientClass, 1);
            QCOMPARE(message.recipient->name, address);
            QCOMPARE(message.recipient->address, u"SMTP:"_s + address);
        }
        QCOMPARE(message.file.has_value(), !path.isEmpty());
        if (message.file) {
            QCOMPARE(message.file->position, -1);
            QCOMPARE(message.file->pathName, path);
            // The file name is the last part of the path: /tmp/mail/Report.pdf gives Report.pdf.
            QCOMPARE(message.file->fileName, u"Report.pdf"_s);
        }
    }

    // Results 1 to 3 and a missing library pass silently; a library without
    // its send function answers 1 with a notice; above 3 the error names the result.
    void sendResults_data()
    {
        QTest::addColumn<int>("clientResult");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("taken") << 0 << 0 << QString() << QString() << 0;
        QTest::newRow("cancelled by the user") << 1 << 1 << QString() << QString() << 0;
        QTest::newRow("mail failure") << 2 << 2 << QString() << QString() << 0;
        QTest::newRow("logon failure") << 3 << 3 << QString() << QString() << 0;
        QTest::newRow("no mail library")
            << int(MailLibraryMissing) << int(MailLibraryMissing) << QString() << QString() << 0;
        // The one row in which the client's code and the returned result differ: the missing
        // function is turned into 1, the same value as a cancel by the user.
        QTest::newRow("no send function")
            << int(MailFunctionMissing) << 1 << u"IDS_51"_s
            << u"E-Mail function [MAPI] is not available."_s << int(DialogKind::Information);
        QTest::newRow("disk full")
            << 4 << 4 << u"IDS_52"_s << u"Error detected while sending mail [DISK FULL]"_s
            << int(DialogKind::Error);
        QTest::newRow("ambiguous recipient")
            << 21 << 21 << u"IDS_52"_s
            << u"Error detected while sending mail [AMBIGUOUS RECIPIENT]"_s
            << int(DialogKind::Error);
        // A code outside the table is returned unchanged as 99; only its text falls back to
        // UNKNOWN.
        QTest::newRow("unknown") << 99 << 99 << u"IDS_52"_s
                                 << u"Error detected while sending mail [UNKNOWN]"_s
                                 << int(DialogKind::Error);
    }

    void sendResults()
    {
        QFETCH(int, clientResult);
        QFETCH(int, result);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, kind);
        ScriptedServices services;
        services.setNextMailResult(clientResult);
        QCOMPARE(SendMapiMail(services, u"Subject"_s, u"Text"_s, u"/tmp/Report.pdf"_s,
                     u"buyer@example.org"_s),
            result);
        // The scripted client records the message whatever it answers, so the failing rows count
        // one mail as well.
        QCOMPARE(services.mails().size(), 1);
        // An empty key marks the rows in which the user must be told nothing.
        if (key.isEmpty()) {
            QVERIFY(services.messages().isEmpty());
            return;
        }
        QCOMPARE(services.messageKeys(), QStringList { key });
        QCOMPARE(services.messages().first().text, text);
        QCOMPARE(int(services.messages().first().kind), kind);
        QCOMPARE(services.messages().first().buttons, DialogButtons(DialogButton::Ok));
        QVERIFY(!services.messages().first().plainBox);
    }

    // The e-mail button fills the address from the customer's e-mail field
    // and the subject from the report's title; the message text stays.
    void mailButtonOpensTheDialog()
    {
        MailAnalysis fan;
        fan.example.form().setText(u"EmailFor"_s, u"buyer@example.org"_s);
        // An address left from an earlier mail, which the button has to overwrite with the
        // customer's, unlike the message text below, which it must keep.
        fan.form().setText(u"Addr"_s, u"someone@else.org"_s);
        fan.form().setText(u"Memo1"_s, u"Typed last time"_s);
        // Any value other than 0 would do: it makes the reset to 0 visible.
        appState().LastExportType = 4;
        QVERIFY(fan.example.form().click(u"BitBtn33"_s));
        QCOMPARE(fan.services().programDialogs(), QList { ProgramDialogKind::MailReport });
        QCOMPARE(fan.form().text(u"Addr"_s), u"buyer@example.org"_s);
        QCOMPARE(fan.form().text(u"SUBJECT"_s), u"Ampelon® Report"_s);
        QCOMPARE(fan.form().text(u"Memo1"_s), u"Typed last time"_s);
        QCOMPARE(appState().LastExportType, 0);
        QVERIFY(appState().ReportWithoutPrinter);
        // Opening the dialog sends nothing yet; that waits for CreateMail.
        QVERIFY(fan.services().mails().isEmpty());
    }

    // Create e-mail: "." while the report is written, ".." while the mail
    // client has the message, "..." as the dialog closes; the button is
    // disabled until then. The message carries the dialog's texts and the
    // report, written before the client gets it.
    void createMail()
    {
        MailAnalysis fan;
        AnalysisForm& form = fan.form();
        form.setText(u"Addr"_s, u"buyer@example.org"_s);
        form.setText(u"SUBJECT"_s, u"Hall A"_s);
        form.setText(u"Memo1"_s, u"The report, as promised."_s);
        // Showing the form clears the status field, so the marks recorded below start from an
        // empty one.
        fan.mail().FormShow();
        QCOMPARE(form.text(u"MAILSTAT"_s), QString());

        QStringList marks;
        // The handler runs while the click is still being worked on, so it sees the state at each
        // mark and not just the final one.
        connect(&form, &AnalysisForm::changed, this, [&](const QString& name) {
            if (name != u"MAILSTAT"_s)
                return;
            // The button's state is written into the mark itself. Were the button enabled at the
            // second mark, the list would hold ".. enabled" and the comparison would fail.
            marks << form.text(name) + (form.enabled(u"CreateMail"_s) ? u" enabled"_s : QString());
            // By this mark the report must be finished: its flag is down again and the PDF can be
            // read from the disk.
            if (form.text(name) == u".."_s) {
                QVERIFY(!appState().ReportInProgress);
                QVERIFY(contents(fan.attachment()).startsWith("%PDF"));
            }
        });
        QSignalSpy closed(&fan.mail(), &MailReport::closed);
        QVERIFY(form.click(u"CreateMail"_s));

        // No mark carries " enabled", so the button is still disabled at "..." and comes back only
        // after it, as the next check shows.
        QCOMPARE(marks, (QStringList { u"."_s, u".."_s, u"..."_s }));
        QVERIFY(form.enabled(u"CreateMail"_s));
        QCOMPARE(closed.size(), 1);
        QVERIFY(fan.services().messages().isEmpty());
        QCOMPARE(fan.services().mails().size(), 1);
        const MailMessage& message = fan.services().mails().first();
        QCOMPARE(message.subject, std::optional(u"Hall A"_s));
        QCOMPARE(message.noteText, std::optional(u"The report, as promised."_s));
        QCOMPARE(message.recipient->address, u"SMTP:buyer@example.org"_s);
        QCOMPARE(message.file->pathName, fan.attachment());
        // The dialog must name the same file as the message, so that both point to the report just
        // written.
        QCOMPARE(fan.mail().attachmentPath(), fan.attachment());
        QVERIFY(!appState().ReportInProgress);
    }

    // The attachment replaces the file of an earlier mail and stays after it.
    void theAttachmentIsReplaced()
    {
        MailAnalysis fan;
        QFile old(fan.attachment());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older attachment");
        old.close();

        fan.form().click(u"CreateMail"_s);
        const QByteArray first = contents(fan.attachment());
        QVERIFY(first.startsWith("%PDF"));
        // The second click replaces a report written by the dialog itself, where the first
        // replaced a foreign file.
        fan.form().click(u"CreateMail"_s);
        QCOMPARE(fan.services().mails().size(), 2);
        QCOMPARE(fan.services().mails().at(1).file->pathName, fan.attachment());
        QVERIFY(contents(fan.attachment()).startsWith("%PDF"));
        // A single file after two mails shows that neither a numbered copy nor a temporary file
        // was left.
        QCOMPARE(
            QDir(fan.temporary.path()).entryList(QDir::Files), QStringList { u"Report.pdf"_s });
    }

    // When the report cannot be written, no mail goes to the client and the
    // user is told; the dialog closes as after a mail.
    void noAttachment_data()
    {
        QTest::addColumn<QString>("folder"); // in the temporary folder; "-" for none at all
        QTest::addColumn<bool>("blockAttachment");
        QTest::newRow("no temporary folder") << u"-"_s << false;
        QTest::newRow("temporary folder gone") << u"gone"_s << false;
        // The folder is created under the attachment's own name, so the temporary folder is fine
        // but the report cannot take its place.
        QTest::newRow("a folder in the attachment's place") << QString() << true;
    }

    void noAttachment()
    {
        QFETCH(QString, folder);
        QFETCH(bool, blockAttachment);
        MailAnalysis fan;
        // Three cases: "-" clears the setting, "gone" points to a subfolder that is not created,
        // and an empty text keeps the working folder for the blocked attachment.
        if (folder == u"-"_s)
            appState().TempFolder.clear();
        else if (!folder.isEmpty())
            appState().TempFolder = fan.temporary.filePath(folder);
        if (blockAttachment)
            QVERIFY(QDir(fan.temporary.path()).mkdir(u"Report.pdf"_s));

        QStringList marks;
        connect(&fan.form(), &AnalysisForm::changed, this, [&](const QString& name) {
            if (name == u"MAILSTAT"_s)
                marks << fan.form().text(name);
        });
        // Watched before the click, since the dialog closes during it.
        QSignalSpy closed(&fan.mail(), &MailReport::closed);
        fan.form().click(u"CreateMail"_s);
        QVERIFY(fan.services().mails().isEmpty());
        QCOMPARE(fan.services().messageKeys(), QStringList { u"IDS_MAILATTACHMENT"_s });
        QCOMPARE(fan.services().messages().first().kind, DialogKind::Error);
        // The mark ".." is missing because the client is not reached; the dialog goes from writing
        // straight to closing.
        QCOMPARE(marks, (QStringList { u"."_s, u"..."_s }));
        QCOMPARE(closed.size(), 1);
        // The button and the report flag must be restored on failure as well, or the next attempt
        // would start from a stuck state.
        QVERIFY(fan.form().enabled(u"CreateMail"_s));
        QVERIFY(!appState().ReportInProgress);
    }

    // What the user learns from the client's answer: nothing when it took
    // the mail or the user cancelled, the client's error, or that no mail
    // program could be started.
    void clientAnswers_data()
    {
        QTest::addColumn<int>("clientResult");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("taken") << 0 << QStringList();
        QTest::newRow("cancelled") << 1 << QStringList();
        QTest::newRow("attachment not found") << 11 << QStringList { u"IDS_52"_s };
        // One key, as in sendResults: the dialog adds no second message to the notice about the
        // missing function.
        QTest::newRow("no send function")
            << int(MailFunctionMissing) << QStringList { u"IDS_51"_s };
        // In sendResults this result passes silently, so the message here comes from the dialog on
        // top of it.
        QTest::newRow("no mail program")
            << int(MailLibraryMissing) << QStringList { u"IDS_MAILCLIENT"_s };
    }

    void clientAnswers()
    {
        QFETCH(int, clientResult);
        QFETCH(QStringList, keys);
        MailAnalysis fan;
        fan.services().setNextMailResult(clientResult);
        QSignalSpy closed(&fan.mail(), &MailReport::closed);
        fan.form().click(u"CreateMail"_s);
        QCOMPARE(fan.services().mails().size(), 1);
        QCOMPARE(fan.services().messageKeys(), keys);
        // The dialog closes once for every answer, errors included.
        QCOMPARE(closed.size(), 1);
        QCOMPARE(fan.form().text(u"MAILSTAT"_s), u"..."_s);
    }

    void goBack()
    {
        MailAnalysis fan;
        QSignalSpy closed(&fan.mail(), &MailReport::closed);
        QVERIFY(fan.form().click(u"GoBackButton"_s));
        QCOMPARE(closed.size(), 1);
        QVERIFY(fan.services().mails().isEmpty());
        // Going back writes no report, so the temporary folder holds no attachment.
        QVERIFY(!QFile::exists(fan.attachment()));
    }

    // The table's "\Report.pdf" names the file on every system.
    void attachmentFile()
    {
        MailAnalysis fan;
        QCOMPARE(MailReport::attachmentFile(), fan.attachment());
        // Without a temporary folder the path must be empty, not a bare "/Report.pdf" in the root
        // folder. noAttachment relies on this case to tell the user.
        appState().TempFolder.clear();
        QCOMPARE(MailReport::attachmentFile(), QString());
    }
};

// Writing the report needs fonts, so this program runs with a GUI application object.
QTEST_MAIN(tst_MailReport)
#include "tst_MailReport.moc"
