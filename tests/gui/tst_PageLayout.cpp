// Every view and wizard page of the main window, in Russian, at the window's
// fixed size: no caption or button text may be cut off. With the environment
// variable AMPELON_SCREENSHOT_DIR set, each view is also saved there as a PNG.
#include "core/analysis/GlobalState.h"
#include "gui/mainwindow/TFANFORM.h"
#include "support/ScriptedServices.h"
#include "support/TemporarySettings.h"
#include "support/WindowLayout.h"

#include <QTabWidget>
#include <QTest>

class tst_PageLayout : public QObject
{
    Q_OBJECT

private:
    TemporarySettings m_settings;
    ScriptedServices m_services;

private slots:
    void initTestCase() { resetGlobalState(); }
    // Every view is shot in a freshly started program.
    void init()
    {
        resetGlobalState();
        m_services.clearRecords();
    }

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

        TFANFORM window(m_services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (view == QLatin1String("MAINMENU"))
            window.analysis().showViews({ "PROJECTPANEL", "MAINMENU" });
        else
            window.analysis().showViews({ qPrintable(view) });
        if (page >= 0)
            window.findChild<QTabWidget*>(QStringLiteral("CalcPanel"))->setCurrentIndex(page);
        if (!panel.isEmpty()) {
            for (const char* name : { "Step2", "DutyCyclePanel", "ADVANCEDGRAPH", "FanAdvanced" })
                if (auto* stacked = window.findChild<QWidget*>(QLatin1String(name)))
                    stacked->setVisible(panel == QLatin1String(name));
        }
        QApplication::processEvents();

        saveScreenshot(&window,
            QString::fromLatin1(QTest::currentDataTag())
                .replace(QLatin1Char(' '), QLatin1Char('-')));
        const QStringList clipped = clippedTexts(&window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(tst_PageLayout)
#include "tst_PageLayout.moc"
