// The dialog that e-mails the report, on real widgets: its components and
// texts, its fields bound to the mail form both ways, Go Back and Esc, and,
// opened by the report step's e-mail button with the program's real
// services, a mail handed to the desktop's mail client (a fake xdg-email
// that records its arguments). With AMPELON_SCREENSHOT_DIR set, the Russian
// dialog is saved there as mail-dialog.png.
#include "core/app/AppState.h"
#include "core/mail/MailReport.h"
#include "gui/app/ProgramWindows.h"
#include "gui/dialogs/TEMAILREPORT.h"
#include "gui/services/RealServices.h"
#include "support/Component.h"
#include "support/FakeXdgEmail.h"
#include "support/MainWindowFixture.h"
#include "support/WindowLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class tst_MailDialog : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

    MailReport& mail() const { return MailReport::of(m_program.analysis()); }

    static void show(QDialog& dialog)
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("the dialog was not shown");
    }

    static QString example()
    {
        return qEnvironmentVariable("AMPELON_SOURCE_DIR")
            + u"/resources/examples/supply-fan-outlet-dampers.DMC"_s;
    }

private slots:
    void init()
    {
        m_program.start();
        appState().Language = 0;
    }
    void cleanup() { m_program.finish(); }

    void componentsAndTexts()
    {
        TEMAILREPORT dialog(mail());
        mail().form().setText(u"MAILSTAT"_s, u"..."_s); // left by an earlier mail
        QCOMPARE(component<QLabel>(&dialog, "MAILSTAT")->text(), u"..."_s);
        show(dialog);
        QCOMPARE(dialog.objectName(), u"mailit"_s);
        QCOMPARE(dialog.windowTitle(), u"E-mail Report"_s);
        const QList<std::pair<const char*, QString>> captions { { "Label6", u"To:"_s },
            { "Label5", u"Subject:"_s }, { "Label3", u"Message:"_s },
            { "GoBackButton", u"&Go Back"_s }, { "CreateMail", u"Create e-mail"_s } };
        for (const auto& [name, caption] : captions) {
            QWidget* shown = component(&dialog, name);
            QVERIFY2(shown->isVisibleTo(&dialog), name);
            const QString text = qobject_cast<QLabel*>(shown)
                ? static_cast<QLabel*>(shown)->text()
                : static_cast<QPushButton*>(shown)->text();
            QCOMPARE(text, caption);
        }
        QCOMPARE(component(&dialog, "GoBackButton")->toolTip(), u"Go back to previous screen"_s);
        QCOMPARE(component(&dialog, "CreateMail")->toolTip(), u"Generate Email"_s);
        QVERIFY(component<QLabel>(&dialog, "MAILSTAT")->text().isEmpty());
        QVERIFY(component(&dialog, "CreateMail")->isEnabled());
        for (const char* hidden : { "Label1", "Label2", "attachement" })
            QVERIFY2(component(&dialog, hidden)->isHidden(), hidden);
        QCOMPARE(component<QLabel>(&dialog, "Label2")->text(), u"Status:"_s);

        // The attachment list offers every format and stays on the first: the
        // attachment is always a PDF.
        auto* formats = component<QComboBox>(&dialog, "attachement");
        QStringList items;
        for (int i = 0; i < formats->count(); ++i)
            items << formats->itemText(i);
        QCOMPARE(items,
            (QStringList { u"PDF Format"_s, u"TXT Format"_s, u"RTF Format"_s, u"XLS Format"_s,
                u"GIF Format"_s, u"BMP Format"_s, u"EMF Format"_s, u"WMF Format"_s,
                u"JPG Format"_s }));
        QCOMPARE(formats->currentIndex(), 0);
    }

    // What is typed reaches the mail form, and what the form is given shows.
    void fieldsAreBoundToTheMailForm()
    {
        TEMAILREPORT dialog(mail());
        show(dialog);
        QTest::keyClicks(component(&dialog, "Addr"), u"-x@example.org"_s);
        QTest::keyClicks(component(&dialog, "Memo1"), u"Hello"_s);
        QCOMPARE(mail().form().text(u"Addr"_s), u"-x@example.org"_s);
        QCOMPARE(mail().form().text(u"Memo1"_s), u"Hello"_s);
        mail().form().setText(u"SUBJECT"_s, u"Hall A"_s);
        QCOMPARE(component<QLineEdit>(&dialog, "SUBJECT")->text(), u"Hall A"_s);
    }

    void goBackAndEscCloseWithoutMail_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Go Back") << false;
        QTest::newRow("Esc") << true;
    }

    void goBackAndEscCloseWithoutMail()
    {
        QFETCH(bool, escape);
        TEMAILREPORT dialog(mail());
        show(dialog);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(component(&dialog, "GoBackButton"), Qt::LeftButton);
        QVERIFY(dialog.isHidden());
        QVERIFY(m_program.services().mails().isEmpty());
    }

    // The e-mail button opens the dialog with the customer's address and the
    // report's title (in Russian, the program's language); Create e-mail
    // hands the report to the mail client and closes it. Opened again, the
    // message typed is still there.
    void mailButtonSendsTheReport()
    {
        RealServices services;
        ProgramWindows windows(services);
        windows.installDialogs(services);
        QVERIFY(windows.mainWindow().fileCommands().OpenAnalysis(example()));
        QTemporaryDir temporary;
        appState().TempFolder = temporary.path();
        windows.mainWindow().analysis().form().setText(u"EmailFor"_s, u"buyer@example.org"_s);
        FakeXdgEmail xdgEmail;

        QString shown;
        QString address;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            shown = dialog->objectName();
            address = component<QLineEdit>(dialog, "Addr")->text();
            QTest::keyClicks(component(dialog, "Memo1"), u"As promised."_s);
            QTest::mouseClick(component(dialog, "CreateMail"), Qt::LeftButton);
        });
        component<QAbstractButton>(&windows.mainWindow(), "BitBtn33")->click();
        QCOMPARE(shown, u"mailit"_s);
        QCOMPARE(address, u"buyer@example.org"_s);
        QVERIFY(!QApplication::activeModalWidget());
        const QString attachment = temporary.filePath(u"Report.pdf"_s);
        QCOMPARE(xdgEmail.arguments(),
            (QStringList { u"--utf8"_s, u"--subject"_s, u"Отчет Ampelon®"_s, u"--body"_s,
                u"As promised."_s, u"--attach"_s, attachment, u"mailto:buyer@example.org"_s }));
        QFile written(attachment);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(4) == "%PDF");

        QString memo;
        QString marks = u"unread"_s;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            memo = component<QPlainTextEdit>(dialog, "Memo1")->toPlainText();
            marks = component<QLabel>(dialog, "MAILSTAT")->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        component<QAbstractButton>(&windows.mainWindow(), "BitBtn33")->click();
        QCOMPARE(memo, u"As promised."_s);
        QCOMPARE(marks, QString());
    }

    // In Russian every text fits.
    void russianTextsFit()
    {
        appState().Language = 2;
        m_program.analysis().chooseLanguage(RussianLanguage);
        m_program.analysis().form().setText(u"EmailFor"_s, u"buyer@example.org"_s);
        QVERIFY(m_program.analysis().form().click(u"BitBtn33"_s));
        mail().form().setText(
            u"Memo1"_s, u"Добрый день!\nОтчёт об энергосбережении во вложении."_s);
        TEMAILREPORT dialog(mail());
        show(dialog);
        QCOMPARE(dialog.windowTitle(), u"Отправка отчета по электронной почте"_s);
        saveScreenshot(&dialog, u"mail-dialog"_s);
        const QStringList clipped = clippedTexts(&dialog);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", "_s)));
    }
};

QTEST_MAIN(tst_MailDialog)
#include "tst_MailDialog.moc"
