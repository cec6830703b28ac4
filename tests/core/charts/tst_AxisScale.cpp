/*
 * Checks the axis code with tables of worked cases: the choice of a round step, the fitting of an
 * axis to a range of values, the same fitting through whole charts, and the text of the tick
 * labels. The small builders below make axes both as input and as the expected result. The label
 * separators sit in appState(), which outlives a single data row, so the label test sets them for
 * its row and cleanup() resets them afterwards.
 */
#include "core/app/AppState.h"
#include "core/charts/AxisScale.h"

#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;

// The axis rule of the window's and the report's charts: round steps, ranges
// from 0 with headroom, fixed ends, and tick labels in every notation.

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// Marks "no fixed end" in the data tables, whose columns are plain doubles. NaN is unequal even to
// itself, so it has to be detected with std::isnan, as given() does, and not with ==.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

std::optional<double> given(double value)
{
    // The second branch spells out std::optional<double> because nullopt and a bare double have no
    // common type for the conditional.
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

// The count includes both ends: 0 to 100 with 11 ticks gives steps of 100 / 10 = 10. The fields
// for stepped ticks keep their defaults.
ChartAxis evenTicks(double minimum, double maximum, int count)
{
    ChartAxis axis;
    axis.minimum = minimum;
    axis.maximum = maximum;
    axis.tickCount = count;
    return axis;
}

// Ticks lie on multiples of the interval counted from the anchor 0, not from the minimum. The
// count of 5 has no say in the labels: 0 to 1297.848 in steps of 500 is expected to show three.
ChartAxis stepTicks(double minimum, double maximum, double interval)
{
    ChartAxis axis = evenTicks(minimum, maximum, 5);
    axis.dynamicTicks = true;
    axis.tickAnchor = 0;
    axis.tickInterval = interval;
    return axis;
}

} // namespace

class tst_AxisScale : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. Without it a row with a
    // decimal comma would leave its separators behind for whatever runs next.
    void cleanup()
    {
        appState().DecimalChar = u'.';
        appState().ThousandChar = u',';
    }

    // The expected steps agree with a fifth of the span taken up to the next 1, 2, 2.5, 5 or 10
    // times a power of ten: 10.1 / 5 = 2.02 gives 2.5, and 2725 / 5 = 545 gives 1000.
    void roundSteps_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("step");
        QTest::newRow("10") << 10.0 << 2.0;
        QTest::newRow("12.5 in steps of 2.5") << 12.5 << 2.5;
        QTest::newRow("just above a round step") << 10.1 << 2.5;
        QTest::newRow("7.83") << 7.83 << 2.0;
        QTest::newRow("100") << 100.0 << 20.0;
        QTest::newRow("1050") << 1050.0 << 250.0;
        QTest::newRow("2725 to the next power of ten") << 2725.0 << 1000.0;
        QTest::newRow("0.9") << 0.9 << 0.2;
        QTest::newRow("0.05") << 0.05 << 0.01;
        // A step of 0 is the answer for a span that cannot be divided: zero, negative or not
        // finite.
        QTest::newRow("nothing to divide") << 0.0 << 0.0;
        QTest::newRow("negative") << -1.0 << 0.0;
        QTest::newRow("not finite") << inf << 0.0;
    }

    void roundSteps()
    {
        QFETCH(double, span);
        QFETCH(double, step);
        QCOMPARE(AxisScale::roundStep(span), step);
    }

    void axesFitTheirValues_data()
    {
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<bool>("headroom");
        QTest::addColumn<double>("fixedMinimum"); // NaN: none
        QTest::addColumn<double>("fixedMaximum");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("interval");
        QTest::newRow("power with room above")
            << 0.0 << 7.46 << true << none << none << 0.0 << 8.0 << 2.0;
        QTest::newRow("a top on a round value gets room")
            << 0.0 << 20.0 << true << none << none << 0.0 << 25.0 << 5.0;
        // A bare span of 1000 would give steps of 200. The expected 250 belongs to a span of 1050,
        // so the headroom has to be added before the step is chosen.
        QTest::newRow("energy bars to 1000")
            << 0.0 << 1000.0 << true << none << none << 0.0 << 1250.0 << 250.0;
        QTest::newRow("flow in percent ends at the curve")
            << 0.0 << 200.0 << false << none << none << 0.0 << 200.0 << 50.0;
        QTest::newRow("values above 0 start at 0")
            << 12.0 << 87.0 << false << none << none << 0.0 << 100.0 << 20.0;
        QTest::newRow("a value below 0 takes the axis below 0")
            << -15900.0 << 22841.0 << true << none << none << -20000.0 << 30000.0 << 10000.0;
        // Taken literally, -1e-15 would pull the minimum down a whole step to -1.
        QTest::newRow("a rounding error below 0 is 0")
            << -1e-15 << 4.2 << true << none << none << 0.0 << 5.0 << 1.0;
        QTest::newRow("all 0") << 0.0 << 0.0 << true << none << none << 0.0 << 1.0 << 0.2;
        QTest::newRow("a flow axis that ends at the end point")
            << 0.0 << 1297.848 << false << none << 1297.848 << 0.0 << 1297.848 << 500.0;
        // A fixed end is kept as given and not moved to a multiple of the step, while the ticks
        // still count from 0. Only the free upper end is rounded, here to 2000.
        QTest::newRow("payback: 10 % below a loss at the start")
            << -1000.0 << 1500.0 << true << -1100.0 << none << -1100.0 << 2000.0 << 1000.0;
        // Zero belongs to the range even if both values lie below it, so the free top ends one
        // step above 0.
        QTest::newRow("payback: losses only")
            << -1000.0 << -500.0 << true << -1100.0 << none << -1100.0 << 250.0 << 250.0;
    }

    void axesFitTheirValues()
    {
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(bool, headroom);
        QFETCH(double, fixedMinimum);
        QFETCH(double, fixedMaximum);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, interval);
        // The starting values 3, 4 and 7 match no expected minimum or maximum, so a field that
        // fit() forgets to write shows up.
        ChartAxis axis = evenTicks(3, 4, 7);
        AxisScale::fit(
            axis, lowest, highest, headroom, { given(fixedMinimum), given(fixedMaximum) });
        QCOMPARE(axis.minimum, minimum);
        QCOMPARE(axis.maximum, maximum);
        QVERIFY(axis.dynamicTicks);
        QCOMPARE(axis.tickAnchor, 0.0);
        QCOMPARE(axis.tickInterval, interval);
    }

    // One number that is not finite, as a value or as a fixed end, must leave the whole axis as it
    // was. Comparing complete axes also catches a half-written one.
    void anAxisOfNoNumbersStays()
    {
        ChartAxis axis = evenTicks(3, 4, 7);
        AxisScale::fit(axis, 0, inf, true);
        QCOMPARE(axis, evenTicks(3, 4, 7));
        AxisScale::fit(axis, 0, 10, true, { inf, std::nullopt });
        QCOMPARE(axis, evenTicks(3, 4, 7));
    }

    // The bottom axis of a line chart has no headroom, the left one has.
    void chartsFitTheirSeries()
    {
        ChartData lines;
        ChartSeries curve;
        curve.points = { QPointF(0, 1.2), QPointF(100, 4.75) };
        lines.series.append(curve);
        AxisScale::fitLines(lines);
        QCOMPARE(lines.bottom.maximum, 100.0);
        QCOMPARE(lines.left.minimum, 0.0);
        QCOMPARE(lines.left.maximum, 5.0);

        ChartData bars;
        ChartSeries energy;
        // The highest bar, 30500, needs steps of 10000 (30500 / 5 = 6100, taken up), and the next
        // multiple above it is 40000.
        energy.bars = { 0, 4500, 30500, 13500 };
        bars.series.append(energy);
        AxisScale::fitBars(bars);
        QCOMPARE(bars.left.minimum, 0.0);
        QCOMPARE(bars.left.maximum, 40000.0);
        QCOMPARE(bars.left.tickInterval, 10000.0);
    }

    // The decimals follow the step, not the single tick: with steps of 0.5 the tick at 0 reads
    // "0.0", and a third is cut to two places.
    void ticksAreLabelledInTheNotation_data()
    {
        QTest::addColumn<ChartAxis>("axis");
        QTest::addColumn<QString>("notation"); // decimal and thousands separator
        QTest::addColumn<QString>("labels");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::newRow("percent in tens")
            << evenTicks(0, 100, 11) << u".,"_s << u"0 10 20 30 40 50 60 70 80 90 100"_s << 0.0
            << 100.0;
        QTest::newRow("halves") << evenTicks(0, 2.5, 6) << u".,"_s
                                << u"0.0 0.5 1.0 1.5 2.0 2.5"_s << 0.0 << 2.5;
        QTest::newRow("halves, decimal comma") << evenTicks(0, 2.5, 6) << u",."_s
                                               << u"0,0 0,5 1,0 1,5 2,0 2,5"_s << 0.0 << 2.5;
        QTest::newRow("thirds, rounded")
            << evenTicks(0, 1, 4) << u".,"_s << u"0.00 0.33 0.67 1.00"_s << 0.0 << 1.0;
        QTest::newRow("around zero, no minus zero") << evenTicks(-1, 1, 5) << u".,"_s
                                                    << u"-1.0 -0.5 0.0 0.5 1.0"_s << -1.0 << 1.0;
        // A range without width is widened by 1, so its two ticks carry different labels.
        QTest::newRow("an empty range") << evenTicks(5, 5, 2) << u".,"_s << u"5 6"_s << 5.0 << 6.0;
        QTest::newRow("thousands grouped")
            << stepTicks(0, 200000, 50000) << u".,"_s << u"0 50,000 100,000 150,000 200,000"_s
            << 0.0 << 200000.0;
        QTest::newRow("thousands grouped, 999.999,99")
            << stepTicks(0, 200000, 50000) << u",."_s << u"0 50.000 100.000 150.000 200.000"_s
            << 0.0 << 200000.0;
        QTest::newRow("thousands grouped by a space")
            << stepTicks(0, 20000, 10000) << u",\u00a0"_s << u"0 10\u00a0000 20\u00a0000"_s
            << 0.0 << 20000.0;
        QTest::newRow("a loss first, the ticks from 0")
            << stepTicks(-1150, 3000, 1000) << u".,"_s << u"-1,000 0 1,000 2,000 3,000"_s
            << -1000.0 << 3000.0;
        QTest::newRow("an end between ticks") << stepTicks(0, 1297.848, 500) << u".,"_s
                                              << u"0 500 1,000"_s << 0.0 << 1000.0;
        QTest::newRow("steps of 2.5")
            << stepTicks(0, 12.5, 2.5) << u",."_s << u"0,0 2,5 5,0 7,5 10,0 12,5"_s << 0.0
            << 12.5;
        // In doubles 3 x 0.1 is slightly more than 0.3, so a strict comparison with the maximum
        // would lose the last tick.
        QTest::newRow("tenths with rounding noise")
            << stepTicks(0, 0.3, 0.1) << u".,"_s << u"0.0 0.1 0.2 0.3"_s << 0.0 << 0.3;
        QTest::newRow("hundredths")
            << stepTicks(0, 0.05, 0.01) << u".,"_s << u"0.00 0.01 0.02 0.03 0.04 0.05"_s << 0.0
            << 0.05;
        QTest::newRow("one tick a year")
            << stepTicks(0, 3, 1) << u".,"_s << u"0 1 2 3"_s << 0.0 << 3.0;
    }

    void ticksAreLabelledInTheNotation()
    {
        QFETCH(ChartAxis, axis);
        QFETCH(QString, notation);
        QFETCH(QString, labels);
        QFETCH(double, first);
        QFETCH(double, last);
        // ticks() takes no notation argument, so the separators have to be in place before the
        // call.
        appState().DecimalChar = notation.at(0);
        appState().ThousandChar = notation.at(1);
        const QList<AxisScale::Tick> ticks = AxisScale::ticks(axis);
        QStringList shown;
        for (const AxisScale::Tick& tick : ticks)
            shown.append(tick.label);
        // Comes before the value checks because constFirst() and constLast() need a list that is
        // not empty; an empty one already fails here.
        QCOMPARE(shown.join(u' '), labels);
        // qFuzzyCompare is relative and useless next to 0, hence the added 1. For a first tick of
        // -1 both sides become 0, and the value has to match exactly.
        QVERIFY(qFuzzyCompare(1 + ticks.constFirst().value, 1 + first));
        QVERIFY(qFuzzyCompare(1 + ticks.constLast().value, 1 + last));
    }
};

QTEST_GUILESS_MAIN(tst_AxisScale)
#include "tst_AxisScale.moc"
