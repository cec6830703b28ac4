#include "core/app/AppState.h"
#include "core/engine/CurveModel.h"
#include "gui/mainwindow/MakerAddresses.h"
#include "support/MainWindowFixture.h"
#include "support/WindowLayout.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

// The program's own input help on the real main window: the note and undo
// of a curve data reset, the plausibility note beside step 2, and the
// maker's addresses when no browser or mail program takes them. Fields are
// entered and left as a user does; dialogs are answered by the scripted
// services.
class tst_InputHelp : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

    // Step 2 of a fan analysis in in wg, cfm and HP: head 4, set point 1,
    // shaft 10 HP, motor and drive 15 HP. The curve data follows from it:
    // design flow 6362 x 0.85 x 10 / 4 = 13519.25 cfm, point 1 at 4.80 in wg.
    void enterSystemData() const
    {
        m_program.startAnalysis(Application::Fan);
        m_program.chooseWizardPage(1);
        for (const auto& [name, value] : { std::pair { "A120", "4" }, { "A121", "1" },
                 { "A123", "0" }, { "A122", "10" }, { "A105", "15" }, { "A125", "15" },
                 { "A109", "15000" }, { "A104", "0.1" } })
            m_program.enter(name, QLatin1String(value));
        m_program.services().clearRecords();
    }

    QString resetNotesShown() const
    {
        return m_program.whichShown(
            { "CurveResetNote", "CurveResetUndo", "CurveResetNote2", "CurveResetUndo2" });
    }

private slots:
    void init()
    {
        m_program.start();
        QVERIFY(m_program.window().created());
    }

    void cleanup() { m_program.finish(); }

    // A new design head replaces the curve data with its defaults; when the
    // user had entered some of it, the curve views say so and Undo brings
    // the entries back once, for the new design head.
    void curveResetOffersUndo_data()
    {
        QTest::addColumn<QString>("curveEntry"); // "NAME=text" left in the curve data, or none
        QTest::addColumn<QString>("undoFrom"); // the Undo button clicked
        QTest::addColumn<double>("modelValue"); // the entry in the rebuilt curve model
        QTest::newRow("point 1 pressure, undone on the curve view")
            << QStringLiteral("A155=4.3") << QStringLiteral("CurveResetUndo") << 4.3;
        QTest::newRow("additional efficiency, undone under the step-2 chart")
            << QStringLiteral("A146=70") << QStringLiteral("CurveResetUndo2") << 0.7;
    }

    void curveResetOffersUndo()
    {
        QFETCH(QString, curveEntry);
        QFETCH(QString, undoFrom);
        QFETCH(double, modelValue);
        enterSystemData();
        QCOMPARE(resetNotesShown(), QString());
        const QString name = curveEntry.section(QLatin1Char('='), 0, 0);
        m_program.enter(name, curveEntry.section(QLatin1Char('='), 1));
        const QString entered = m_program.text(name);

        m_program.enter("A120", QStringLiteral("5"));
        QCOMPARE(m_program.text("A155"), QStringLiteral("6.00")); // 1.2 x 5
        QVERIFY(m_program.text(name) != entered);
        QCOMPARE(resetNotesShown(),
            QStringLiteral("CurveResetNote CurveResetUndo CurveResetNote2 CurveResetUndo2"));
        QVERIFY(m_program.text("CurveResetNote").contains(QLatin1String("reset")));
        QCOMPARE(m_program.text("CurveResetNote2"), m_program.text("CurveResetNote"));
        // The note is no message of the analysis.
        QVERIFY2(m_program.services().shown().isEmpty(), qPrintable(m_program.services().shown().value(0).text));

        m_program.click(undoFrom);
        QCOMPARE(m_program.text(name), entered);
        QCOMPARE(m_program.text("A120"), QStringLiteral("5.00"));
        // The design flow follows the new head: 6362 x 0.85 x 10 / 5.
        QCOMPARE(m_program.text("A149"), QStringLiteral("10,815.40"));
        QCOMPARE(resetNotesShown(), QString());
        const CurveModel& model = m_program.engine().curveModel();
        QCOMPARE(name == QLatin1String("A155") ? model.Point1Pressure : model.AdditionalEfficiency,
            modelValue);
        QVERIFY(m_program.analysis().state().Modified);
        // Once: the reset is not undone a second time.
        QVERIFY(!m_program.engine().curveReset().canUndo());
    }

    // Curve data as derived from step 2 is nobody's entry: a new design head
    // or shaft power replaces it without a note; a restore of the defaults is
    // asked for and needs none either.
    void derivedCurveDataIsReplacedWithoutANote()
    {
        enterSystemData();
        m_program.enter("A120", QStringLiteral("5"));
        m_program.enter("A122", QStringLiteral("12"));
        QCOMPARE(resetNotesShown(), QString());

        m_program.enter("A155", QStringLiteral("7"));
        m_program.services().setNextAnswer(ResultYes);
        m_program.click("BitBtn13");
        QCOMPARE(resetNotesShown(), QString());
    }

    // A figure that looks wrong shows, with its value, in a note beside step
    // 2 when its field is left; it never stops the user, and goes when the
    // figure is put right.
    void plausibilityNoteComesAndGoes_data()
    {
        // "NAME=text" entered, or "NAME" clicked, in order
        QTest::addColumn<QStringList>("wrong");
        QTest::addColumn<QString>("shows"); // a pattern the note shows
        QTest::addColumn<QStringList>("right");
        QTest::newRow("drive smaller than the motor")
            << QStringList { QStringLiteral("A125=12") }
            << QStringLiteral("drive power \\(12\\.0 HP\\) is smaller than the motor power "
                              "\\(15\\.0 HP\\)")
            << QStringList { QStringLiteral("A125=15") };
        QTest::newRow("design efficiency below half of the peak")
            << QStringList { QStringLiteral("A144=30") }
            << QStringLiteral("efficiency, 30\\.0 %, is below half of the peak efficiency "
                              "\\(85\\.0 %\\)")
            << QStringList { QStringLiteral("A144=80") };
        // 20000 cfm x 4 in wg / (6362 x 10 HP) = 125.7 %.
        QTest::newRow("design head beyond the shaft power")
            << QStringList { QStringLiteral("BitBtn7"), QStringLiteral("LOCKA149"),
                   QStringLiteral("A149=20000") }
            << QStringLiteral("efficiency of 125\\.7 %")
            << QStringList { QStringLiteral("A149=10000") };
        // Point 2 at 0.1 in wg, the curve drawn on to three times the design flow.
        QTest::newRow("negative pressure on the curve")
            << QStringList { QStringLiteral("A157=0.1"), QStringLiteral("A159=40557.75") }
            << QStringLiteral("negative pressure, -\\d+\\.\\d\\d in\\.? ?wg, at a flow of "
                              "[\\d,]+\\.\\d\\d cfm")
            << QStringList { QStringLiteral("A159=27038.50") };
    }

    void plausibilityNoteComesAndGoes()
    {
        QFETCH(QStringList, wrong);
        QFETCH(QString, shows);
        QFETCH(QStringList, right);
        enterSystemData();
        QVERIFY2(!m_program.shown("PlausibilityNote"), qPrintable(m_program.text("PlausibilityNote")));
        const auto enterAll = [this](const QStringList& entries) {
            for (const QString& entry : entries) {
                if (entry.contains(QLatin1Char('=')))
                    m_program.enter(entry.section(QLatin1Char('='), 0, 0),
                        entry.section(QLatin1Char('='), 1));
                else
                    m_program.click(entry);
            }
        };
        enterAll(wrong);
        QVERIFY(m_program.shown("PlausibilityNote"));
        const QString note = m_program.text("PlausibilityNote");
        QVERIFY2(note.contains(QRegularExpression(shows)), qPrintable(note));
        QVERIFY(note.startsWith(QLatin1String("Please check these figures:")));
        // Nothing waits on the user for it, and it is no message of the analysis.
        QVERIFY2(m_program.services().messages().isEmpty(), qPrintable(m_program.services().messages().value(0).text));

        enterAll(right);
        QVERIFY2(!m_program.shown("PlausibilityNote"), qPrintable(m_program.text("PlausibilityNote")));
    }

    // Without a browser or mail program the links show the address in a
    // notice, where it can be copied; with one, they show nothing.
    void addressesWithoutABrowser_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("browser");
        QTest::addColumn<QString>("notice"); // empty: none
        QTest::newRow("web site") << QStringLiteral("WebLink") << false
                                  << QStringLiteral("https://www.velmora.com/ampelon");
        QTest::newRow("contact") << QStringLiteral("ContactLink") << false
                                 << QStringLiteral("ampelon@velmora.com");
        QTest::newRow("web site, browser installed")
            << QStringLiteral("WebLink") << true << QString();
    }

    void addressesWithoutABrowser()
    {
        QFETCH(QString, link);
        QFETCH(bool, browser);
        QFETCH(QString, notice);
        m_program.services().setBrowser(browser);
        m_program.click(link);
        QCOMPARE(m_program.services().openedUrls().size(), 1);
        const QList<ScriptedServices::ShownMessage>& shown = m_program.services().messages();
        if (notice.isEmpty()) {
            QVERIFY(shown.isEmpty());
            return;
        }
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.front().plainBox);
        QVERIFY(shown.front().text.endsWith(QLatin1Char('\n') + notice));
        QVERIFY(!shown.front().text.contains(QLatin1String("mailto:")));
    }

    // In Russian the notes fit their views, word-wrapped, with nothing cut
    // off (with AMPELON_SCREENSHOT_DIR set, both views are saved there).
    void notesFitTheirViewsInRussian()
    {
        m_program.stop();
        m_program.start(StartOptions().inItsOwnLanguage());
        TFANFORM& window = m_program.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        enterSystemData();
        m_program.enter("A155", QStringLiteral("4.3"));
        m_program.enter("A120", QStringLiteral("5"));
        m_program.enter("A144", QStringLiteral("30"));
        m_program.enter("A125", QStringLiteral("12"));
        QCOMPARE(m_program.whichShown({ "PlausibilityNote", "CurveResetNote2" }),
            QStringLiteral("PlausibilityNote CurveResetNote2"));
        QVERIFY(m_program.text("PlausibilityNote").startsWith(QStringLiteral("Проверьте")));
        QApplication::processEvents();
        saveScreenshot(&window, QStringLiteral("2-system-data-notes"));
        QStringList clipped = clippedTexts(&window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));

        m_program.enter("A125", QStringLiteral("15"));
        m_program.click("BitBtn7");
        QVERIFY(m_program.shown("FanAdvanced"));
        QVERIFY(m_program.shown("CurveResetNote"));
        QApplication::processEvents();
        saveScreenshot(&window, QStringLiteral("2-advanced-curve-reset"));
        clipped = clippedTexts(&window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(tst_InputHelp)
#include "tst_InputHelp.moc"
