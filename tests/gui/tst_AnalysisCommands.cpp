/*
 * Drives the main window with clicks, key strokes and actions, and checks what starting, switching
 * and closing a fan or pump analysis does to panels, captions, charts and the analysis state.
 * SpeedButton7 starts a fan analysis and SpeedButton8 a pump analysis. Commands may ask a question
 * while they run, so the answer is queued with setNextAnswer before the click, and the message
 * keys are read from the same services afterwards. Methods ending in _data hold the rows for the
 * test of the same name.
 */
#include "core/app/AppState.h"
#include "gui/charts/ChartDrawing.h"
#include "support/MainWindowFixture.h"

#include <QChart>
#include <QFile>
#include <QLineSeries>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

class tst_AnalysisCommands : public QObject
{
    Q_OBJECT

private:
    // One fixture serves the whole run; init and cleanup start and finish the program in it around
    // each test and data row.
    MainWindowFixture m_program;

    // Gives the names of the shown views among these five, in the order of the list and parted by
    // spaces. A comparison with "CalcPanel" therefore also checks that the other four are hidden.
    QString visibleViews() const
    {
        return m_program.whichShown(
            { "PROJECTPANEL", "MAINMENU", "GUIDEPANEL", "CalcPanel", "GraphPanel" });
    }

private slots:
    void init() { m_program.start(); }
    void cleanup() { m_program.finish(); }

    void startingFromTheMainMenuKeepsTheProjectName_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("appType");
        QTest::newRow("fan") << QByteArray("SpeedButton7")
                             << QStringLiteral("Ampelon® Fan Application > Project: Plant 7")
                             << QStringLiteral("FAN");
        // Starts the pump by another command than SpeedButton8, which the other tests use, so a
        // second way in is covered.
        QTest::newRow("pump") << QByteArray("dxNavBar1Item2")
                              << QStringLiteral("Ampelon® Pump Application > Project: Plant 7")
                              << QStringLiteral("PUMP");
    }

    void startingFromTheMainMenuKeepsTheProjectName()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, caption);
        QFETCH(QString, appType);
        // QNUM is the name field of the main menu and QNUM1 its counterpart in the wizard;
        // starting has to carry the text from one to the other.
        QTest::keyClicks(m_program.field("QNUM"), QStringLiteral("Plant 7"));
        m_program.click(command.constData());
        QCOMPARE(visibleViews(), QStringLiteral("CalcPanel"));
        // Pages count from 0, so this is the first step.
        QCOMPARE(m_program.wizardPage(), 0);
        QCOMPARE(m_program.text("QNUM1"), QStringLiteral("Plant 7"));
        QCOMPARE(m_program.window().windowTitle(), caption);
        QCOMPARE(m_program.analysis().state().AppType, appType);
        QCOMPARE(m_program.analysis().state().ProjectName, QStringLiteral("Plant 7"));
        QVERIFY(!m_program.analysis().state().Modified);
        QVERIFY(m_program.checked("HORIZ"));
    }

    void startingFromTheWizardClearsTheProjectName()
    {
        QTest::keyClicks(m_program.field("QNUM"), QStringLiteral("Plant 7"));
        m_program.click("SpeedButton7");
        // Unlike the start from the main menu, this action drops the name: both name fields end up
        // empty and the caption falls back to the bare program name.
        m_program.trigger("PumpAnalysis");
        QVERIFY(m_program.text("QNUM1").isEmpty());
        QVERIFY(m_program.text("QNUM").isEmpty());
        QCOMPARE(m_program.window().windowTitle(), QStringLiteral("Ampelon®"));
        QVERIFY(m_program.analysis().state().PumpActive);
    }

    void pumpAnalysisTurnsInletGuideVanesIntoTheThrottlingValve()
    {
        m_program.click("SpeedButton7");
        QVERIFY(m_program.checked("R5"));
        QCOMPARE(m_program.button("R4")->text(), QStringLiteral("Outlet Dampers"));
        m_program.click("SpeedButton8");
        // R5 was the fan's choice and is hidden for a pump, so the selection has to move to R4, or
        // no visible button of the two would be checked.
        QVERIFY(m_program.checked("R4"));
        QVERIFY(!m_program.shown("R5"));
        QCOMPARE(m_program.button("R4")->text(), QStringLiteral("Throttling Valve"));
        QCOMPARE(m_program.button("HORIZ")->text(),
            QStringLiteral("The pump curve at point 1 is horizontal"));
    }

    // Every curve chart names its machine curve after the analysis's machine:
    // the fan curve or the pump curve.
    void thePumpCurveIsNamedSoOnEveryCurveChart()
    {
        // Pairs of chart and series name. A new chart with a machine curve has to be added here to
        // be checked.
        const std::pair<const char*, const char*> curves[] = { { "CurveChart", "PointSeries2" },
            { "Chart1", "PointSeries2A" }, { "Chart2", "PointSeries5A" },
            { "ControlChart2", "PointSeries4" } };
        // Pump first, then fan in the same program: the second round shows that the names are
        // rewritten on a change of machine and not set once.
        for (const char* start : { "SpeedButton8", "SpeedButton7" }) {
            // Queued in case the switch asks whether to save the analysis that is already open.
            m_program.services().setNextAnswer(ResultNo);
            m_program.click(start);
            // Wrapped in QLatin1String to compare the texts; == on two const char pointers would
            // compare addresses.
            const QString machine = QLatin1String(start) == QLatin1String("SpeedButton8")
                ? QStringLiteral("Pump Curve")
                : QStringLiteral("Fan Curve");
            for (const auto& [chart, series] : curves)
                QCOMPARE(m_program.line(chart, series)->name(), machine);
        }
    }

    // Every caption follows the analysis in progress: a fan analysis after a
    // pump one, and a switch of the language (closing the program setup),
    // keep no text of the other application.
    void captionsFollowTheActiveAnalysis()
    {
        // Looks the axis up again on each call, so the title read is the one shown at that moment.
        const auto pressureAxis = [this](const char* name) {
            return ChartDrawing::title(*m_program.axis(name, Qt::Vertical));
        };
        QTest::keyClicks(m_program.field("QNUM"), QStringLiteral("Plant 7"));
        m_program.click("SpeedButton8");
        QCOMPARE(pressureAxis("CurveChart"), QStringLiteral("Pressure (PSI)"));
        // Raises the pressure axis to 250 as a trace of the pump chart. The 100 expected at the
        // end shows that starting the fan analysis resets the range as well as the caption.
        m_program.window().form().setChart(QStringLiteral("CurveChart"), [&] {
            ChartData data = m_program.window().form().chart(QStringLiteral("CurveChart"));
            data.left.maximum = 250;
            return data;
        }());

        // The texts are English before and after, so a changed caption here would mean that the
        // rewriting took the fan's words or units.
        m_program.analysis().chooseLanguage(EnglishLanguage);
        QCOMPARE(pressureAxis("Chart1"), QStringLiteral("Pressure (PSI)"));
        QCOMPARE(
            m_program.chart("CurveChart")->title(), QStringLiteral("Pump and Control Curve Data"));
        QVERIFY2(m_program.window().windowTitle().endsWith(QStringLiteral("Plant 7")),
            qPrintable(m_program.window().windowTitle()));

        m_program.services().setNextAnswer(ResultNo);
        m_program.click("SpeedButton7");
        // The unit changes with the application too: PSI for the pump, in wg for the fan.
        QCOMPARE(pressureAxis("CurveChart"), QStringLiteral("Pressure (in wg)"));
        QCOMPARE(m_program.axis("CurveChart", Qt::Vertical)->max(), 100.0);
    }

    // The question depends on both the open analysis and the one asked for, so the four pairs have
    // four message keys.
    void startingAnotherAnalysisAsksToSave_data()
    {
        QTest::addColumn<bool>("fanOpen");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("key");
        QTest::newRow("fan, then fan")
            << true << QByteArray("SpeedButton7") << QStringLiteral("IDS_49");
        QTest::newRow("fan, then pump")
            << true << QByteArray("SpeedButton8") << QStringLiteral("IDS_51");
        QTest::newRow("pump, then fan")
            << false << QByteArray("SpeedButton7") << QStringLiteral("IDS_48");
        QTest::newRow("pump, then pump")
            << false << QByteArray("SpeedButton8") << QStringLiteral("IDS_50");
    }

    void startingAnotherAnalysisAsksToSave()
    {
        QFETCH(bool, fanOpen);
        QFETCH(QByteArray, command);
        QFETCH(QString, key);
        m_program.click(fanOpen ? "SpeedButton7" : "SpeedButton8");
        // The required fields must be filled, because an analysis with incomplete data is dropped
        // without a question, as incompleteSystemDataIsClosedWithoutAQuestion shows.
        m_program.fillRequiredFields();
        m_program.analysis().state().Modified = true;
        m_program.services().setNextAnswer(ResultCancel);
        m_program.click(command.constData());
        QCOMPARE(m_program.services().messageKeys(), QStringList { key });
        QVERIFY2(
            m_program.analysis().state().Modified, "Cancel leaves the open analysis as it was");
        // In the row "pump, then fan" FanActive stays false after Cancel and turns true after No
        // further down.
        QCOMPARE(m_program.analysis().state().FanActive, fanOpen);

        m_program.services().setNextAnswer(ResultNo);
        m_program.click(command.constData());
        // When the same kind is started again, FanActive cannot tell the new analysis from the old
        // one; the cleared flag does.
        QVERIFY(!m_program.analysis().state().Modified);
        QCOMPARE(m_program.analysis().state().FanActive, command == "SpeedButton7");
    }

    void closingAModifiedAnalysisAsksToSave_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveDialogAnswered");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Yes, saved") << int(ResultYes) << true << true;
        // The work is kept when it was not saved after all.
        QTest::newRow("Yes, save cancelled") << int(ResultYes) << false << false;
        QTest::newRow("No") << int(ResultNo) << false << true;
        QTest::newRow("Cancel") << int(ResultCancel) << false << false;
    }

    void closingAModifiedAnalysisAsksToSave()
    {
        QFETCH(int, answer);
        QFETCH(bool, saveDialogAnswered);
        QFETCH(bool, closed);
        // Removed with its contents when the test function ends.
        QTemporaryDir folder;
        QTest::keyClicks(m_program.field("QNUM"), QStringLiteral("Plant 7"));
        m_program.click("SpeedButton7");
        m_program.fillRequiredFields();
        m_program.analysis().state().Modified = true;
        m_program.services().setNextAnswer(answer);
        // With no file name queued the save dialog counts as cancelled. The rows No and Cancel
        // queue none because they do not get as far as a dialog.
        if (saveDialogAnswered)
            m_program.services().setNextFileName(folder.filePath(QStringLiteral("Plant 7")));
        m_program.click("CloseStep1");
        // The name was queued without an extension; saving adds .DMC.
        QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("Plant 7.DMC"))), saveDialogAnswered);
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_21") });
        QCOMPARE(!m_program.analysis().state().FanActive, closed);
        // Closing leads back to the main menu, while a kept analysis stays on the wizard.
        QCOMPARE(visibleViews(),
            closed ? QStringLiteral("PROJECTPANEL MAINMENU") : QStringLiteral("CalcPanel"));
        if (closed) {
            QVERIFY(m_program.text("QNUM").isEmpty());
            QVERIFY(m_program.analysis().state().ProjectName.isEmpty());
        }
    }

    // Every edit of something the analysis file keeps is work that closing
    // must not discard without a question; starting an analysis is not.
    void editsOfWhatTheFileKeepsAreModifications_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("text"); // empty: a click
        QTest::newRow("project name") << "QNUM1" << "Plant 8";
        QTest::newRow("customer name") << "PREPFOR" << "Maria Keller";
        QTest::newRow("customer address") << "AddressFor" << "1200 Harbor Road";
        QTest::newRow("cost name") << "OTHER1_INI_D" << "Cabling";
        QTest::newRow("comparison system") << "R2" << "";
        QTest::newRow("curve shape") << "HORIZ" << "";
        QTest::newRow("flow lock") << "LOCKA149" << "";
    }

    void editsOfWhatTheFileKeepsAreModifications()
    {
        QFETCH(QString, component);
        QFETCH(QString, text);
        m_program.click("SpeedButton7");
        m_program.fillRequiredFields();
        // Filling the fields may itself count as an edit, so the flag is cleared to leave the
        // row's edit as the one cause.
        m_program.analysis().state().Modified = false;
        // Rows without a text name a button, rows with a text name an input field.
        if (text.isEmpty())
            m_program.button(component)->click();
        else
            QTest::keyClicks(m_program.field(component), text);
        QVERIFY(m_program.analysis().state().Modified);

        // The second half checks that the flag has its effect: closing asks once whether to save.
        m_program.services().setNextAnswer(ResultNo);
        m_program.click("CloseStep1");
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_21") });
    }

    void startingAnAnalysisIsNoModification()
    {
        QTest::keyClicks(m_program.field("QNUM"), QStringLiteral("Plant 7"));
        // Starting fills the project name, empties the customer fields and
        // checks the curve shape: none of it is the user's edit.
        m_program.click("SpeedButton8");
        QCOMPARE(m_program.text("QNUM1"), QStringLiteral("Plant 7"));
        // Typing into QNUM1 sets the flag, as the table above shows; the same text put there by
        // the start must not.
        QVERIFY(!m_program.analysis().state().Modified);
    }

    void incompleteSystemDataIsClosedWithoutAQuestion()
    {
        m_program.click("SpeedButton8");
        m_program.analysis().state().Modified = true; // the pump's required fields are empty
        m_program.click("BitBtn4");
        QVERIFY(m_program.services().messages().isEmpty());
        QVERIFY(!m_program.analysis().state().PumpActive);
        // The flag outlives the closed analysis. Closing the window must still skip the save
        // question, since no analysis is open, and ask just the exit question IDS_55.
        QVERIFY(m_program.analysis().state().Modified);

        m_program.services().setNextAnswer(ResultYes);
        QVERIFY(m_program.window().close());
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_55") });
    }

    void closingTheProgramAsksToSaveAModifiedAnalysisFirst()
    {
        m_program.click("SpeedButton7");
        m_program.fillRequiredFields();
        m_program.analysis().state().Modified = true;
        // Answers are used in the order queued: No goes to the save question IDS_21, Cancel to the
        // exit question IDS_55, which keeps the window open.
        m_program.services().setNextAnswer(ResultNo);
        m_program.services().setNextAnswer(ResultCancel);
        QVERIFY(!m_program.window().close());
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(m_program.services().messageKeys(),
            (QStringList { QStringLiteral("IDS_21"), QStringLiteral("IDS_55") }));
    }

    void introductionLeadsToStepOneOrBack()
    {
        appState().ShowIntroScreen = true;
        m_program.click("SpeedButton7");
        QCOMPARE(visibleViews(), QStringLiteral("GUIDEPANEL"));
        m_program.button("IntroScreen")->setChecked(false);
        m_program.click("BitBtn22");
        QCOMPARE(visibleViews(), QStringLiteral("CalcPanel"));
        QVERIFY(!appState().ShowIntroScreen);
        // Reads the stored settings through an object of its own, to check that the choice was
        // written and not just changed in memory.
        QSettings stored(QSettings::IniFormat, QSettings::UserScope,
            QStringLiteral("VELMORA/AMPEL"), QStringLiteral("SETUP"));
        QCOMPARE(stored.value(QStringLiteral("PROGRAM/L8")).toString(), QStringLiteral("0"));

        // Set again because the first half switched it off; otherwise the pump would start at the
        // wizard and skip the introduction. BitBtn23 then leads back and leaves no pump analysis
        // open.
        appState().ShowIntroScreen = true;
        m_program.click("SpeedButton8");
        m_program.click("BitBtn23");
        QCOMPARE(visibleViews(), QStringLiteral("PROJECTPANEL MAINMENU"));
        QVERIFY(!m_program.analysis().state().PumpActive);
    }

    void nothingStartsOrClosesWhileAReportIsProduced()
    {
        m_program.click("SpeedButton7");
        // The flag alone has to block both commands: the pump does not replace the fan analysis,
        // and closing does not end it.
        appState().ReportInProgress = true;
        m_program.click("SpeedButton8");
        QVERIFY(m_program.analysis().state().FanActive);
        m_program.click("CloseStep1");
        QVERIFY(m_program.analysis().state().FanActive);
        // This state is global, so it is cleared before cleanup takes the program down.
        appState().ReportInProgress = false;
    }

    void stepHelpOpensItsTopic()
    {
        m_program.click("SpeedButton7");
        m_program.click("BitBtn2");
        m_program.click("HelpButton");
        QCOMPARE(m_program.services().helpTopics().size(), 2);
        // Just the end is compared, which leaves the folder of the help file open.
        QVERIFY(
            m_program.services().helpTopics().at(0).endsWith(QStringLiteral("AMPEL32R.HLP#S1")));
        QVERIFY(
            m_program.services().helpTopics().at(1).endsWith(QStringLiteral("AMPEL32R.HLP#S7")));
    }
};

QTEST_MAIN(tst_AnalysisCommands)
#include "tst_AnalysisCommands.moc"
