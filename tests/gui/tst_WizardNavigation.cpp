/*
 * Plays a user's moves on a started main window and reads back the page reached, the keys of the
 * recorded messages, the views left open on System Data and the texts copied to other pages.
 * init() starts a fan analysis, fills step 2 and then clears the records, so that a message found
 * later stems from the test itself. Pages count from 0: System Data, step 2, is page 1.
 * selectPageQuietly() puts the wizard in its starting place, while chooseWizardPage(),
 * ContinueClick() and GoBackClick() make the moves under test.
 */
#include "core/app/AppState.h"
#include "support/MainWindowFixture.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

// Moving through the wizard of a fan analysis: the page change handler, the
// Continue and Go back commands, the views of the System Data page and the
// restore buttons.
class tst_WizardNavigation : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;
    // Points to an object reached through the fixture's window and not owned here. init() takes it
    // after the start, and cleanup() clears it before finish(), so that no pointer is kept across
    // two tests.
    WizardNavigation* m_navigation = nullptr;

    // Which of the four views of System Data are shown, top to bottom.
    QString systemDataViews() const
    {
        // The result lists the shown views in the order given here, parted by spaces, as in "Step2
        // FanAdvanced". The tests compare the whole string, so changing the order of the names
        // would break them.
        return m_program.whichShown({ "Step2", "DutyCyclePanel", "ADVANCEDGRAPH", "FanAdvanced" });
    }

    void fillRequiredFields()
    {
        // These are the fields without which SystemDataComplete() refuses a fan analysis. A120,
        // A121 and A123 may be empty for a fan, so they are left as they are.
        for (const char* name : { "A122", "A105", "A125", "A109", "A104" })
            m_program.setText(name, QStringLiteral("10"));
    }

    // A click on a chart of step 2, which must be in sight for the mouse.
    void clickChart(const char* name)
    {
        m_navigation->selectPageQuietly(1);
        // The click goes to the viewport, because in a QAbstractScrollArea that child widget
        // receives the mouse events of the contents, not the frame around it.
        QTest::mouseClick(m_program.get<QAbstractScrollArea>(name)->viewport(), Qt::LeftButton);
    }

    // A motor efficiency of 0 (typed past the entry check) makes every power
    // a division by zero: the recalculation fails and marks the data invalid.
    void makeTheRecalculationFail() { m_program.setText("A106", QStringLiteral("0")); }

    // A duty cycle adding up to 99 %: 90 % flow for 2 instead of 3 % of the time.
    bool dutyCycleOf99()
    {
        m_program.setText("A118", QStringLiteral("2"));
        // Has to run between the typing and the reading, so that the total is worked out from the
        // new percentage. The share lowered from 3 to 2 then brings it from 100 to 99.
        m_program.engine().energy().ProcessDutyCycle();
        return m_program.engine().energy().dutyCycleTotal() != 100;
    }

private slots:
    void init()
    {
        m_program.start();
        m_program.startAnalysis(Application::Fan);
        m_navigation = &m_program.window().navigation();
        fillRequiredFields();
        m_program.services().clearRecords();
    }

    void cleanup()
    {
        m_navigation = nullptr;
        m_program.finish();
    }

    // Any target beyond page 1 needs complete System Data; otherwise the wizard lands on page 1
    // with IDS_22, wherever it started. That holds for Go back too: from page 3 it aims at page 2,
    // which still lies after System Data. On page 5 Continue has nowhere to go, yet it makes the
    // same test and can end on page 1. Page 0 can be reached with a field empty.
    void systemDataMustBeCompleteToMoveOn_data()
    {
        QTest::addColumn<QByteArray>("emptyField");
        QTest::addColumn<int>("from");
        QTest::addColumn<QByteArray>("move"); // a page number, "continue" or "back"
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("messages");
        const QStringList refused { QStringLiteral("IDS_22") };
        QTest::newRow("tab to step 3")
            << QByteArray("A122") << 1 << QByteArray("2") << 1 << refused;
        QTest::newRow("tab to step 6")
            << QByteArray("A104") << 1 << QByteArray("4") << 1 << refused;
        QTest::newRow("tab to step 1")
            << QByteArray("A122") << 1 << QByteArray("0") << 0 << QStringList();
        QTest::newRow("continue from step 2")
            << QByteArray("A125") << 1 << QByteArray("continue") << 1 << refused;
        QTest::newRow("continue on the last page")
            << QByteArray("A105") << 5 << QByteArray("continue") << 1 << refused;
        QTest::newRow("go back to step 3")
            << QByteArray("A122") << 3 << QByteArray("back") << 1 << refused;
        QTest::newRow("go back to step 1")
            << QByteArray("A122") << 1 << QByteArray("back") << 0 << QStringList();
        QTest::newRow("complete, tab to step 6")
            << QByteArray() << 1 << QByteArray("4") << 4 << QStringList();
        QTest::newRow("complete, continue on the last page")
            << QByteArray() << 5 << QByteArray("continue") << 5 << QStringList();
    }

    void systemDataMustBeCompleteToMoveOn()
    {
        QFETCH(QByteArray, emptyField);
        QFETCH(int, from);
        QFETCH(QByteArray, move);
        QFETCH(int, page);
        QFETCH(QStringList, messages);
        m_navigation->selectPageQuietly(from);
        if (!emptyField.isEmpty())
            m_program.setText(emptyField.constData(), QString());

        if (move == "continue")
            m_navigation->ContinueClick();
        else if (move == "back")
            m_navigation->GoBackClick();
        else
            m_program.chooseWizardPage(move.toInt());

        QCOMPARE(m_program.wizardPage(), page);
        QCOMPARE(m_program.services().messageKeys(), messages);
        for (const auto& message : m_program.services().messages())
            QCOMPARE(message.kind, DialogKind::Information);
        // Expected in the rows that end on page 0, 4 or 5 as well: the helper reports whether a
        // view is switched on within its page, not whether that page is in sight.
        QCOMPARE(systemDataViews(), QStringLiteral("Step2"));
        // The flag has to be down again after a refused move as well as an accepted one, or a
        // finished page change would pass for one still running.
        QVERIFY(!m_program.analysis().state().PageChangeInProgress);
    }

    // The recalculation of the page change tests step 2 first, which turns an
    // empty drive cost into "0"; the move then goes on without a message.
    void aMissingDriveCostBecomesZeroOnTheWay()
    {
        m_program.setText("A109", QString());
        // Step 2 is tested more than once during this move. The first test finds A109 empty,
        // writes "0" and answers false; a later one finds the "0" and lets the wizard go on to
        // page 2.
        m_program.chooseWizardPage(2);
        QCOMPARE(m_program.wizardPage(), 2);
        QVERIFY(!m_program.services().messageKeys().contains(QStringLiteral("IDS_22")));
        QCOMPARE(m_program.text("A109"), QStringLiteral("0"));
    }

    // The savings are computed before step 2 is tested again: a move refused
    // there still leaves the Energy Savings page up to date.
    void aRefusalAfterTheSavingsLeavesThemUpdated()
    {
        m_program.setText("A109", QStringLiteral("20000"));
        m_program.setText("A104", QString());
        m_program.chooseWizardPage(2);
        QCOMPARE(m_program.wizardPage(), 1);
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_22") });
        // DRIVEPR already shows the 20000 typed above, with its thousands separator, although the
        // empty A104 kept the wizard on page 1.
        QCOMPARE(m_program.text("DRIVEPR"), QStringLiteral("20,000 ") + appState().CurrencySymbol);
    }

    void failedRecalculationReturnsToSystemData()
    {
        makeTheRecalculationFail();
        // The name serves as a probe: PREPFORMEMO must stay empty after the move that fails and
        // take "Anna Berg" with the one that succeeds.
        m_program.setText("PREPFOR", QStringLiteral("Anna Berg"));
        m_program.chooseWizardPage(3);
        QCOMPARE(m_program.wizardPage(), 1);
        // Only the engine's message of a failed computation; the page change adds none.
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_18") });
        // The basic view stays on top; the curve data view lies below it.
        QCOMPARE(systemDataViews(), QStringLiteral("Step2 FanAdvanced"));
        QVERIFY(m_program.get<QPlainTextEdit>("PREPFORMEMO")->toPlainText().isEmpty());

        QVERIFY(m_program.analysis().state().SystemDataInvalid);
        // Correcting the efficiency is enough. The invalid mark of the failed run does not block
        // the next page change, which recalculates, goes through and also closes the curve data
        // view that the failure had opened.
        m_program.setText("A106", QStringLiteral("90.0"));
        m_program.chooseWizardPage(3);
        QCOMPARE(m_program.wizardPage(), 3);
        QCOMPARE(systemDataViews(), QStringLiteral("Step2"));
        QCOMPARE(m_program.get<QPlainTextEdit>("PREPFORMEMO")->toPlainText(),
            QStringLiteral("Anna Berg"));
    }

    // The views share one place on the page: the user sees the topmost shown one.
    void theTopmostShownViewIsSeen()
    {
        m_navigation->selectPageQuietly(1);
        const char* views[] = { "Step2", "DutyCyclePanel", "ADVANCEDGRAPH", "FanAdvanced" };
        for (const char* name : views)
            m_program.get(name)->show();
        // Lets pending show and layout events run, so that geometry() is up to date when the
        // centre of a view is taken from it.
        QCoreApplication::processEvents();
        for (const char* name : views) {
            // childAt() gives the widget that is on top at the view's centre. That may be a
            // control inside the view, hence the test with isAncestorOf(). Hiding the view at the
            // end of the round uncovers the next one, so the array must run from the topmost view
            // to the lowest.
            QWidget* view = m_program.get(name);
            QWidget* seen = view->parentWidget()->childAt(view->geometry().center());
            QVERIFY2(seen && (seen == view || view->isAncestorOf(seen)), name);
            view->hide();
        }
    }

    // The block puts filled fields on lines of their own in a fixed order and leaves no blank line
    // for an empty one. The title is the exception: it follows the name after a comma and takes
    // the first line when there is no name. The last row enters the mail before the fax and still
    // expects the fax first, so the order of typing does not count.
    void reportTextsFollowTheCustomerPage_data()
    {
        QTest::addColumn<QStringList>("entries"); // field, text, field, text, ...
        QTest::addColumn<QString>("block");
        QTest::newRow("nothing") << QStringList() << QString();
        QTest::newRow("name and title")
            << QStringList { QStringLiteral("PREPFOR"), QStringLiteral("Anna Berg"),
                   QStringLiteral("Titlefor"), QStringLiteral("Chief Engineer") }
            << QStringLiteral("Anna Berg, Chief Engineer");
        QTest::newRow("title only") << QStringList { QStringLiteral("Titlefor"),
            QStringLiteral("Chief Engineer"), QStringLiteral("Telfor"), QStringLiteral("555 0101") }
                                    << QStringLiteral("Chief Engineer\nPhone: 555 0101");
        QTest::newRow("everything")
            << QStringList { QStringLiteral("PREPFOR"), QStringLiteral("Anna Berg"),
                   QStringLiteral("Companyfor"), QStringLiteral("Nordvent AB"),
                   QStringLiteral("AddressFor"), QStringLiteral("Hamngatan 4"),
                   QStringLiteral("AddressFor2"), QStringLiteral("Box 17"),
                   QStringLiteral("ZipFor"), QStringLiteral("Lund 22100"),
                   QStringLiteral("CountryFor"), QStringLiteral("Sweden"), QStringLiteral("Telfor"),
                   QStringLiteral("046 11 22"), QStringLiteral("Faxfor"),
                   QStringLiteral("046 11 23"), QStringLiteral("EmailFor"),
                   QStringLiteral("anna@nordvent.se") }
            << QStringLiteral("Anna Berg\nNordvent AB\nHamngatan 4\nBox 17\nLund 22100\nSweden\n"
                              "Phone: 046 11 22\nFax: 046 11 23\nE-Mail: anna@nordvent.se");
        QTest::newRow("fax and mail only") << QStringList { QStringLiteral("EmailFor"),
            QStringLiteral("a@b.se"), QStringLiteral("Faxfor"), QStringLiteral("12") }
                                           << QStringLiteral("Fax: 12\nE-Mail: a@b.se");
    }

    void reportTextsFollowTheCustomerPage()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, block);
        // With an old text in place, the row without entries proves that the block is emptied, not
        // just left unwritten.
        m_program.get<QPlainTextEdit>("PREPFORMEMO")->setPlainText(QStringLiteral("old block"));
        // Steps through pairs of field and text; the bound on i + 1 keeps a field name without its
        // text from reading past the end.
        for (qsizetype i = 0; i + 1 < entries.size(); i += 2)
            m_program.setText(entries.at(i), entries.at(i + 1));
        m_navigation->ContinueClick();
        QCOMPARE(m_program.wizardPage(), 1);
        QCOMPARE(m_program.get<QPlainTextEdit>("PREPFORMEMO")->toPlainText(), block);
    }

    void otherCostNamesKeepTheirPlaces()
    {
        m_program.setText("OTHER2_INI_C", QStringLiteral("Ducts"));
        m_program.setText("OTHER1_ANU_C", QStringLiteral("Belts"));
        m_program.setText("OTHER3_ANU_D", QStringLiteral("Filters"));
        m_program.chooseWizardPage(2);
        QCOMPARE(m_program.get<QPlainTextEdit>("COSTMEMO")->toPlainText().split(QLatin1Char('\n')),
            (QStringList { QString(), QStringLiteral("Ducts"), QString(), QString(),
                QStringLiteral("Belts"), QString(), QString(), QString(), QString(),
                QStringLiteral("Filters") }));
    }

    void handlerRunsWhenThePageStays_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("forward");
        QTest::newRow("continue on the last page") << 5 << true;
        QTest::newRow("go back on the first page") << 0 << false;
    }

    // Continue on page 5 and Go back on page 0 leave the page number as it was, so a handler that
    // waited for a change of page would not run. The copied customer name and the matching system
    // labels are the traces that show it did.
    void handlerRunsWhenThePageStays()
    {
        QFETCH(int, page);
        QFETCH(bool, forward);
        m_navigation->selectPageQuietly(page);
        m_program.setText("PREPFOR", QStringLiteral("Anna Berg"));
        m_program.get<QLabel>("SystemName")->setText(QStringLiteral("Cycling"));
        if (forward)
            m_navigation->ContinueClick();
        else
            m_navigation->GoBackClick();
        QCOMPARE(m_program.wizardPage(), page);
        QCOMPARE(m_program.get<QPlainTextEdit>("PREPFORMEMO")->toPlainText(),
            QStringLiteral("Anna Berg"));
        // Read anew instead of being compared with "Cycling": what counts is that the two labels
        // agree after the handler has run, whichever text SystemName holds by then.
        const QString system = m_program.text("SystemName");
        QVERIFY(!system.isEmpty());
        QCOMPARE(m_program.text("SystemCompareLabel2"), system);
    }

    // A button and the chart that belongs to it must open the same view. With a required field
    // empty the basic view stays, and the message depends on the target: IDS_24 for the curve
    // data, IDS_20 for the duty cycle.
    void theSystemDataViews_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QByteArray>("emptyField");
        QTest::addColumn<QString>("views");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("Advanced") << QByteArray("BitBtn7") << QByteArray()
                                  << QStringLiteral("FanAdvanced") << QStringList();
        QTest::newRow("curve chart") << QByteArray("CurveChart") << QByteArray()
                                     << QStringLiteral("FanAdvanced") << QStringList();
        QTest::newRow("Advanced, incomplete")
            << QByteArray("BitBtn7") << QByteArray("A125") << QStringLiteral("Step2")
            << QStringList { QStringLiteral("IDS_24") };
        QTest::newRow("curve chart, incomplete")
            << QByteArray("CurveChart") << QByteArray("A104") << QStringLiteral("Step2")
            << QStringList { QStringLiteral("IDS_24") };
        QTest::newRow("Duty Cycle") << QByteArray("BitBtn6") << QByteArray()
                                    << QStringLiteral("DutyCyclePanel") << QStringList();
        QTest::newRow("duty chart") << QByteArray("DutyChart") << QByteArray()
                                    << QStringLiteral("DutyCyclePanel") << QStringList();
        QTest::newRow("Duty Cycle, incomplete")
            << QByteArray("BitBtn6") << QByteArray("A122") << QStringLiteral("Step2")
            << QStringList { QStringLiteral("IDS_20") };
    }

    void theSystemDataViews()
    {
        QFETCH(QByteArray, control);
        QFETCH(QByteArray, emptyField);
        QFETCH(QString, views);
        QFETCH(QStringList, messages);
        if (!emptyField.isEmpty())
            m_program.setText(emptyField.constData(), QString());
        // Two different operating times make the copying visible. A101A goes from 5 to 16 when the
        // duty cycle view opens, and keeps its 5 when the curve data opens or when the opening is
        // refused.
        m_program.setText("A101", QStringLiteral("16"));
        m_program.setText("A101A", QStringLiteral("5"));
        if (control.endsWith("Chart"))
            clickChart(control.constData());
        else
            m_program.button(control.constData())->click();
        QCOMPARE(systemDataViews(), views);
        QCOMPARE(m_program.services().messageKeys(), messages);
        // Opening the duty cycle takes the operating time of step 2.
        QCOMPARE(m_program.text("A101A"),
            views == QLatin1String("DutyCyclePanel") ? QStringLiteral("16") : QStringLiteral("5"));
    }

    void backToTheBasicView_data()
    {
        QTest::addColumn<QByteArray>("open");
        QTest::addColumn<QByteArray>("back");
        QTest::newRow("from the curve data") << QByteArray("BitBtn7") << QByteArray("BitBtn9");
        QTest::newRow("from the duty cycle") << QByteArray("BitBtn6") << QByteArray("BitBtn3");
    }

    void backToTheBasicView()
    {
        QFETCH(QByteArray, open);
        QFETCH(QByteArray, back);
        m_program.button(open.constData())->click();
        QVERIFY(!m_program.shown("Step2"));
        // Typed in both rows, although the curve data row never opens the duty cycle. Closing the
        // duty cycle view copies the 6 to A102; closing the curve data must not. That second half
        // works only as long as A102 does not start as "6".
        m_program.setText("A102A", QStringLiteral("6"));
        m_program.button(back.constData())->click();
        QCOMPARE(systemDataViews(), QStringLiteral("Step2"));
        QVERIFY(m_program.services().messages().isEmpty());
        // Only the duty cycle view hands its operating time back.
        QCOMPARE(m_program.text("A102") == QLatin1String("6"), back == "BitBtn3");
    }

    void refusedCurveDataKeepsTheCurveDataOpen()
    {
        m_navigation->selectPageQuietly(1);
        m_program.button("BitBtn7")->click();
        // Curve point 2 at the design flow and pressure: not a curve.
        m_program.setText("A154", m_program.text("A149"));
        m_program.setText("A157", m_program.text("A156"));
        // Cleared after the view is open and the curve point is typed, so that a message found
        // below comes from Continue.
        m_program.services().clearRecords();
        m_navigation->ContinueClick();
        QCOMPARE(m_program.wizardPage(), 1);
        QCOMPARE(systemDataViews(), QStringLiteral("FanAdvanced"));
        // The refusal has to be explained by some message, but not by IDS_22: the required fields
        // are filled, and it is the curve that cannot be used.
        QVERIFY(!m_program.services().messages().isEmpty());
        QVERIFY(!m_program.services().messageKeys().contains(QStringLiteral("IDS_22")));
    }

    void curveDataStaysOpenAfterAFailedRecalculation()
    {
        m_program.button("BitBtn7")->click();
        makeTheRecalculationFail();
        // BitBtn9 normally leads back to Step2. Here the recalculation fails with the efficiency
        // of 0, so the curve data view has to stay open.
        m_program.button("BitBtn9")->click();
        QVERIFY(m_program.analysis().state().SystemDataInvalid);
        QCOMPARE(systemDataViews(), QStringLiteral("FanAdvanced"));
    }

    void leavingSystemDataClosesItsViews_data()
    {
        QTest::addColumn<QByteArray>("open");
        QTest::newRow("duty cycle") << QByteArray("BitBtn6");
        QTest::newRow("curve data") << QByteArray("BitBtn7");
    }

    void leavingSystemDataClosesItsViews()
    {
        QFETCH(QByteArray, open);
        m_navigation->selectPageQuietly(1);
        m_program.button(open.constData())->click();
        // Set in both rows: the 48 must reach A103 when the duty cycle view is left, and must not
        // when the curve data view is.
        m_program.setText("A103A", QStringLiteral("48"));
        // One Continue both closes the open view and moves on to page 2; it does not stop at the
        // basic view of page 1 first.
        m_navigation->ContinueClick();
        QCOMPARE(m_program.wizardPage(), 2);
        QCOMPARE(systemDataViews(), QStringLiteral("Step2"));
        QVERIFY(m_program.shown("EnergySavingsPanel"));
        // Leaving the duty cycle view takes its operating time.
        QCOMPARE(m_program.text("A103") == QLatin1String("48"), open == "BitBtn6");
    }

    void dutyCycleMustAddUpTo100_data()
    {
        QTest::addColumn<bool>("backButton");
        QTest::newRow("back button") << true;
        QTest::newRow("page change") << false;
    }

    // The back button would just close the view and the page change would leave the page, but both
    // must be stopped by the same check. The wizard stays on page 1 with IDS_14, and the duty
    // cycle remains open with the percentages at hand.
    void dutyCycleMustAddUpTo100()
    {
        QFETCH(bool, backButton);
        m_navigation->selectPageQuietly(1);
        m_program.button("BitBtn6")->click();
        // Guards the test's own setup: with other start percentages the cycle might still add up
        // to 100, and there would be nothing to refuse.
        QVERIFY(dutyCycleOf99());
        if (backButton)
            m_program.button("BitBtn3")->click();
        else
            m_program.chooseWizardPage(3);
        QCOMPARE(m_program.wizardPage(), 1);
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_14") });
        QCOMPARE(systemDataViews(), QStringLiteral("DutyCyclePanel"));
    }

    void restoreAsksFirst_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("nameField"); // an "other" cost name it clears
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("restored");
        const QString step2 = QStringLiteral("IDS_23");
        const QString step4 = QStringLiteral("IDS_29");
        const QString duty = QStringLiteral("IDS_32");
        QTest::newRow("step 2, yes") << QByteArray("BitBtn12") << step2 << QByteArray("A120")
                                     << QByteArray() << true << int(ResultYes) << true;
        QTest::newRow("step 2, cancel") << QByteArray("BitBtn12") << step2 << QByteArray("A120")
                                        << QByteArray() << true << int(ResultCancel) << false;
        QTest::newRow("step 4, yes")
            << QByteArray("BitBtn5") << step4 << QByteArray("A127") << QByteArray("OTHER2_ANU_D")
            << true << int(ResultYes) << true;
        QTest::newRow("step 4, cancel")
            << QByteArray("BitBtn5") << step4 << QByteArray("A127") << QByteArray("OTHER2_ANU_D")
            << true << int(ResultCancel) << false;
        QTest::newRow("duty cycle, yes") << QByteArray("BitBtn10") << duty << QByteArray("A115")
                                         << QByteArray() << true << int(ResultYes) << true;
        QTest::newRow("duty cycle, cancel") << QByteArray("BitBtn10") << duty << QByteArray("A115")
                                            << QByteArray() << true << int(ResultCancel) << false;
        // While MainFormReady is false the button must do nothing at all: no question is asked,
        // and the 77 stays although a Yes lies ready as the answer.
        QTest::newRow("window not ready")
            << QByteArray("BitBtn12") << QString() << QByteArray("A120") << QByteArray() << false
            << int(ResultYes) << false;
    }

    void restoreAsksFirst()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, key);
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, nameField);
        QFETCH(bool, ready);
        QFETCH(int, answer);
        QFETCH(bool, restored);
        // Read from the field before it is overwritten, so the test does not depend on the actual
        // default. It must not be empty, or a field that was merely cleared would pass as
        // restored.
        const QString defaultText = m_program.text(field.constData());
        QVERIFY(!defaultText.isEmpty());
        m_program.setText(field.constData(), QStringLiteral("77"));
        if (!nameField.isEmpty())
            m_program.setText(nameField.constData(), QStringLiteral("Spare parts"));
        appState().MainFormReady = ready;
        // Must be set before the click, since the question is asked and answered within click()
        // itself.
        m_program.services().setNextAnswer(answer);

        m_program.button(button.constData())->click();

        QCOMPARE(m_program.services().messageKeys(),
            key.isEmpty() ? QStringList() : QStringList { key });
        // Left out when no question is expected, as first() needs a list that is not empty.
        // Otherwise the comparison above has already ended the test if the message is missing.
        if (!key.isEmpty()) {
            QCOMPARE(m_program.services().messages().first().kind, DialogKind::Confirmation);
            QCOMPARE(m_program.services().messages().first().buttons,
                DialogButtons(DialogButton::Yes | DialogButton::Cancel));
        }
        QCOMPARE(m_program.text(field.constData()), restored ? defaultText : QStringLiteral("77"));
        // Yes clears the name and Cancel keeps "Spare parts", so being empty must equal restored
        // in both cases.
        if (!nameField.isEmpty())
            QCOMPARE(m_program.text(nameField.constData()).isEmpty(), restored);
    }
};

QTEST_MAIN(tst_WizardNavigation)
#include "tst_WizardNavigation.moc"
