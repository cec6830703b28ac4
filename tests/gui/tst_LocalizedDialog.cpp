/*
 * Builds message dialogs from small requests and checks their button order and width, the result
 * numbers that keys, clicks and the close box give, the line breaks in the message and the
 * language of the captions. Each test takes its request from one helper and varies only the button
 * set, the text or the translation table. Tests that depend on positions, keys or clicks show the
 * dialog and wait for its exposure first, while those that read only texts leave it unshown, since
 * construction has already set them. No modal loop runs, so the result number can be read straight
 * after the event.
 */
#include "core/services/Services.h"
#include "gui/text/LocalizedDialog.h"
#include "core/text/TranslationTable.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for its
// namesake. The two helpers stay outside the slots section so that they are not run as tests.
class tst_LocalizedDialog : public QObject
{
    Q_OBJECT

private:
    static MessageRequest request(DialogButtons buttons, const TranslationTable* table = nullptr)
    {
        MessageRequest r;
        r.key = QStringLiteral("IDS_55");
        r.text = QStringLiteral("Exit Program?");
        r.kind = DialogKind::Confirmation;
        r.buttons = buttons;
        r.table = table;
        return r;
    }

    // Child lookup follows the object tree, not the screen, so the buttons are sorted by x. That
    // only means something once the layout has placed them: call this after the dialog is shown.
    static QList<QPushButton*> buttonsLeftToRight(QDialog& dialog)
    {
        QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
        std::sort(buttons.begin(), buttons.end(),
            [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        return buttons;
    }

private slots:
    void buttonsStandInTheirOrderWithTheWidestCaptionsWidth()
    {
        // The flags are deliberately named out of order. Combining them keeps no order, so the
        // sequence Yes, No, Cancel, Yes to All has to come from the dialog.
        LocalizedDialog dialog(request(
            DialogButton::Cancel | DialogButton::YesToAll | DialogButton::Yes | DialogButton::No));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QPushButton*> buttons = buttonsLeftToRight(dialog);
        QStringList captions;
        for (QPushButton* b : buttons)
            captions << b->text();
        QCOMPARE(captions,
            (QStringList { QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel"),
                QStringLiteral("Yes to &All") }));
        for (QPushButton* b : buttons)
            QCOMPARE(b->width(), buttons.last()->width());
        QVERIFY(dialog.windowTitle().isEmpty());
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("Icon")));
    }

    void keysAndCloseBoxGiveTheirResults_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("closes");
        // Button sets travel through the table as int, a type QFETCH handles without registration,
        // and the test turns them back with fromInt().
        const int yesNoCancel
            = int(DialogButtons(DialogButton::Yes | DialogButton::No | DialogButton::Cancel));
        const int yesNo = int(DialogButtons(DialogButton::Yes | DialogButton::No));
        const int yesCancel = int(DialogButtons(DialogButton::Yes | DialogButton::Cancel));
        const int yesAlone = int(DialogButtons(DialogButton::Yes));
        const int ok = int(DialogButtons(DialogButton::Ok));
        QTest::newRow("Enter on Yes/No/Cancel") << yesNoCancel << int(Qt::Key_Return) << 6 << true;
        QTest::newRow("Escape on Yes/No/Cancel") << yesNoCancel << int(Qt::Key_Escape) << 2 << true;
        // With no Cancel button Escape falls to No and gives 7, whereas Yes/Cancel gives 2.
        QTest::newRow("Escape on Yes/No is No") << yesNo << int(Qt::Key_Escape) << 7 << true;
        QTest::newRow("Escape on Yes/Cancel") << yesCancel << int(Qt::Key_Escape) << 2 << true;
        QTest::newRow("Enter on OK") << ok << int(Qt::Key_Return) << 1 << true;
        QTest::newRow("Escape on OK") << ok << int(Qt::Key_Escape) << 1 << true;
        // Here the dialog must stay open, yet its result number already reads 2.
        QTest::newRow("Escape on Yes alone does nothing")
            << yesAlone << int(Qt::Key_Escape) << 2 << false;
    }

    void keysAndCloseBoxGiveTheirResults()
    {
        QFETCH(int, buttons);
        QFETCH(int, key);
        QFETCH(int, result);
        QFETCH(bool, closes);
        LocalizedDialog dialog(request(DialogButtons::fromInt(buttons)));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The key goes to the dialog itself, not to a button.
        QTest::keyClick(&dialog, Qt::Key(key));
        QCOMPARE(dialog.isHidden(), closes);
        QCOMPARE(dialog.resultNumber(), result);
    }

    void closeBoxAnswersCancel()
    {
        // The same set answers Escape with 7, but closing the window gives the cancel result even
        // without a Cancel button.
        LocalizedDialog dialog(request(DialogButton::Yes | DialogButton::No));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.close();
        QVERIFY(dialog.isHidden());
        QCOMPARE(dialog.resultNumber(), int(ResultCancel));
    }

    void clickedButtonGivesItsResult()
    {
        LocalizedDialog dialog(
            request(DialogButton::Yes | DialogButton::No | DialogButton::Cancel));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Index 1 is No, because the set is laid out as Yes, No, Cancel.
        QTest::mouseClick(buttonsLeftToRight(dialog).at(1), Qt::LeftButton);
        QCOMPARE(dialog.resultNumber(), int(ResultNo));
    }

    // The file reader's messages break their lines with carriage returns.
    void carriageReturnsBreakTheLines()
    {
        MessageRequest message = request(DialogButton::Yes | DialogButton::Abort);
        message.text = QStringLiteral("Motor Power out of range!\r\rMinimum: 0.20\rMaximum: "
                                      "5,000.00\r\rContinue?");
        LocalizedDialog dialog(message);
        // Each carriage return becomes exactly one line feed, so a double one still leaves an
        // empty line.
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Message"))->text(),
            QStringLiteral("Motor Power out of range!\n\nMinimum: 0.20\nMaximum: "
                           "5,000.00\n\nContinue?"));
    }

    void captionsFollowTheTablesLanguage()
    {
        TranslationTable table("TFANFORM", {});
        // The language is set before the dialog is built, because the captions are read without
        // showing it. Declared first, the table is also destroyed after the dialog.
        table.setLanguage(RussianLanguage);
        LocalizedDialog dialog(request(DialogButton::Yes | DialogButton::Cancel, &table));
        QStringList captions;
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            captions << b->text();
        // Only presence is checked, since an unshown dialog gives no dependable left-to-right
        // order.
        QVERIFY2(captions.contains(QStringLiteral("&Да")), qPrintable(captions.join(u',')));
        QVERIFY2(captions.contains(QStringLiteral("Отмена")), qPrintable(captions.join(u',')));
    }
};

QTEST_MAIN(tst_LocalizedDialog)
#include "tst_LocalizedDialog.moc"
