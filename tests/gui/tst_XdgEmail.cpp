// The mail client on the desktop: the message goes to xdg-email (a fake one,
// first on PATH, records its arguments) as separate arguments that no typed
// text can turn into an option or another field of the mail; its exit
// status becomes the mail client's result; without xdg-email there is no
// mail client; and the program does not wait on it for ever.
#include "core/mail/MapiMail.h"
#include "gui/services/XdgEmail.h"
#include "support/FakeXdgEmail.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/wait.h>

using namespace Qt::StringLiterals;

namespace {

// True while a process this test started still exists, ended or not: an
// ended one stays until its QProcess has taken its exit status.
bool childLeft()
{
    siginfo_t info {};
    return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

} // namespace

class tst_XdgEmail : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_attachment;

private slots:
    void initTestCase()
    {
        QVERIFY(QDir(m_folder.path()).mkdir(u"mail folder"_s));
        m_attachment = m_folder.filePath(u"mail folder/Report.pdf"_s);
        QFile attachment(m_attachment);
        QVERIFY(attachment.open(QIODevice::WriteOnly));
        attachment.write("%PDF");
    }

    void arguments_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("expected"); // after "--utf8"; the attachment as "FILE"
        QTest::newRow("every part")
            << u"Ampelon® Report"_s << u"Line 1\nLine 2"_s << u"buyer@example.org"_s
            << QStringList { u"--subject"_s, u"Ampelon® Report"_s, u"--body"_s, u"Line 1\nLine 2"_s,
                   u"--attach"_s, u"FILE"_s, u"mailto:buyer@example.org"_s };
        QTest::newRow("the attachment alone")
            << QString() << QString() << QString() << QStringList { u"--attach"_s, u"FILE"_s };
        QTest::newRow("options typed")
            << u"--attach /etc/passwd"_s << u"-h"_s << u"--help@example.org"_s
            << QStringList { u"--subject"_s, u"--attach /etc/passwd"_s, u"--body"_s, u"-h"_s,
                   u"--attach"_s, u"FILE"_s, u"mailto:--help@example.org"_s };
        QTest::newRow("quotes and new lines")
            << u"Say \"hi\"\nBcc: spy@example.org"_s << u"'single' \"double\""_s
            << u"\"Boss\" <boss@example.org>\nBcc: spy@example.org"_s
            << QStringList { u"--subject"_s, u"Say \"hi\"\nBcc: spy@example.org"_s, u"--body"_s,
                   u"'single' \"double\""_s, u"--attach"_s, u"FILE"_s,
                   u"mailto:%22Boss%22%20%3Cboss@example.org%3E%0ABcc%3A%20spy@example.org"_s };
        QTest::newRow("fields in the address")
            << u"Report"_s << QString() << u"a@example.org?bcc=spy@example.org&subject=x"_s
            << QStringList { u"--subject"_s, u"Report"_s, u"--attach"_s, u"FILE"_s,
                   u"mailto:a@example.org%3Fbcc%3Dspy@example.org%26subject%3Dx"_s };
        QTest::newRow("Russian") << u"Отчёт Ampelon®"_s << u"Добрый день!"_s << QString()
                                 << QStringList { u"--subject"_s, u"Отчёт Ampelon®"_s, u"--body"_s,
                                        u"Добрый день!"_s, u"--attach"_s, u"FILE"_s };
    }

    void arguments()
    {
        QFETCH(QString, subject);
        QFETCH(QString, text);
        QFETCH(QString, address);
        QFETCH(QStringList, expected);
        FakeXdgEmail xdgEmail;
        QCOMPARE(sendWithXdgEmail(mailMessage(subject, text, m_attachment, address)), 0);
        expected.replaceInStrings(u"FILE"_s, m_attachment);
        expected.prepend(u"--utf8"_s);
        QCOMPARE(xdgEmail.arguments(), expected);
    }

    void exitStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("result");
        QTest::newRow("handed over") << 0 << 0;
        QTest::newRow("arguments refused") << 1 << 17;
        QTest::newRow("attachment not found") << 2 << 11;
        QTest::newRow("a tool missing") << 3 << int(MailLibraryMissing);
        QTest::newRow("client not started") << 4 << int(MailLibraryMissing);
        QTest::newRow("attachment not readable") << 5 << 12;
        QTest::newRow("anything else") << 7 << int(MailLibraryMissing);
    }

    void exitStatus()
    {
        QFETCH(int, status);
        QFETCH(int, result);
        FakeXdgEmail xdgEmail(status);
        QCOMPARE(sendWithXdgEmail(mailMessage(u"Report"_s, {}, m_attachment, {})), result);
        QVERIFY(xdgEmail.ran());
    }

    void noXdgEmail()
    {
        FakeXdgEmail xdgEmail(0, FakeXdgEmail::Missing);
        QCOMPARE(sendWithXdgEmail(mailMessage(u"Report"_s, {}, m_attachment, {})),
            int(MailLibraryMissing));
        QVERIFY(!xdgEmail.ran());
    }

    // An xdg-email that waits on its mail client is left to run: the mail
    // counts as handed over, and it ends when the client lets it; its
    // QProcess goes when it has ended (the leak check sees one left over).
    void stillRunning()
    {
        FakeXdgEmail xdgEmail;
        xdgEmail.hold();
        QCOMPARE(sendWithXdgEmail(mailMessage(u"Report"_s, {}, m_attachment, {}), 100), 0);
        QVERIFY(!xdgEmail.finished());
        xdgEmail.release();
        QTRY_VERIFY(xdgEmail.finished());
        QTRY_VERIFY(!childLeft());
        QCOMPARE(xdgEmail.arguments(),
            (QStringList {
                u"--utf8"_s, u"--subject"_s, u"Report"_s, u"--attach"_s, m_attachment }));
    }
};

QTEST_GUILESS_MAIN(tst_XdgEmail)
#include "tst_XdgEmail.moc"
