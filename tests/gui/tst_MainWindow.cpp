/*
 * Starts the whole program through a shared fixture and checks its main window: creation, language
 * changes, views built on demand, the first start, stored settings, closing and calls to outside
 * services. A test chooses its start options, drives the window by component name or through its
 * form, and then compares widgets, the global application state, the settings store and what the
 * services recorded. Questions to the user are answered by the services, so an answer has to be
 * queued before the action that asks. The tests share one fixture and the global state, which is
 * why each begins with its own start and ends in the common cleanup.
 */
#include "core/app/AppState.h"
#include "core/params/ParameterTable.h"
#include "core/text/TranslationTable.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

class tst_MainWindow : public QObject
{
    Q_OBJECT

private:
    // One instance serves all tests and data rows, so nothing may be read from the window before
    // the test has called start().
    MainWindowFixture m_program;

    // The program as the user starts it: in its own language, from the store
    // as the test or an earlier start left it.
    static StartOptions asTheUserStartsIt()
    {
        // The options chain, so a test can add notShown() or withFile() to this base. Tests that
        // prepare the store, or start twice, need withStoreAsItIs() for their values to be there
        // at the start.
        return StartOptions().inItsOwnLanguage().withStoreAsItIs();
    }

private slots:
    // Qt Test calls this after every test and every data row, even when a failed check has left
    // the test early, so the program is finished in that case too.
    void cleanup() { m_program.finish(); }

    void creationRegistersTheParametersAndSpeaksRussian()
    {
        // The window is not shown, so everything checked below must already be in place after
        // creation and cannot depend on the first show.
        m_program.start(asTheUserStartsIt().notShown());
        TFANFORM& window = m_program.window();
        QVERIFY(window.created());
        QCOMPARE(window.analysis().parameters().values.count(), 59);
        QVERIFY(appState().MainFormReady);
        QCOMPARE(window.windowTitle(), QStringLiteral("Ampelon®"));

        QStringList menus;
        for (QAction* action : window.menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus,
            (QStringList { QStringLiteral("&Файл"), QStringLiteral("Энергетический &анализ"),
                QStringLiteral("&Сервис"), QStringLiteral("&Справка") }));
        QCOMPARE(
            m_program.field("QNUM")->placeholderText(), QStringLiteral("Введите название проекта"));
        QCOMPARE(m_program.text("dxNavBar1Group2"), QStringLiteral("Отчеты анализа"));
        QCOMPARE(m_program.text("dxNavBar1Item3"), QStringLiteral("Выход из программы"));
    }

    // Qt's own texts (dialogs, standard buttons) and the counted items speak
    // the program's language and follow it when it changes.
    void qtTextsAndCountsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("languageNumber");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QStringList>("years");

        // Russian needs three plural forms: 1 год, 2 to 4 года, 5 лет. German and English need
        // two, one for 1 and one for the rest, so this row is the one that catches a plural rule
        // reduced to singular and plural.
        QTest::newRow("Russian") << int(RussianLanguage) << QStringLiteral("Отмена")
                                 << QStringLiteral("Открыть")
                                 << QStringList { QStringLiteral("1 год"), QStringLiteral("2 года"),
                                        QStringLiteral("3 года"), QStringLiteral("4 года"),
                                        QStringLiteral("5 лет") };
        QTest::newRow("German") << int(GermanLanguage) << QStringLiteral("Abbrechen")
                                << QStringLiteral("Öffnen")
                                << QStringList { QStringLiteral("1 Jahr"), QStringLiteral("2 Jahre"),
                                       QStringLiteral("3 Jahre"), QStringLiteral("4 Jahre"),
                                       QStringLiteral("5 Jahre") };
        QTest::newRow("English") << int(EnglishLanguage) << QStringLiteral("Cancel")
                                 << QStringLiteral("Open")
                                 << QStringList { QStringLiteral("1 Year"), QStringLiteral("2 Years"),
                                        QStringLiteral("3 Years"), QStringLiteral("4 Years"),
                                        QStringLiteral("5 Years") };
    }

    void qtTextsAndCountsFollowTheLanguage()
    {
        QFETCH(int, languageNumber);
        QFETCH(QString, cancel);
        QFETCH(QString, open);
        QFETCH(QStringList, years);

        m_program.start(asTheUserStartsIt().notShown());
        // From another language, so that the choice is a change.
        m_program.analysis().chooseLanguage(
            languageNumber == RussianLanguage ? GermanLanguage : RussianLanguage);
        // The Russian row arrives here from German, the other two from Russian.
        m_program.analysis().chooseLanguage(languageNumber);

        // The box is created after the switch, so its button takes its caption from the language
        // now in force.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        // Asks for the text in QFileDialog's own context without opening a file dialog. When no
        // translation is found, translate() returns the source text, which is what the English row
        // expects.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), open);
        auto* range = m_program.get<QComboBox>("YearsCombo");
        QStringList items;
        for (int i = 0; i < range->count(); ++i)
            items << range->itemText(i);
        // Comparing the whole list checks the number of entries as well as the plural form of
        // each.
        QCOMPARE(items, years);
    }

    void mainMenuHasItsNamedControls()
    {
        m_program.start(asTheUserStartsIt().notShown());
        TFANFORM& window = m_program.window();
        // These names are the handles by which tests and the fixture reach the controls, for
        // example dxNavBar1Item3 for leaving the program. A renamed control fails here with its
        // name in the message.
        for (const char* name : { "PROJECTPANEL", "MAINMENU", "QNUM", "SpeedButton2",
                 "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7", "SpeedButton8",
                 "SpeedButton10", "dxNavBar1", "dxNavBar1Group1", "dxNavBar1Group3",
                 "dxNavBar1Item1", "dxNavBar1Item2", "dxNavBar1Item4", "dxNavBar1Item5",
                 "dxNavBar1Item9", "dxNavBar1Item6", "dxNavBar1Item7", "dxNavBar1Item3" })
            QVERIFY2(window.findChild<QWidget*>(QLatin1String(name)), name);
        // Menu and toolbar commands are actions, not widgets, so they need a lookup of their own.
        // Tests fire them with trigger(), whereas the navigation items are clicked.
        for (const char* name : { "FanAnalysis", "PumpAnalysis", "NewAnalysis", "btnOpen",
                 "btnSave", "SaveAs", "HIS1", "HIS4", "dxBarButton1", "dxBarButton7",
                 "dxBarButton8", "dxBarButton11", "BtnCalc", "btnHomePage", "btnAboutUs" })
            QVERIFY2(window.findChild<QAction*>(QLatin1String(name)), name);
        QVERIFY(window.findChild<QMenu*>(QStringLiteral("REOPEN1")));
        // HIS1 was found among the actions above and still must not be visible: existing and being
        // shown are separate conditions.
        QVERIFY(!m_program.get<QAction>("HIS1")->isVisible());
    }

    // The window opens without its analysis views. Each is built when the
    // analysis first shows it: in the program's language, with the form's
    // texts whole (longer than a field lets the user type) and with the
    // fields' key checks.
    void analysisViewsAreBuiltWhenFirstShown()
    {
        // This start shows the window, because a child widget counts as visible only when its
        // ancestors are visible too.
        m_program.start(asTheUserStartsIt());
        TFANFORM& window = m_program.window();
        for (const char* name : { "GUIDEPANEL", "CalcPanel", "GraphPanel" })
            QVERIFY2(!window.findChild<QWidget*>(QLatin1String(name)), name);

        // The text is given to the form while its field does not exist yet. The form has to keep
        // it and hand it over when the view is built, which the check of A155 below confirms.
        window.form().setText(QStringLiteral("A155"), QStringLiteral("1,020.00"));
        // Showing the panel through the form is what builds it. GraphPanel must still be missing
        // afterwards, so showing one view does not build the others.
        window.form().setShown(QStringLiteral("CalcPanel"), true);
        auto* wizard = window.findChild<QTabWidget*>(QStringLiteral("CalcPanel"));
        QVERIFY(wizard);
        QVERIFY(wizard->isVisible());
        QVERIFY(!window.findChild<QWidget*>(QStringLiteral("GraphPanel")));
        QCOMPARE(wizard->tabText(0), QStringLiteral("Информация о заказчике"));
        QCOMPARE(m_program.field("A155")->text(), QStringLiteral("1,020.00"));

        QLineEdit* head = m_program.field("A120");
        head->clear();
        // Typed as key events, because setting the text directly would bypass the key checks. Of
        // "x1" the letter is refused and the digit stays, and the form receives the same "1".
        QTest::keyClicks(head, QStringLiteral("x1"));
        QCOMPARE(head->text(), QStringLiteral("1"));
        QCOMPARE(window.form().text(QStringLiteral("A120")), QStringLiteral("1"));
    }

    void firstStartIsReadAndWrittenOnce()
    {
        m_program.start(asTheUserStartsIt());
        // An active timer is the sign that this start counts as the first, since it leads to the
        // prompt.
        QVERIFY(m_program.get<QTimer>("Timer1")->isActive());
        const QSettings store = m_program.mainWindowStore();
        // The store already holds "0" and the flag in the application state is cleared while the
        // timer is still waiting. The first start is therefore used up before the user has
        // answered anything.
        QCOMPARE(store.value(QStringLiteral("PRG/MC")).toString(), QStringLiteral("0"));
        QCOMPARE(store.value(QStringLiteral("PROGRAM/PROGRAMVERSION")).toString(),
            QStringLiteral("V1.21 BETA 07"));
        QVERIFY(!appState().FirstStart);

        m_program.stop();
        // The second start reads the "0" that the first one left, so the timer stays off. With a
        // fresh store it would be a first start again.
        m_program.start(asTheUserStartsIt());
        QVERIFY(!m_program.get<QTimer>("Timer1")->isActive());
    }

    // The prompt comes a second after the start: the answer is given before.
    void firstStartPromptAnsweredNoPointsToTheFileMenu()
    {
        m_program.start(asTheUserStartsIt());
        m_program.services().setNextAnswer(ResultNo);
        // QTRY_COMPARE keeps the event loop running while it waits, which lets the timer fire. The
        // answer No leads from the question IDS_58 to the hint IDS_59.
        QTRY_COMPARE(m_program.services().messageKeys(),
            (QStringList { QStringLiteral("IDS_58"), QStringLiteral("IDS_59") }));
        const auto& prompt = m_program.services().messages().first();
        QCOMPARE(prompt.kind, DialogKind::Confirmation);
        QCOMPARE(prompt.buttons, DialogButtons(DialogButton::Yes | DialogButton::No));
        QVERIFY(prompt.text.startsWith(QStringLiteral("Программа запущена впервые")));
        QVERIFY(m_program.services().messages().last().plainBox);
    }

    void firstStartPromptAnsweredYesShowsNoHint()
    {
        m_program.start(asTheUserStartsIt());
        m_program.services().setNextAnswer(ResultYes);
        QTRY_COMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_58") });
        // The wait above ends as soon as the question has been recorded, possibly before a hint
        // could follow. These 50 ms give an unwanted hint time to appear before the list is
        // compared again.
        QTest::qWait(50);
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_58") });
    }

    void garbageInTheStoreFallsBackToDefaults()
    {
        QSettings key = m_program.mainWindowStore();
        key.setValue(QStringLiteral("PRG/MC"), QStringLiteral("garbage"));
        key.setValue(QStringLiteral("FHIS/H2"), QStringLiteral("/analyses/Plant, north wing.DMC"));
        // The values have to be written out before the program starts and reads them.
        key.sync();
        m_program.start(asTheUserStartsIt());
        // Only text beginning with "1" is true: garbage is no first start.
        QVERIFY(!m_program.get<QTimer>("Timer1")->isActive());
        // The stored names count from 1 and the array from 0: H2 arrives at index 1, and index 0
        // stays empty because no H1 was written. The path contains a comma and must come back as
        // one whole string.
        QCOMPARE(appState().RecentFiles[0], QString());
        QCOMPARE(appState().RecentFiles[1], QStringLiteral("/analyses/Plant, north wing.DMC"));
    }

    void startFileIsCheckedAgainAtFirstShow()
    {
        QTemporaryFile file;
        // Opening the temporary file creates it on disk, so its name passes the existence check.
        // It stays there until the object goes out of scope.
        QVERIFY(file.open());
        m_program.start(asTheUserStartsIt().withFile(file.fileName()));
        QVERIFY(appState().OpenStartFile);

        m_program.stop();
        // The added suffix makes a name that does not exist, and the request to open a start file
        // must then be dropped.
        m_program.start(asTheUserStartsIt().withFile(file.fileName() + QStringLiteral(" missing")));
        QVERIFY(!appState().OpenStartFile);
        // Any message shown along the way must carry a key.
        QVERIFY(!m_program.services().messageKeys().contains(QString()));
    }

    void exitAsksBeforeClosing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Yes") << int(ResultYes) << true;
        QTest::newRow("Cancel") << int(ResultCancel) << false;
    }

    void exitAsksBeforeClosing()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        m_program.start(StartOptions().inItsOwnLanguage());
        // The question is asked and answered inside trigger(), so the answer must be queued first
        // and the results can be checked right after it.
        m_program.services().setNextAnswer(answer);
        m_program.trigger("dxBarButton7");
        // The exact list also proves that the question comes once and that no other message joins
        // it.
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_55") });
        const auto& question = m_program.services().messages().first();
        QCOMPARE(question.text, QStringLiteral("Выйти из программы?"));
        QCOMPARE(question.kind, DialogKind::Confirmation);
        QCOMPARE(question.buttons, DialogButtons(DialogButton::Yes | DialogButton::Cancel));
        QCOMPARE(m_program.window().isHidden(), closes);
    }

    void navigationExitAsksToo()
    {
        m_program.start(StartOptions().inItsOwnLanguage());
        m_program.services().setNextAnswer(ResultYes);
        // The navigation item must lead to the same question as the menu command, not close the
        // window directly.
        m_program.click("dxNavBar1Item3");
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_55") });
        QVERIFY(m_program.window().isHidden());
    }

    void noCloseWhileAReportIsProduced()
    {
        m_program.start(StartOptions().inItsOwnLanguage());
        appState().ReportInProgress = true;
        // close() returns false when the window refuses the request. No answer is queued because
        // the refusal has to come without a question.
        QVERIFY(!m_program.window().close());
        QVERIFY(m_program.services().messages().isEmpty());
        QVERIFY(!m_program.window().isHidden());
    }

    void helpCalculatorAndWebSiteGoThroughTheServices()
    {
        m_program.start(StartOptions().inItsOwnLanguage());
        m_program.click("SpeedButton5");
        m_program.trigger("dxBarButton11");
        // The button and the menu command must ask for the same topic, so the expected list is one
        // entry repeated twice.
        QCOMPARE(m_program.services().helpTopics(),
            QStringList(2, appState().ProgramFolder + QStringLiteral("\\AMPEL32R.HLP#C01")));
        m_program.click("dxNavBar1Item6");
        QCOMPARE(m_program.services().calculatorStarts(), 1);
        m_program.trigger("btnHomePage");
        QCOMPARE(m_program.services().openedUrls().size(), 1);
        // Only the scheme is compared, so the address can change without touching this test.
        QCOMPARE(m_program.services().openedUrls().first().scheme(), QStringLiteral("https"));
    }
};

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
