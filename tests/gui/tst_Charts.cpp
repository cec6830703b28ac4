#include "core/app/AppState.h"
#include "core/engine/CurveModel.h"
#include "core/engine/EngineCharts.h"
#include "core/engine/SystemProfile.h"
#include "support/MainWindowFixture.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

// The charts of a fan analysis: the fan and control curves with the surge
// line, the duty cycle bars, the power, energy and payback charts, and the
// buttons that show the graphs and the enlarged curve chart.
//
// The curve model is set by hand: design flow 1000 cfm, design head 4 in wg,
// set point 0.8 in wg and the fan curve H(q) = -0.25 q^2 + 1.25 (design point
// (1, 1)), so the fan pressure at q is 4 (1.25 - 0.25 q^2) in wg.
class tst_Charts : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

    // The model described above with the fan curve from start to end (in %).
    void setModel(double startPercent, double endPercent)
    {
        CurveModel& model = m_program.engine().curveModel();
        model.DesignFlow = 1000;
        model.DesignHead = 4;
        model.CurveCoefficients = { -0.25, 0, 1.25, 0 };
        model.StartFlow = startPercent * 10;
        model.EndFlow = endPercent * 10;
        model.StartRatio = startPercent / 100;
        model.EndRatio = endPercent / 100;
        m_program.button("HORIZ")->setChecked(false);
        m_program.setText("A120", QStringLiteral("4"));
        m_program.setText("A121", QStringLiteral("0.8"));
        m_program.setText("A123", QStringLiteral("0"));
    }

    static double fanPressure(double q) { return 4 * (1.25 - 0.25 * q * q); }

private slots:
    void init()
    {
        m_program.start();
        m_program.startAnalysis(Application::Fan);
        m_program.engine().connectControls();
        m_program.analysis().state().SystemDataInvalid = false;
        m_program.services().clearRecords();
    }

    void cleanup() { m_program.finish(); }

    // The surge line runs from the origin to the start of the fan curve in
    // 200 - m equal steps, m the start point in percent.
    void surgeLineEndsAtTheStartOfTheFanCurve_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("points");
        QTest::newRow("start at 40 %") << 40.0 << 161;
        QTest::newRow("start at 0") << 0.0 << 201;
        QTest::newRow("start beyond twice the design flow") << 250.0 << 1;
    }

    void surgeLineEndsAtTheStartOfTheFanCurve()
    {
        QFETCH(double, start);
        QFETCH(int, points);
        setModel(start, 300);
        m_program.engine().charts().DrawCurves();
        QVERIFY(!m_program.analysis().state().SystemDataInvalid);

        for (const auto& [chartName, name] : { std::pair { "CurveChart", "SurgeSeries3" },
                 std::pair { "ControlChart2", "SurgeSeries4" } }) {
            const QList<QPointF> surge = m_program.line(chartName, name)->points();
            QCOMPARE(surge.size(), points);
            QCOMPARE(surge.first(), QPointF(0, 0));
            if (start == 0) {
                // No start point: every point at pressure 0, flow 0.
                for (const QPointF& point : surge)
                    QCOMPARE(point.y(), 0.0);
            } else if (points > 1) {
                // Equal steps of start / (200 - start) percent up to the start point.
                const double step = start / (points - 1);
                QVERIFY(qAbs(surge[1].x() - step) < 1e-9);
                QVERIFY(qAbs(surge[points / 2].x() - step * (points / 2)) < 1e-9);
                QVERIFY(qAbs(surge.last().x() - start) < 1e-9);
                QVERIFY(qAbs(surge.last().y() - fanPressure(start / 100)) < 1e-9);
            }
        }
        // The flow charts take the same points in cfm.
        const QList<QPointF> inFlow = m_program.line("Chart1", "SurgeSeries1")->points();
        QCOMPARE(inFlow.size(), points);
        if (start > 0 && points > 1)
            QVERIFY(qAbs(inFlow.last().x() - start * 10) < 1e-6);
        QCOMPARE(m_program.line("Chart2", "SurgeSeries2")->points(), inFlow);
        QVERIFY(qAbs(m_program.engine().curveModel().SurgeReferencePressure
                    - (start == 0 ? 4.0 : fanPressure(start / 100)))
            < 1e-9);
    }

    // The fan curve exists from the start to the end point; the control curve
    // always spans 0 % to 110 %; the curve data chart's flow axis ends at the
    // end point in the display unit.
    void curvesSpanTheirRanges_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("flowUnit");
        QTest::addColumn<double>("flowFactor");
        QTest::newRow("0 to 200 %, cfm") << 0.0 << 200.0 << 0 << 1.0;
        QTest::newRow("40 to 150 %, cfm") << 40.0 << 150.0 << 0 << 1.0;
        QTest::newRow("40 to 150 %, m3/min") << 40.0 << 150.0 << 1 << 0.0283;
    }

    void curvesSpanTheirRanges()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, flowUnit);
        QFETCH(double, flowFactor);
        appState().FanFlowUnit = flowUnit;
        setModel(start, end);
        m_program.engine().charts().DrawCurves();
        QVERIFY(!m_program.analysis().state().SystemDataInvalid);

        for (const char* name : { "PointSeries2", "PointSeries4" }) {
            const char* chartName
                = name == QByteArray("PointSeries2") ? "CurveChart" : "ControlChart2";
            const QList<QPointF> fan = m_program.line(chartName, name)->points();
            QCOMPARE(fan.size(), int(end - start) + 1);
            QCOMPARE(fan.first().x(), start);
            QCOMPARE(fan.last().x(), end);
            QVERIFY(qAbs(fan.last().y() - fanPressure(end / 100)) < 1e-9);
        }
        const QList<QPointF> fanInFlow = m_program.line("Chart1", "PointSeries2A")->points();
        QVERIFY(qAbs(fanInFlow.last().x() - end * 10 * flowFactor) < 1e-9);
        QCOMPARE(m_program.line("Chart2", "PointSeries5A")->points(), fanInFlow);
        QVERIFY(
            qAbs(m_program.axis("Chart1", Qt::Horizontal)->max() - end * 10 * flowFactor) < 1e-9);
        // The percent chart's axis follows its points: the fan curve to its end.
        QVERIFY(m_program.axis("CurveChart", Qt::Horizontal)->max() >= end);
        QVERIFY(m_program.axis("CurveChart", Qt::Vertical)->max() >= fanPressure(start / 100));

        // 0.8 + (4 - 0.8) q^2 in wg, q = 0 .. 1.1.
        for (const auto& [chartName, name] : { std::pair { "CurveChart", "PointSeries1" },
                 std::pair { "ControlChart2", "PointSeries3" } }) {
            const QList<QPointF> control = m_program.line(chartName, name)->points();
            QCOMPARE(control.size(), 111);
            QCOMPARE(control.first(), QPointF(0, 0.8));
            QCOMPARE(control.last().x(), 110.0);
            QVERIFY(qAbs(control.last().y() - (0.8 + 3.2 * 1.21)) < 1e-9);
        }
        const QList<QPointF> controlInFlow = m_program.line("Chart1", "PointSeries1A")->points();
        QCOMPARE(controlInFlow.size(), 111);
        QVERIFY(qAbs(controlInFlow.last().x() - 1100 * flowFactor) < 1e-9);
        QCOMPARE(m_program.line("Chart2", "PointSeries5")->points(), controlInFlow);
    }

    void curveSeriesLookAsGiven()
    {
        setModel(40, 200);
        m_program.engine().charts().DrawCurves();
        for (const char* name : { "PointSeries1", "PointSeries2" }) {
            const QPen pen = m_program.line("CurveChart", name)->pen();
            QCOMPARE(pen.color(),
                name == QByteArray("PointSeries1") ? QColor(Qt::red) : QColor(Qt::blue));
            QCOMPARE(pen.width(), 2);
        }
        QCOMPARE(m_program.line("ControlChart2", "PointSeries3")->pen().color(), QColor(Qt::red));
        QCOMPARE(m_program.line("ControlChart2", "PointSeries4")->pen().color(), QColor(Qt::blue));
        // The flow caption of the curve data chart: "Flow" and the flow unit.
        QCOMPARE(
            m_program.axis("Chart1", Qt::Horizontal)->titleText(), QStringLiteral("Flow (cfm)"));
        QCOMPARE(
            m_program.axis("Chart2", Qt::Horizontal)->titleText(), QStringLiteral("Flow (cfm)"));
    }

    // A set point above the design head is set to the design head, with a message.
    void setPointAboveDesignHeadIsCut()
    {
        setModel(40, 200);
        m_program.setText("A121", QStringLiteral("5"));
        m_program.engine().charts().DrawCurves();
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_15") });
        QCOMPARE(m_program.text("A121"), m_program.text("A120"));
        QCOMPARE(m_program.engine().curveModel().SetPointHead, 4.0);
        // The control curve is flat at the design head.
        QCOMPARE(m_program.line("CurveChart", "PointSeries1")->points().first(), QPointF(0, 4));
        QCOMPARE(m_program.line("CurveChart", "PointSeries1")->points().last(), QPointF(110, 4));
    }

    void startBeyondThePressureTableIsInvalid()
    {
        setModel(900, 1000);
        m_program.engine().charts().DrawCurves();
        QVERIFY(m_program.analysis().state().SystemDataInvalid);
    }

    void clearingEmptiesEveryCurveSeries()
    {
        setModel(40, 200);
        m_program.engine().charts().DrawCurves();
        m_program.engine().charts().setSurgeSeriesActive(true);
        m_program.engine().charts().ClearCurveCharts();
        for (const char* chartName : { "CurveChart", "ControlChart2", "Chart1", "Chart2" })
            for (QAbstractSeries* series : m_program.chart(chartName)->series()) {
                QVERIFY(qobject_cast<QLineSeries*>(series)->points().isEmpty());
                if (series->objectName().startsWith(QLatin1String("Surge")))
                    QVERIFY(!series->isVisible());
            }
    }

    // The surge lines are drawn only while the drive has a point outside the
    // design limits; the power curve has one point per percent and starts at 0.
    void drivePowerChartsAndSurgeLines_data()
    {
        QTest::addColumn<int>("flaggedPoint"); // -1: none
        QTest::newRow("no point outside the limits") << -1;
        QTest::newRow("30 % outside the limits") << 30;
        QTest::newRow("100 % outside the limits") << 100;
    }

    void drivePowerChartsAndSurgeLines()
    {
        QFETCH(int, flaggedPoint);
        SystemProfile drive;
        for (int p = 1; p <= 100; ++p)
            drive.InputPower[size_t(p)] = p / 10.0; // 10 HP at 100 %
        for (int k = 0; k < SystemProfile::EnergySteps; ++k)
            drive.AnnualEnergy[size_t(k)] = 100.0 * (k + 1);
        if (flaggedPoint >= 0)
            drive.LimitFlag[size_t(flaggedPoint)] = true;
        m_program.engine().charts().setSurgeSeriesActive(flaggedPoint < 0);

        m_program.engine().charts().DrawDrivePowerCharts(drive);

        for (const auto& [chartName, name] : { std::pair { "CurveChart", "SurgeSeries3" },
                 std::pair { "Chart1", "SurgeSeries1" }, std::pair { "Chart2", "SurgeSeries2" },
                 std::pair { "ControlChart2", "SurgeSeries4" } })
            QCOMPARE(m_program.line(chartName, name)->isVisible(), flaggedPoint >= 0);

        const QList<QPointF> power = m_program.line("PowerChart1", "PowerRequired_Drive")->points();
        QCOMPARE(power.size(), 101);
        QCOMPARE(power.first(), QPointF(0, 0));
        QVERIFY(qAbs(power[50].y() - 0.746 * 5) < 1e-9);
        QVERIFY(qAbs(power.last().y() - 7.46) < 1e-9);
        QVERIFY(m_program.axis("PowerChart1", Qt::Vertical)->max() >= 7.46);

        QBarSet* energy = m_program.bars("PowerChart2", "PowerRequired_Anu_Drive");
        QCOMPARE(energy->count(), 11);
        QCOMPARE(energy->at(0), 0.0);
        QCOMPARE(energy->at(5), 500.0); // 50 % flow
        QCOMPARE(energy->at(10), 1000.0);
        QVERIFY(m_program.axis("PowerChart2", Qt::Vertical)->max() >= 1000);
    }

    // The comparison series show a system under the name SystemName gives it.
    void comparisonPowerCharts()
    {
        SystemProfile damper;
        for (int p = 1; p <= 100; ++p)
            damper.InputPower[size_t(p)] = 15;
        damper.AnnualEnergy[9] = 2500;
        m_program.window().form().setText(
            QStringLiteral("SystemName"), QStringLiteral("Outlet Dampers"));

        m_program.engine().charts().DrawComparisonPowerCharts(damper);

        QLineSeries* power = m_program.line("PowerChart1", "PowerRequired_Compare");
        QCOMPARE(power->name(), QStringLiteral("Outlet Dampers "));
        QCOMPARE(power->points().size(), 101);
        QCOMPARE(power->points().first(), QPointF(0, 0));
        QVERIFY(qAbs(power->points()[40].y() - 0.746 * 15) < 1e-9);
        QBarSet* energy = m_program.bars("PowerChart2", "PowerRequired_Anu_Compare");
        QCOMPARE(energy->label(), QStringLiteral("Outlet Dampers "));
        QCOMPARE(energy->count(), 11);
        QCOMPARE(energy->at(10), 2500.0);
    }

    // Eleven bars in every duty chart, the first at 0 % flow of height 0; the
    // duty cycle panel's bars are solid blue for a total of 100, hatched red otherwise.
    void dutyCharts_data()
    {
        QTest::addColumn<QList<int>>("from100To10"); // A110 .. A119
        QTest::addColumn<bool>("complete");
        QTest::newRow("default, 100 %") << QList<int> { 0, 3, 9, 21, 23, 23, 16, 5, 0, 0 } << true;
        QTest::newRow("99 %") << QList<int> { 0, 2, 9, 21, 23, 23, 16, 5, 0, 0 } << false;
        QTest::newRow("every step, 110 %") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 65 } << false;
    }

    void dutyCharts()
    {
        QFETCH(QList<int>, from100To10);
        QFETCH(bool, complete);
        for (int i = 0; i < 10; ++i)
            m_program.setText(QStringLiteral("A1%1").arg(10 + i), QString::number(from100To10[i]));

        m_program.engine().charts().DrawDutyCharts();

        for (const auto& [chartName, name] : { std::pair { "DutyChart", "DutySeries1" },
                 std::pair { "DutyCycleChart", "DutySeries2" },
                 std::pair { "DutyChart3", "DutySeries3" } }) {
            QBarSet* set = m_program.bars(chartName, name);
            QCOMPARE(set->count(), 11);
            QCOMPARE(set->at(0), 0.0);
            // Bar k shows k x 10 % flow: field A1(20 - k).
            for (int k = 1; k <= 10; ++k)
                QCOMPARE(set->at(k), double(from100To10[10 - k]));
            QCOMPARE(m_program.chart(chartName)->title(), QStringLiteral("Duty Cycle"));
        }

        QBarSet* panel = m_program.bars("DutyCycleChart", "DutySeries2");
        const QBrush brush = panel->brush();
        QCOMPARE(brush.color(), complete ? QColor(Qt::blue) : QColor(Qt::red));
        QCOMPARE(brush.style(), complete ? Qt::SolidPattern : Qt::DiagCrossPattern);
        QCOMPARE(panel->borderColor(), complete ? QColor(Qt::black) : QColor(Qt::red));
    }

    // The left axis is automatic from a start of 0 or more; from a negative
    // start its minimum lies 10 % below the start.
    void paybackAxis_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("perYear");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("extra investment") << -1000.0 << 500.0 << true;
        QTest::newRow("no extra investment") << 0.0 << 300.0 << false;
        QTest::newRow("start in profit") << 2000.0 << 250.0 << false;
        QTest::newRow("start in profit, losing") << 2000.0 << -1000.0 << false;
    }

    void paybackAxis()
    {
        QFETCH(double, first);
        QFETCH(double, perYear);
        QFETCH(bool, fixed);
        std::array<double, 6> series {};
        for (int year = 0; year <= 5; ++year)
            series[size_t(year)] = first + perYear * year;

        m_program.engine().charts().DrawPaybackChart(series);

        const QList<QPointF> savings = m_program.line("PayBackChart1", "PaybackChart")->points();
        QCOMPARE(savings.size(), 6);
        for (int year = 0; year <= 5; ++year)
            QCOMPARE(savings[year], QPointF(year, series[size_t(year)]));
        const QList<QPointF> zero = m_program.line("PayBackChart1", "PayBackNull")->points();
        QCOMPARE(zero.size(), 6);
        for (const QPointF& point : zero)
            QCOMPARE(point.y(), 0.0);

        QValueAxis* money = m_program.axis("PayBackChart1", Qt::Vertical);
        const double highest = std::max(0.0, *std::max_element(series.begin(), series.end()));
        const double lowest = std::min(0.0, *std::min_element(series.begin(), series.end()));
        QVERIFY(money->max() >= highest);
        if (fixed)
            QCOMPARE(money->min(), 1.1 * first);
        else
            QVERIFY(money->min() <= lowest);
    }

    // The graph buttons show the graphs at the page of their step.
    void graphButtons_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("wizardPage");
        QTest::addColumn<int>("graphPage");
        QTest::newRow("power graphs, step 5") << QByteArray("BitBtn29") << 3 << 0;
        QTest::newRow("payback graph, step 6") << QByteArray("GraphStep6") << 4 << 2;
        QTest::newRow("graphs, step 7") << QByteArray("GraphButton") << 5 << 0;
        QTest::newRow("energy graphs, step 5") << QByteArray("GraphStep5") << 3 << 1;
        QTest::newRow("energy graphs on step 6") << QByteArray("GraphStep5") << 4 << 2;
    }

    void graphButtons()
    {
        QFETCH(QByteArray, button);
        QFETCH(int, wizardPage);
        QFETCH(int, graphPage);
        m_program.window().navigation().selectPageQuietly(wizardPage);
        m_program.get<QTabWidget>("GraphControl")->setCurrentIndex(3);

        m_program.button(button.constData())->click();

        QVERIFY(m_program.shown("GraphPanel"));
        QVERIFY(!m_program.shown("CalcPanel"));
        QCOMPARE(m_program.get<QTabWidget>("GraphControl")->currentIndex(), graphPage);
        // Go back returns to the same step.
        m_program.button("BitBtn8")->click();
        QVERIFY(m_program.shown("CalcPanel"));
        QVERIFY(!m_program.shown("GraphPanel"));
        QCOMPARE(m_program.wizardPage(), wizardPage);
    }

    // A chart on a page the shown window hides is drawn when its page shows.
    void hiddenChartsAreDrawnWhenTheyShow()
    {
        m_program.window().navigation().selectPageQuietly(1);
        setModel(40, 150);
        m_program.setText("A121", QStringLiteral("1.7"));
        QVERIFY(m_program.get("Step2")->isVisible());
        QVERIFY(!m_program.get("GraphPanel")->isVisible());
        auto points = [this](const char* chartName, const char* name) {
            for (QAbstractSeries* series : m_program.get<QChartView>(chartName)->chart()->series())
                if (series->objectName() == QLatin1String(name))
                    return static_cast<QLineSeries*>(series)->points();
            return QList<QPointF> {};
        };
        const QList<QPointF> before = points("ControlChart2", "PointSeries3");

        m_program.engine().charts().DrawCurves();
        const QList<QPointF> control = m_program.analysis()
                                           .form()
                                           .chart(QStringLiteral("ControlChart2"))
                                           .find(QStringLiteral("PointSeries3"))
                                           ->points;
        QVERIFY(control != before);
        QCOMPARE(points("CurveChart", "PointSeries1"), control);
        QCOMPARE(points("ControlChart2", "PointSeries3"), before);

        m_program.get("CalcPanel")->hide();
        m_program.get("GraphPanel")->show();
        m_program.get<QTabWidget>("GraphControl")->setCurrentIndex(4);
        QVERIFY(m_program.get("ControlChart2")->isVisible());
        QCOMPARE(points("ControlChart2", "PointSeries3"), control);
    }

    // The enlarged curve chart lies over the curve data and goes back to it.
    void zoomGraph_data()
    {
        QTest::addColumn<bool>("byChartClick");
        QTest::newRow("Zoom Graph") << false;
        QTest::newRow("click on the chart") << true;
    }

    void zoomGraph()
    {
        QFETCH(bool, byChartClick);
        m_program.window().navigation().selectPageQuietly(1);
        m_program.get("Step2")->hide();
        m_program.get("DutyCyclePanel")->hide();
        m_program.get("ADVANCEDGRAPH")->hide();
        m_program.get("FanAdvanced")->show();

        if (byChartClick)
            QTest::mouseClick(m_program.get<QChartView>("Chart1")->viewport(), Qt::LeftButton);
        else
            m_program.button("BitBtn37")->click();

        QVERIFY(m_program.shown("ADVANCEDGRAPH"));
        // What the user sees in the middle of the curve data is the enlarged chart.
        QWidget* advanced = m_program.get("FanAdvanced");
        QWidget* parent = advanced->parentWidget();
        QWidget* onTop = parent->childAt(advanced->geometry().center());
        QVERIFY(onTop);
        QVERIFY(m_program.get("ADVANCEDGRAPH")->isAncestorOf(onTop)
            || onTop == m_program.get("ADVANCEDGRAPH"));

        m_program.button("BitBtn36")->click();
        QVERIFY(!m_program.shown("ADVANCEDGRAPH"));
        QVERIFY(m_program.shown("FanAdvanced"));
        QVERIFY(!m_program.shown("Step2"));
    }
};

QTEST_MAIN(tst_Charts)
#include "tst_Charts.moc"
