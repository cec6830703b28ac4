// Every view and wizard page of the main window, in Russian, at the window's
// fixed size: no caption or button text may be cut off, no control may lie
// over another. ctest runs it also at 125 %, 150 % and 200 % (QT_SCALE_FACTOR).
// With the environment variable AMPELON_SCREENSHOT_DIR set, each view is also
// saved there as a PNG.
#include "support/MainWindowFixture.h"
#include "support/WindowLayout.h"

#include <QTabWidget>
#include <QTest>

class tst_PageLayout : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

private slots:
    // Every view is shot in a freshly started program.
    void init() { m_program.start(StartOptions().inItsOwnLanguage()); }
    void cleanup() { m_program.finish(); }

    void viewsFitTheirTexts_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("panel"); // the view of page 1 shown on top
        QTest::newRow("main menu") << QStringLiteral("MAINMENU") << -1 << QString();
        QTest::newRow("introduction") << QStringLiteral("GUIDEPANEL") << -1 << QString();
        QTest::newRow("1 customer") << QStringLiteral("CalcPanel") << 0 << QString();
        QTest::newRow("2 system data")
            << QStringLiteral("CalcPanel") << 1 << QStringLiteral("Step2");
        QTest::newRow("2 duty cycle")
            << QStringLiteral("CalcPanel") << 1 << QStringLiteral("DutyCyclePanel");
        QTest::newRow("2 advanced")
            << QStringLiteral("CalcPanel") << 1 << QStringLiteral("FanAdvanced");
        QTest::newRow("2 advanced graph")
            << QStringLiteral("CalcPanel") << 1 << QStringLiteral("ADVANCEDGRAPH");
        QTest::newRow("3 comparison and costs") << QStringLiteral("CalcPanel") << 2 << QString();
        QTest::newRow("5 energy calculations") << QStringLiteral("CalcPanel") << 3 << QString();
        QTest::newRow("6 energy savings") << QStringLiteral("CalcPanel") << 4 << QString();
        QTest::newRow("7 report") << QStringLiteral("CalcPanel") << 5 << QString();
        QTest::newRow("graphs") << QStringLiteral("GraphPanel") << -1 << QString();
    }

    void viewsFitTheirTexts()
    {
        QFETCH(QString, view);
        QFETCH(int, page);
        QFETCH(QString, panel);

        TFANFORM& window = m_program.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (view == QLatin1String("MAINMENU"))
            m_program.analysis().showViews({ "PROJECTPANEL", "MAINMENU" });
        else
            m_program.analysis().showViews({ qPrintable(view) });
        if (page >= 0)
            m_program.chooseWizardPage(page);
        if (!panel.isEmpty()) {
            for (const char* name : { "Step2", "DutyCyclePanel", "ADVANCEDGRAPH", "FanAdvanced" })
                m_program.get(name)->setVisible(panel == QLatin1String(name));
        }
        QApplication::processEvents();

        saveScreenshot(&window,
            QString::fromLatin1(QTest::currentDataTag())
                .replace(QLatin1Char(' '), QLatin1Char('-')));
        const QStringList clipped = clippedTexts(&window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
        const QStringList overlapping = overlappingControls(&window);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(tst_PageLayout)
#include "tst_PageLayout.moc"
