#include "core/app/AppState.h"
#include "core/analysis/GlobalState.h"
#include "gui/mainwindow/TFANFORM.h"
#include "support/ScriptedServices.h"
#include "support/TemporarySettings.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <QTest>
#include <memory>

class tst_AnalysisCommands : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<ScriptedServices> m_services;
    std::unique_ptr<TFANFORM> m_window;

    template<class T = QWidget> T* get(const char* name)
    {
        T* widget = m_window->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no component %s", name);
        return widget;
    }

    void click(const char* name) { QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton); }

    // Fills the fields a fan and a pump analysis require.
    void fillRequiredFields()
    {
        for (const char* name : { "A120", "A121", "A122", "A123", "A105", "A125", "A109", "A104" })
            get<QLineEdit>(name)->setText(QStringLiteral("1"));
    }

    QString visibleViews()
    {
        QStringList shown;
        for (const char* name :
            { "PROJECTPANEL", "MAINMENU", "GUIDEPANEL", "CalcPanel", "GraphPanel" })
            if (!get(name)->isHidden())
                shown << QLatin1String(name);
        return shown.join(QLatin1Char(' '));
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELMORA/KRV"),
            QStringLiteral("SETUP"))
            .setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));
        m_services = std::make_unique<ScriptedServices>();
        resetGlobalState();
        m_window = std::make_unique<TFANFORM>(*m_services);
        m_window->show();
        m_window->analysis().chooseLanguage(EnglishLanguage);
    }

    void cleanup()
    {
        m_window->analysis().state().Modified = false;
        m_window->analysis().state().FanActive = m_window->analysis().state().PumpActive = false;
        m_window.reset();
        m_services.reset();
        m_settings.reset();
    }

    void startingFromTheMainMenuKeepsTheProjectName_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("appType");
        QTest::newRow("fan") << QByteArray("SpeedButton7")
                             << QStringLiteral("Ampelon® Fan Application > Project: Plant 7")
                             << QStringLiteral("FAN");
        QTest::newRow("pump") << QByteArray("dxNavBar1Item2")
                              << QStringLiteral("Ampelon® Pump Application > Project: Plant 7")
                              << QStringLiteral("PUMP");
    }

    void startingFromTheMainMenuKeepsTheProjectName()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, caption);
        QFETCH(QString, appType);
        QTest::keyClicks(get<QLineEdit>("QNUM"), QStringLiteral("Plant 7"));
        click(command.constData());
        QCOMPARE(visibleViews(), QStringLiteral("CalcPanel"));
        QCOMPARE(get<QTabWidget>("CalcPanel")->currentIndex(), 0);
        QCOMPARE(get<QLineEdit>("QNUM1")->text(), QStringLiteral("Plant 7"));
        QCOMPARE(m_window->windowTitle(), caption);
        QCOMPARE(m_window->analysis().state().AppType, appType);
        QCOMPARE(m_window->analysis().state().ProjectName, QStringLiteral("Plant 7"));
        QVERIFY(!m_window->analysis().state().Modified);
        QVERIFY(get<QAbstractButton>("HORIZ")->isChecked());
    }

    void startingFromTheWizardClearsTheProjectName()
    {
        QTest::keyClicks(get<QLineEdit>("QNUM"), QStringLiteral("Plant 7"));
        click("SpeedButton7");
        m_window->findChild<QAction*>(QStringLiteral("PumpAnalysis"))->trigger();
        QVERIFY(get<QLineEdit>("QNUM1")->text().isEmpty());
        QVERIFY(get<QLineEdit>("QNUM")->text().isEmpty());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Ampelon®"));
        QVERIFY(m_window->analysis().state().PumpActive);
    }

    void pumpAnalysisTurnsInletGuideVanesIntoTheThrottlingValve()
    {
        click("SpeedButton7");
        QVERIFY(get<QAbstractButton>("R5")->isChecked());
        QCOMPARE(get<QAbstractButton>("R4")->text(), QStringLiteral("Outlet Dampers"));
        click("SpeedButton8");
        QVERIFY(get<QAbstractButton>("R4")->isChecked());
        QVERIFY(get("R5")->isHidden());
        QCOMPARE(get<QAbstractButton>("R4")->text(), QStringLiteral("Throttling Valve"));
        QCOMPARE(get<QAbstractButton>("HORIZ")->text(),
            QStringLiteral("The pump curve at point 1 is horizontal"));
    }

    // Every curve chart names its machine curve after the analysis's machine.
    void thePumpCurveIsNamedSoOnEveryCurveChart()
    {
        const std::pair<const char*, const char*> curves[] = { { "CurveChart", "PointSeries2" },
            { "Chart1", "PointSeries2A" }, { "Chart2", "PointSeries5A" },
            { "ControlChart2", "PointSeries4" } };
        for (const char* start : { "SpeedButton8", "SpeedButton7" }) {
            m_services->setNextAnswer(ResultNo);
            click(start);
            const QString machine = QLatin1String(start) == QLatin1String("SpeedButton8")
                ? QStringLiteral("Pump")
                : QStringLiteral("Fan");
            for (const auto& [chart, series] : curves) {
                QAbstractSeries* found = nullptr;
                for (QAbstractSeries* one : get<QChartView>(chart)->chart()->series())
                    if (one->objectName() == QLatin1String(series))
                        found = one;
                QVERIFY2(found, series);
                QCOMPARE(found->name(), machine);
            }
        }
    }

    // Every caption follows the analysis in progress: a fan analysis after a
    // pump one, and a switch of the language (closing the program setup),
    // keep no text of the other application.
    void captionsFollowTheActiveAnalysis()
    {
        const auto chart = [this](const char* name) { return get<QChartView>(name)->chart(); };
        const auto pressureAxis = [&](const char* name) {
            return chart(name)->axes(Qt::Vertical).constFirst()->titleText();
        };
        QTest::keyClicks(get<QLineEdit>("QNUM"), QStringLiteral("Plant 7"));
        click("SpeedButton8");
        QCOMPARE(pressureAxis("CurveChart"), QStringLiteral("Pressure (PSI)"));
        m_window->form().setChart(QStringLiteral("CurveChart"), [&] {
            ChartData data = m_window->form().chart(QStringLiteral("CurveChart"));
            data.left.maximum = 250;
            return data;
        }());

        m_window->analysis().chooseLanguage(EnglishLanguage);
        QCOMPARE(pressureAxis("Chart1"), QStringLiteral("Pressure (PSI)"));
        QCOMPARE(chart("CurveChart")->title(), QStringLiteral("Pump and Control Curve Data"));
        QVERIFY2(m_window->windowTitle().endsWith(QStringLiteral("Plant 7")),
            qPrintable(m_window->windowTitle()));

        m_services->setNextAnswer(ResultNo);
        click("SpeedButton7");
        QCOMPARE(pressureAxis("CurveChart"), QStringLiteral("Pressure (in wg)"));
        const auto* range = qobject_cast<QValueAxis*>(chart("CurveChart")->axes(Qt::Vertical).constFirst());
        QCOMPARE(range->max(), 100.0);
    }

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
        click(fanOpen ? "SpeedButton7" : "SpeedButton8");
        fillRequiredFields();
        m_window->analysis().state().Modified = true;
        m_services->setNextAnswer(ResultCancel);
        click(command.constData());
        QCOMPARE(m_services->messageKeys(), QStringList { key });
        QVERIFY2(m_window->analysis().state().Modified, "Cancel leaves the open analysis as it was");
        QCOMPARE(m_window->analysis().state().FanActive, fanOpen);

        m_services->setNextAnswer(ResultNo);
        click(command.constData());
        QVERIFY(!m_window->analysis().state().Modified);
        QCOMPARE(m_window->analysis().state().FanActive, command == "SpeedButton7");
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
        QTemporaryDir folder;
        QTest::keyClicks(get<QLineEdit>("QNUM"), QStringLiteral("Plant 7"));
        click("SpeedButton7");
        fillRequiredFields();
        m_window->analysis().state().Modified = true;
        m_services->setNextAnswer(answer);
        if (saveDialogAnswered)
            m_services->setNextFileName(folder.filePath(QStringLiteral("Plant 7")));
        click("CloseStep1");
        QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("Plant 7.DMC"))), saveDialogAnswered);
        QCOMPARE(m_services->messageKeys(), QStringList { QStringLiteral("IDS_21") });
        QCOMPARE(!m_window->analysis().state().FanActive, closed);
        QCOMPARE(visibleViews(),
            closed ? QStringLiteral("PROJECTPANEL MAINMENU") : QStringLiteral("CalcPanel"));
        if (closed) {
            QVERIFY(get<QLineEdit>("QNUM")->text().isEmpty());
            QVERIFY(m_window->analysis().state().ProjectName.isEmpty());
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
        click("SpeedButton7");
        fillRequiredFields();
        m_window->analysis().state().Modified = false;
        if (text.isEmpty())
            get<QAbstractButton>(qPrintable(component))->click();
        else
            QTest::keyClicks(get<QLineEdit>(qPrintable(component)), text);
        QVERIFY(m_window->analysis().state().Modified);

        m_services->setNextAnswer(ResultNo);
        click("CloseStep1");
        QCOMPARE(m_services->messageKeys(), QStringList { QStringLiteral("IDS_21") });
    }

    void startingAnAnalysisIsNoModification()
    {
        QTest::keyClicks(get<QLineEdit>("QNUM"), QStringLiteral("Plant 7"));
        // Starting fills the project name, empties the customer fields and
        // checks the curve shape: none of it is the user's edit.
        click("SpeedButton8");
        QCOMPARE(get<QLineEdit>("QNUM1")->text(), QStringLiteral("Plant 7"));
        QVERIFY(!m_window->analysis().state().Modified);
    }

    void incompleteSystemDataIsClosedWithoutAQuestion()
    {
        click("SpeedButton8");
        m_window->analysis().state().Modified = true; // the pump's required fields are empty
        click("BitBtn4");
        QVERIFY(m_services->messages().isEmpty());
        QVERIFY(!m_window->analysis().state().PumpActive);
        QVERIFY(m_window->analysis().state().Modified);

        m_services->setNextAnswer(ResultYes);
        QVERIFY(m_window->close());
        QCOMPARE(m_services->messageKeys(), QStringList { QStringLiteral("IDS_55") });
    }

    void closingTheProgramAsksToSaveAModifiedAnalysisFirst()
    {
        click("SpeedButton7");
        fillRequiredFields();
        m_window->analysis().state().Modified = true;
        m_services->setNextAnswer(ResultNo);
        m_services->setNextAnswer(ResultCancel);
        QVERIFY(!m_window->close());
        QCOMPARE(m_services->messageKeys(),
            (QStringList { QStringLiteral("IDS_21"), QStringLiteral("IDS_55") }));
    }

    void introductionLeadsToStepOneOrBack()
    {
        appState().ShowIntroScreen = true;
        click("SpeedButton7");
        QCOMPARE(visibleViews(), QStringLiteral("GUIDEPANEL"));
        get<QAbstractButton>("IntroScreen")->setChecked(false);
        click("BitBtn22");
        QCOMPARE(visibleViews(), QStringLiteral("CalcPanel"));
        QVERIFY(!appState().ShowIntroScreen);
        QSettings stored(QSettings::IniFormat, QSettings::UserScope,
            QStringLiteral("VELMORA/AMPEL"), QStringLiteral("SETUP"));
        QCOMPARE(stored.value(QStringLiteral("PROGRAM/L8")).toString(), QStringLiteral("0"));

        appState().ShowIntroScreen = true;
        click("SpeedButton8");
        click("BitBtn23");
        QCOMPARE(visibleViews(), QStringLiteral("PROJECTPANEL MAINMENU"));
        QVERIFY(!m_window->analysis().state().PumpActive);
    }

    void nothingStartsOrClosesWhileAReportIsProduced()
    {
        click("SpeedButton7");
        appState().ReportInProgress = true;
        click("SpeedButton8");
        QVERIFY(m_window->analysis().state().FanActive);
        click("CloseStep1");
        QVERIFY(m_window->analysis().state().FanActive);
        appState().ReportInProgress = false;
    }

    void stepHelpOpensItsTopic()
    {
        click("SpeedButton7");
        click("BitBtn2");
        click("HelpButton");
        QCOMPARE(m_services->helpTopics().size(), 2);
        QVERIFY(m_services->helpTopics().at(0).endsWith(QStringLiteral("AMPEL32R.HLP#S1")));
        QVERIFY(m_services->helpTopics().at(1).endsWith(QStringLiteral("AMPEL32R.HLP#S7")));
    }
};

QTEST_MAIN(tst_AnalysisCommands)
#include "tst_AnalysisCommands.moc"
