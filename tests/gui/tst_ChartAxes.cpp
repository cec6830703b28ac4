// The charts of a real analysis as a Russian user reads them at the window's
// size, in the notation 999.999,99: every value axis has ticks at round
// numbers labelled with the notation's separators, starts at 0 for values
// that are never negative, leaves room above the highest point or bar and
// shows no cut tick label; the payback chart's money axis follows the years
// chosen; the legends name the series in the words of the application. With
// AMPELON_SCREENSHOT_DIR set, each view is saved there as charts-<view>.png.
#include "core/app/AppState.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/Engine.h"
#include "core/text/NumberText.h"
#include "gui/charts/ChartDrawing.h"
#include "support/MainWindowFixture.h"
#include "support/WindowLayout.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QTabWidget>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString example(const QString& name)
{
    return qEnvironmentVariable("AMPELON_SOURCE_DIR") + u"/resources/examples/"_s + name;
}

struct Values
{
    double lowest = INFINITY;
    double highest = -INFINITY;

    void take(double value)
    {
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
};

// The values an axis of the chart shows: the points' flows or pressures, or the bars.
Values valuesOn(const QChart& chart, Qt::Orientation orientation)
{
    Values values;
    for (QAbstractSeries* series : chart.series()) {
        if (const auto* line = qobject_cast<const QLineSeries*>(series)) {
            for (const QPointF& point : line->points())
                values.take(orientation == Qt::Horizontal ? point.x() : point.y());
        } else if (const auto* bars = qobject_cast<const QBarSeries*>(series);
                   bars && orientation == Qt::Vertical) {
            for (const QBarSet* set : bars->barSets())
                for (int i = 0; i < set->count(); ++i)
                    values.take(set->at(i));
        }
    }
    return values;
}

// 1, 2, 2.5 or 5 times a power of ten.
bool isRoundStep(double step)
{
    if (!(step > 0))
        return false;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    for (double round : { 1.0, 2.0, 2.5, 5.0, 10.0 })
        if (std::abs(mantissa - round) < 1e-9)
            return true;
    return false;
}

// The ticks of an axis as drawn: the value at each label.
QList<double> tickValues(QCategoryAxis* axis)
{
    QList<double> values;
    for (const QString& label : axis->categoriesLabels())
        values.append(axis->endValue(label));
    return values;
}

} // namespace

class tst_ChartAxes : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

    // Opens the example in the Russian program with the notation 999.999,99
    // and goes to the energy savings: every chart is drawn.
    void open(const QString& name)
    {
        m_program.settingsStore().setValue(u"PROGRAM/NTU"_s, u"2"_s);
        m_program.start(StartOptions().inItsOwnLanguage());
        QVERIFY(QTest::qWaitForWindowExposed(&m_program.window()));
        QVERIFY(m_program.window().fileCommands().OpenAnalysis(example(name)));
        m_program.chooseWizardPage(4);
        QCOMPARE(m_program.wizardPage(), 4);
        QCOMPARE(appState().DecimalChar, u',');
        QCOMPARE(appState().ThousandChar, u'.');
    }

    // Shows a graph page, or a view of step 2 when the page is -1.
    void show(int graphPage, const QString& panel)
    {
        if (graphPage >= 0) {
            m_program.analysis().showViews({ "GraphPanel" });
            m_program.get<QTabWidget>("GraphControl")->setCurrentIndex(graphPage);
        } else {
            m_program.analysis().showViews({ "CalcPanel" });
            m_program.window().navigation().selectPageQuietly(1);
            for (const char* name : { "Step2", "DutyCyclePanel", "ADVANCEDGRAPH", "FanAdvanced" })
                m_program.get(name)->setVisible(panel == QLatin1String(name));
        }
        QApplication::processEvents();
        // Drawn once, so that every axis has laid out its labels.
        m_program.window().grab();
    }

    QCategoryAxis* axisOf(QChart* chart, Qt::Orientation orientation)
    {
        for (QAbstractAxis* axis : chart->axes(orientation))
            if (auto* values = qobject_cast<QCategoryAxis*>(axis))
                return values;
        return nullptr;
    }

    // The rules every value axis keeps, whatever its chart.
    void checkAxis(QChart* chart, Qt::Orientation orientation, const QString& where)
    {
        QCategoryAxis* axis = axisOf(chart, orientation);
        if (!axis)
            return; // the flow steps of a bar chart
        const QString name = where + u' ' + (orientation == Qt::Horizontal ? u"x"_s : u"y"_s);
        QCOMPARE(axis->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
        QVERIFY2(!axis->labelsTruncated(), qPrintable(name));

        const QList<double> ticks = tickValues(axis);
        QVERIFY2(ticks.size() >= 2, qPrintable(name));
        const double step = ticks.at(1) - ticks.at(0);
        QVERIFY2(isRoundStep(step), qPrintable(name + u" step "_s + QString::number(step)));
        const QStringList labels = axis->categoriesLabels();
        for (qsizetype i = 0; i < ticks.size(); ++i) {
            const double value = ticks.at(i);
            QVERIFY2(std::abs(value / step - std::round(value / step)) < 1e-6, qPrintable(name));
            if (i > 0)
                QVERIFY2(std::abs(value - ticks.at(i - 1) - step) < 1e-9 * step, qPrintable(name));
            QVERIFY2(value >= axis->min() - 1e-9 * step && value <= axis->max() + 1e-9 * step,
                qPrintable(name));
            // The label reads as the value in the notation, grouped and with
            // the decimal comma where it has decimals.
            const QString& label = labels.at(i);
            const RealConversion read = TextToReal(label);
            QVERIFY2(read.errorPosition == 0 && std::abs(read.value - value) < 1e-9 * step,
                qPrintable(name + u": "_s + label));
            QVERIFY2(ValidGrouping(label), qPrintable(name + u": "_s + label));
            QCOMPARE(label.contains(u'.'), std::abs(value) >= 1000);
            QCOMPARE(label.contains(u','), step < 1 || std::floor(step) != step);
        }

        const Values values = valuesOn(*chart, orientation);
        QVERIFY2(values.lowest <= values.highest, qPrintable(name + u": no values"_s));
        // A value a rounding error below 0 counts as 0.
        if (values.lowest >= -1e-9 * values.highest)
            QCOMPARE(axis->min(), 0.0);
        else
            QVERIFY2(axis->min() <= values.lowest, qPrintable(name));
        if (orientation == Qt::Vertical) {
            // The highest point or bar keeps clear of the top of the frame.
            QVERIFY2(axis->max() - values.highest >= 0.02 * (axis->max() - axis->min()),
                qPrintable(name));
        } else if (where == u"Chart1"_s) {
            // The curve data chart's flow axis ends at the end of the fan curve.
            const Application fan = Application::Fan;
            const std::optional<double> endFlow = fromBaseUnits(fan, Quantity::Flow,
                displayUnit(fan, Quantity::Flow), m_program.engine().curveModel().EndFlow);
            QVERIFY(endFlow);
            QVERIFY2(std::abs(axis->max() - *endFlow) < 1e-9 * *endFlow, qPrintable(name));
        } else {
            QVERIFY2(axis->max() >= values.highest, qPrintable(name));
        }
    }

private slots:
    void cleanup() { m_program.finish(); }

    void everyValueAxisReadsAsAnEngineeringAxis_data()
    {
        QTest::addColumn<int>("graphPage");
        QTest::addColumn<QString>("panel");
        QTest::newRow("power") << 0 << QString();
        QTest::newRow("energy") << 1 << QString();
        QTest::newRow("payback") << 2 << QString();
        QTest::newRow("duty") << 3 << QString();
        QTest::newRow("curve") << 4 << QString();
        QTest::newRow("step2") << -1 << u"Step2"_s;
        QTest::newRow("duty-cycle") << -1 << u"DutyCyclePanel"_s;
        QTest::newRow("advanced") << -1 << u"FanAdvanced"_s;
        QTest::newRow("advanced-graph") << -1 << u"ADVANCEDGRAPH"_s;
    }

    void everyValueAxisReadsAsAnEngineeringAxis()
    {
        QFETCH(int, graphPage);
        QFETCH(QString, panel);
        open(u"supply-fan-outlet-dampers.DMC"_s);
        show(graphPage, panel);
        saveScreenshot(
            &m_program.window(), u"charts-"_s + QString::fromLatin1(QTest::currentDataTag()));

        int checked = 0;
        for (QChartView* view : m_program.window().findChildren<QChartView*>()) {
            if (!view->isVisibleTo(&m_program.window()))
                continue;
            for (Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical }) {
                checkAxis(view->chart(), orientation, view->objectName());
                if (QTest::currentTestFailed())
                    return;
            }
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // Fewer years shown: the money axis fits the years left, with the
    // minimum 10 % below a loss at the start; a new computation keeps the
    // years chosen.
    void paybackAxisFollowsTheYearsChosen_data()
    {
        QTest::addColumn<int>("years");
        for (int years = 1; years <= 5; ++years)
            QTest::addRow("%d", years) << years;
    }

    void paybackAxisFollowsTheYearsChosen()
    {
        QFETCH(int, years);
        open(u"supply-fan-outlet-dampers.DMC"_s);
        show(2, QString());
        const QList<QPointF> savings = m_program.line("PayBackChart1", "PaybackChart")->points();
        QCOMPARE(savings.size(), 6);

        m_program.get<QComboBox>("YearsCombo")->setCurrentIndex(years - 1);
        for (bool again : { false, true }) {
            if (again) {
                m_program.analysis().showViews({ "CalcPanel" });
                m_program.chooseWizardPage(4);
                show(2, QString());
            }
            QChart* chart = m_program.chart("PayBackChart1");
            QCategoryAxis* time = axisOf(chart, Qt::Horizontal);
            QCategoryAxis* money = axisOf(chart, Qt::Vertical);
            QVERIFY(time && money);
            QCOMPARE(time->min(), 0.0);
            QCOMPARE(time->max(), double(years));
            QStringList everyYear;
            for (int year = 0; year <= years; ++year)
                everyYear << QString::number(year);
            QCOMPARE(time->categoriesLabels(), everyYear);

            double highest = 0;
            double highestOfAll = 0;
            for (const QPointF& point : savings) {
                highestOfAll = std::max(highestOfAll, point.y());
                if (point.x() <= years)
                    highest = std::max(highest, point.y());
            }
            const QList<double> ticks = tickValues(money);
            const double step = ticks.at(1) - ticks.at(0);
            QVERIFY(money->max() > highest);
            // Fitted to the years shown, not to all five.
            QVERIFY(money->max() < highest + 2 * step || money->max() <= step);
            if (highestOfAll > money->max())
                QVERIFY(years < 5);
            if (savings.first().y() < 0)
                QCOMPARE(money->min(), 1.1 * savings.first().y());
            QVERIFY(!money->labelsTruncated());
            QVERIFY(!time->labelsTruncated());
        }
    }

    // The legends name the fan or the pump curve, the control curve, the
    // comparison system and the drive, in Russian.
    void legendsNameTheSeriesInTheApplicationsWords_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("machineCurve");
        QTest::newRow("fan") << u"supply-fan-outlet-dampers.DMC"_s << u"Кривая вентилятора"_s;
        QTest::newRow("pump") << u"chilled-water-pump-throttling-valve.DMC"_s
                              << u"Кривая насоса"_s;
    }

    void legendsNameTheSeriesInTheApplicationsWords()
    {
        QFETCH(QString, file);
        QFETCH(QString, machineCurve);
        open(file);
        for (const auto& [chart, control, machine] :
            { std::tuple { "CurveChart", "PointSeries1", "PointSeries2" },
                std::tuple { "Chart1", "PointSeries1A", "PointSeries2A" },
                std::tuple { "Chart2", "PointSeries5", "PointSeries5A" },
                std::tuple { "ControlChart2", "PointSeries3", "PointSeries4" } }) {
            QCOMPARE(m_program.line(chart, machine)->name(), machineCurve);
            QCOMPARE(m_program.line(chart, control)->name(), u"Кривая регулирования"_s);
        }
        const QString system = m_program.text("SystemName");
        QVERIFY(!system.isEmpty());
        QVERIFY(system.front() >= u'А' && system.front() <= u'я');
        QCOMPARE(m_program.line("PowerChart1", "PowerRequired_Compare")->name().trimmed(), system);
        QCOMPARE(m_program.bars("PowerChart2", "PowerRequired_Anu_Compare")->label().trimmed(),
            system);
        QCOMPARE(m_program.line("PowerChart1", "PowerRequired_Drive")->name(),
            u"Преобразователь частоты"_s);
        QCOMPARE(m_program.bars("PowerChart2", "PowerRequired_Anu_Drive")->label(),
            u"Преобразователь частоты"_s);
    }

    // Before any curve is drawn (a new analysis, step 2 still empty), the
    // axes of the curve charts already name the quantities in Russian with
    // the units the fields show, metric ones here.
    void curveAxesNameTheFieldsUnitsBeforeAnyDrawing()
    {
        m_program.settingsStore().setValue(u"PROGRAM/FFU"_s, u"1"_s);
        m_program.settingsStore().setValue(u"PROGRAM/FPU"_s, u"1"_s);
        m_program.start(StartOptions().inItsOwnLanguage());
        m_program.startAnalysis(Application::Fan);
        const QString flowUnit = m_program.text("A152Ext");
        const QString pressureUnit = m_program.text("A120Ext");
        QVERIFY(!flowUnit.contains(u"cfm"_s));
        for (const char* chart : { "Chart1", "Chart2" }) {
            QCOMPARE(ChartDrawing::title(*m_program.axis(chart, Qt::Horizontal)),
                u"Расход ("_s + flowUnit + u')');
            QCOMPARE(ChartDrawing::title(*m_program.axis(chart, Qt::Vertical)),
                u"Давление ("_s + pressureUnit + u')');
        }
    }
};

QTEST_MAIN(tst_ChartAxes)
#include "tst_ChartAxes.moc"
