#include "core/app/AppState.h"
#include "core/analysis/GlobalState.h"
#include "gui/mainwindow/TFANFORM.h"
#include "core/params/ParameterTable.h"
#include "support/ScriptedServices.h"
#include "support/TemporarySettings.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

class tst_MainWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<ScriptedServices> m_services;

    QSettings mainWindowKey() const
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELMORA/KRV"),
            QStringLiteral("SETUP"));
    }

    std::unique_ptr<TFANFORM> shownWindow()
    {
        auto window = std::make_unique<TFANFORM>(*m_services);
        window->show();
        return window;
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        m_services = std::make_unique<ScriptedServices>();
        resetGlobalState();
    }

    void cleanup()
    {
        m_services.reset();
        m_settings.reset();
    }

    void creationRegistersTheParametersAndSpeaksRussian()
    {
        TFANFORM window(*m_services);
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
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("QNUM"))->placeholderText(),
            QStringLiteral("Введите название проекта"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("dxNavBar1Group2"))->text(),
            QStringLiteral("Отчёты анализа"));
        QCOMPARE(window.findChild<QToolButton*>(QStringLiteral("dxNavBar1Item3"))->text(),
            QStringLiteral("Выход из программы"));
    }

    void mainMenuHasItsNamedControls()
    {
        TFANFORM window(*m_services);
        for (const char* name : { "PROJECTPANEL", "MAINMENU", "QNUM", "SpeedButton2",
                 "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7", "SpeedButton8",
                 "SpeedButton10", "dxNavBar1", "dxNavBar1Group1", "dxNavBar1Group3",
                 "dxNavBar1Item1", "dxNavBar1Item2", "dxNavBar1Item4", "dxNavBar1Item5",
                 "dxNavBar1Item9", "dxNavBar1Item6", "dxNavBar1Item7", "dxNavBar1Item3" })
            QVERIFY2(window.findChild<QWidget*>(QLatin1String(name)), name);
        for (const char* name : { "FanAnalysis", "PumpAnalysis", "NewAnalysis", "btnOpen",
                 "btnSave", "SaveAs", "HIS1", "HIS4", "dxBarButton1", "dxBarButton7",
                 "dxBarButton8", "dxBarButton11", "BtnCalc", "btnHomePage", "btnAboutUs" })
            QVERIFY2(window.findChild<QAction*>(QLatin1String(name)), name);
        QVERIFY(window.findChild<QMenu*>(QStringLiteral("REOPEN1")));
        QVERIFY(!window.findChild<QAction*>(QStringLiteral("HIS1"))->isVisible());
    }

    void firstStartIsReadAndWrittenOnce()
    {
        auto first = shownWindow();
        auto* timer = first->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        QCOMPARE(mainWindowKey().value(QStringLiteral("PRG/MC")).toString(), QStringLiteral("0"));
        QCOMPARE(mainWindowKey().value(QStringLiteral("PROGRAM/PROGRAMVERSION")).toString(),
            QStringLiteral("V1.21 BETA 07"));
        QVERIFY(!appState().FirstStart);
        first->hide();

        auto second = shownWindow();
        QVERIFY(!second->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    }

    void firstStartPromptAnsweredNoPointsToTheFileMenu()
    {
        m_services->setNextAnswer(ResultNo);
        auto window = shownWindow();
        QTRY_COMPARE(m_services->messageKeys(),
            (QStringList { QStringLiteral("IDS_58"), QStringLiteral("IDS_59") }));
        const auto& prompt = m_services->messages().first();
        QCOMPARE(prompt.kind, DialogKind::Confirmation);
        QCOMPARE(prompt.buttons, DialogButtons(DialogButton::Yes | DialogButton::No));
        QVERIFY(prompt.text.startsWith(QStringLiteral("Программа запущена впервые")));
        QVERIFY(m_services->messages().last().plainBox);
    }

    void firstStartPromptAnsweredYesShowsNoHint()
    {
        m_services->setNextAnswer(ResultYes);
        auto window = shownWindow();
        QTRY_COMPARE(m_services->messageKeys(), QStringList { QStringLiteral("IDS_58") });
        QTest::qWait(50);
        QCOMPARE(m_services->messageKeys(), QStringList { QStringLiteral("IDS_58") });
    }

    void garbageInTheStoreFallsBackToDefaults()
    {
        QSettings key = mainWindowKey();
        key.setValue(QStringLiteral("PRG/MC"), QStringLiteral("garbage"));
        key.setValue(QStringLiteral("FHIS/H2"), QStringLiteral("/analyses/Plant, north wing.DMC"));
        key.sync();
        auto window = shownWindow();
        // Only text beginning with "1" is true: garbage is no first start.
        QVERIFY(!window->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QCOMPARE(appState().RecentFiles[0], QString());
        QCOMPARE(appState().RecentFiles[1], QStringLiteral("/analyses/Plant, north wing.DMC"));
    }

    void startFileIsCheckedAgainAtFirstShow()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        appState().StartFileName = file.fileName();
        auto window = shownWindow();
        QVERIFY(appState().OpenStartFile);

        resetGlobalState();
        appState().StartFileName = file.fileName() + QStringLiteral(" missing");
        auto another = shownWindow();
        QVERIFY(!appState().OpenStartFile);
        QVERIFY(!m_services->messageKeys().contains(QString()));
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
        mainWindowKey().setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));
        auto window = shownWindow();
        m_services->setNextAnswer(answer);
        window->findChild<QAction*>(QStringLiteral("dxBarButton7"))->trigger();
        QCOMPARE(m_services->messageKeys(), QStringList { QStringLiteral("IDS_55") });
        const auto& question = m_services->messages().first();
        QCOMPARE(question.text, QStringLiteral("Выйти из программы?"));
        QCOMPARE(question.kind, DialogKind::Confirmation);
        QCOMPARE(question.buttons, DialogButtons(DialogButton::Yes | DialogButton::Cancel));
        QCOMPARE(window->isHidden(), closes);
    }

    void navigationExitAsksToo()
    {
        mainWindowKey().setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));
        auto window = shownWindow();
        m_services->setNextAnswer(ResultYes);
        QTest::mouseClick(
            window->findChild<QToolButton*>(QStringLiteral("dxNavBar1Item3")), Qt::LeftButton);
        QCOMPARE(m_services->messageKeys(), QStringList { QStringLiteral("IDS_55") });
        QVERIFY(window->isHidden());
    }

    void noCloseWhileAReportIsProduced()
    {
        mainWindowKey().setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));
        auto window = shownWindow();
        appState().ReportInProgress = true;
        QVERIFY(!window->close());
        QVERIFY(m_services->messages().isEmpty());
        QVERIFY(!window->isHidden());
    }

    void helpCalculatorAndWebSiteGoThroughTheServices()
    {
        mainWindowKey().setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));
        auto window = shownWindow();
        QTest::mouseClick(
            window->findChild<QToolButton*>(QStringLiteral("SpeedButton5")), Qt::LeftButton);
        window->findChild<QAction*>(QStringLiteral("dxBarButton11"))->trigger();
        QCOMPARE(m_services->helpTopics(),
            QStringList(2, appState().ProgramFolder + QStringLiteral("\\AMPEL32R.HLP#C01")));
        QTest::mouseClick(
            window->findChild<QToolButton*>(QStringLiteral("dxNavBar1Item6")), Qt::LeftButton);
        QCOMPARE(m_services->calculatorStarts(), 1);
        window->findChild<QAction*>(QStringLiteral("btnHomePage"))->trigger();
        QCOMPARE(m_services->openedUrls().size(), 1);
        QCOMPARE(m_services->openedUrls().first().scheme(), QStringLiteral("https"));
    }
};

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
