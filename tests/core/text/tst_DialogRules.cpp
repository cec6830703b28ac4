/*
 * Checks which buttons a dialog shows and in what order, which of them answer Enter and Escape,
 * and the number and caption that belong to a button. A layout row passes a button set and two
 * arguments to dialogButtonLayout(), and describe() flattens the result into one line of text, so
 * that the order and both choices are compared at once. The second pair of slots checks
 * dialogResult() and dialogButtonCaption() button by button.
 */
#include "core/text/DialogRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Test data columns carry values through Qt's metatype system; these macros stand at file scope,
// ahead of the first use as a column.
Q_DECLARE_METATYPE(DialogButton)
Q_DECLARE_METATYPE(DialogButtons)

namespace {

using enum DialogButton;

QString nameOf(DialogButton button)
{
    switch (button) {
    case None:
        return u"none"_s;
    case Yes:
        return u"Yes"_s;
    case No:
        return u"No"_s;
    case Ok:
        return u"OK"_s;
    case Cancel:
        return u"Cancel"_s;
    case Abort:
        return u"Abort"_s;
    case Retry:
        return u"Retry"_s;
    case Ignore:
        return u"Ignore"_s;
    case All:
        return u"All"_s;
    case NoToAll:
        return u"NoToAll"_s;
    case YesToAll:
        return u"YesToAll"_s;
    case Help:
        return u"Help"_s;
    }
    // Reached only by a value that none of the cases names. With no default label, a compiler can
    // point out an enumerator added later and not handled here.
    return u"?"_s;
}

// "Yes No Cancel / Yes / Cancel": the buttons left to right, then the Enter and Escape buttons.
QString describe(const DialogButtonLayout& layout)
{
    // An empty layout gives an empty first part, which is why the "no buttons" row expects a text
    // beginning with " / ".
    QStringList names;
    for (DialogButton button : layout.buttons)
        names << nameOf(button);
    return names.join(u' ') + u" / "_s + nameOf(layout.defaultButton) + u" / "_s
        + nameOf(layout.escapeButton);
}

} // namespace

class tst_DialogRules : public QObject
{
    Q_OBJECT

private slots:
    void buttonLayout_data();
    void buttonLayout();
    void buttonResultsAndCaptions_data();
    void buttonResultsAndCaptions();
};

// The default argument Ok asks for the automatic choice, which the rows show to be OK if present,
// else Yes or Retry, else none. The cancel argument Cancel does the same for Escape: Cancel, then
// No, then OK, else none. So (No | Yes) gives Yes for Enter and No for Escape.
void tst_DialogRules::buttonLayout_data()
{
    QTest::addColumn<DialogButtons>("buttons");
    QTest::addColumn<DialogButton>("defaultArgument");
    QTest::addColumn<DialogButton>("cancelArgument");
    QTest::addColumn<QString>("layout");

    // The combinations the program shows, all with automatic choice (Ok, Cancel).
    QTest::newRow("Yes No Cancel")
        << (Cancel | No | Yes) << Ok << Cancel << u"Yes No Cancel / Yes / Cancel"_s;
    QTest::newRow("Yes Cancel") << (Cancel | Yes) << Ok << Cancel << u"Yes Cancel / Yes / Cancel"_s;
    QTest::newRow("Yes No") << (No | Yes) << Ok << Cancel << u"Yes No / Yes / No"_s;
    QTest::newRow("OK") << DialogButtons(Ok) << Ok << Cancel << u"OK / OK / OK"_s;
    QTest::newRow("Yes alone") << DialogButtons(Yes) << Ok << Cancel << u"Yes / Yes / none"_s;

    // Further automatic choices.
    QTest::newRow("OK Cancel") << (Cancel | Ok) << Ok << Cancel << u"OK Cancel / OK / Cancel"_s;
    QTest::newRow("Yes No OK") << (Ok | No | Yes) << Ok << Cancel << u"Yes No OK / OK / No"_s;
    // The order shown is fixed and does not depend on which button matters more: Cancel stands
    // before Retry although Retry is the default.
    QTest::newRow("Retry Cancel") << (Cancel | Retry) << Ok << Cancel
                                  << u"Cancel Retry / Retry / Cancel"_s;
    QTest::newRow("Abort Retry Ignore")
        << (Ignore | Retry | Abort) << Ok << Cancel << u"Abort Retry Ignore / Retry / none"_s;
    QTest::newRow("No alone") << DialogButtons(No) << Ok << Cancel << u"No / none / No"_s;
    QTest::newRow("no buttons") << DialogButtons() << Ok << Cancel << u" / none / none"_s;
    QTest::newRow("every button") << (Help | YesToAll | NoToAll | All | Ignore | Retry | Abort
        | Cancel | Ok | No | Yes) << Ok
                                  << Cancel
                                  << u"Yes No OK Cancel Abort Retry Ignore All NoToAll YesToAll "
                                     u"Help / OK / Cancel"_s;
    QTest::newRow("to-all buttons") << (YesToAll | NoToAll | No | Yes) << Ok << Cancel
                                    << u"Yes No NoToAll YesToAll / Yes / No"_s;

    // Explicit arguments are taken as given when the button is shown.
    QTest::newRow("default No") << (Cancel | No | Yes) << No << Cancel
                                << u"Yes No Cancel / No / Cancel"_s;
    QTest::newRow("Escape Yes") << (No | Yes) << Ok << Yes << u"Yes No / Yes / Yes"_s;
    QTest::newRow("Ignore and Abort")
        << (Ignore | Retry | Abort) << Ignore << Abort << u"Abort Retry Ignore / Ignore / Abort"_s;
    // On the Escape side only Cancel asks for the automatic choice, so Ok is taken literally here
    // even with Cancel shown.
    QTest::newRow("Escape OK with Cancel shown")
        << (Cancel | Ok) << Ok << Ok << u"OK Cancel / OK / OK"_s;
    QTest::newRow("no default, no Escape")
        << (No | Yes) << None << None << u"Yes No / none / none"_s;
    // A named button that is not shown gives none; there is no fall back to the automatic choice.
    QTest::newRow("arguments not shown")
        << (No | Yes) << Retry << Abort << u"Yes No / none / none"_s;
}

void tst_DialogRules::buttonLayout()
{
    QFETCH(DialogButtons, buttons);
    QFETCH(DialogButton, defaultArgument);
    QFETCH(DialogButton, cancelArgument);
    QFETCH(QString, layout);

    QCOMPARE(describe(dialogButtonLayout(buttons, defaultArgument, cancelArgument)), layout);
}

void tst_DialogRules::buttonResultsAndCaptions_data()
{
    QTest::addColumn<DialogButton>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("caption");

    // The number is the button's own and not its place in the row: Yes comes first in a layout but
    // gives 6.
    QTest::newRow("Yes") << Yes << 6 << u"&Yes"_s;
    QTest::newRow("No") << No << 7 << u"&No"_s;
    QTest::newRow("OK") << Ok << 1 << u"OK"_s;
    QTest::newRow("Cancel") << Cancel << 2 << u"Cancel"_s;
    QTest::newRow("Abort") << Abort << 3 << u"&Abort"_s;
    QTest::newRow("Retry") << Retry << 4 << u"&Retry"_s;
    QTest::newRow("Ignore") << Ignore << 5 << u"&Ignore"_s;
    QTest::newRow("All") << All << 8 << u"&All"_s;
    // The ampersand marks the key letter after it: o here, while &No uses n.
    QTest::newRow("No to All") << NoToAll << 9 << u"N&o to All"_s;
    QTest::newRow("Yes to All") << YesToAll << 10 << u"Yes to &All"_s;
}

void tst_DialogRules::buttonResultsAndCaptions()
{
    QFETCH(DialogButton, button);
    QFETCH(int, result);
    QFETCH(QString, caption);

    QCOMPARE(dialogResult(button), result);
    QCOMPARE(QString::fromUtf8(dialogButtonCaption(button)), caption);
}

// Runs without an application object; the tests call plain functions and need no event loop.
QTEST_APPLESS_MAIN(tst_DialogRules)
#include "tst_DialogRules.moc"
