/*
 * Checks the payback arithmetic piece by piece: how a payback time is classed for display, the
 * quotient behind it, the six yearly values of the series, the fixed minimum of the chart axis and
 * the number of years a list index selects. A slot ending in _data fills a table, and Qt Test runs
 * the slot of the same name once per row, where QFETCH reads the columns by name and type. The
 * tests share no state, so their order does not matter.
 */
#include "core/engine/Payback.h"

#include <QTest>
#include <cmath>
#include <limits>

// addColumn and QFETCH identify a column's type through the Qt meta-type system, so the tables'
// own types are declared to it here. The macro specializes a Qt template and has to stand at
// global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(PaybackCase)
Q_DECLARE_METATYPE(PaybackSeries)

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Qt Test finds its tests as private slots, and pairs a table with its test by the _data suffix
// alone. Rename both together, or QFETCH finds no columns.
class tst_Payback : public QObject
{
    Q_OBJECT

private slots:
    void shownAs_data();
    void shownAs();
    void simplePayback_data();
    void simplePayback();
    void simplePaybackFailures_data();
    void simplePaybackFailures();
    void series_data();
    void series();
    void seriesFailures();
    void axis_data();
    void axis();
    void chartYears_data();
    void chartYears();
};

void tst_Payback::shownAs_data()
{
    QTest::addColumn<double>("years");
    QTest::addColumn<PaybackCase>("shown");

    QTest::newRow("negative") << -3.0 << PaybackCase::Immediate;
    QTest::newRow("0") << 0.0 << PaybackCase::Immediate;
    // The lower limit itself still belongs to Immediate; 0.011 in the next row is the first value
    // here that counts as Years.
    QTest::newRow("0.01") << 0.01 << PaybackCase::Immediate;
    QTest::newRow("0.011") << 0.011 << PaybackCase::Years;
    QTest::newRow("2.347") << 2.347 << PaybackCase::Years;
    // The upper limit belongs to Years, so the comparison has to be strictly greater than 5, on
    // the unrounded figure.
    QTest::newRow("5.00") << 5.0 << PaybackCase::Years;
    QTest::newRow("5.001") << 5.001 << PaybackCase::MoreThanFiveYears;
    // Above 5 even though two decimals would show 5.00.
    QTest::newRow("5.004") << 5.004 << PaybackCase::MoreThanFiveYears;
    QTest::newRow("no payback") << NoPaybackYears << PaybackCase::MoreThanFiveYears;
}

void tst_Payback::shownAs()
{
    QFETCH(double, years);
    QFETCH(PaybackCase, shown);
    QCOMPARE(paybackCase(years), shown);
}

void tst_Payback::simplePayback_data()
{
    QTest::addColumn<double>("driveCost");
    QTest::addColumn<double>("initialCostDifference");
    QTest::addColumn<double>("utilityIncentive");
    QTest::addColumn<double>("annualSavings");
    QTest::addColumn<double>("years");
    QTest::addColumn<PaybackCase>("shown");

    // (driveCost - initialCostDifference - utilityIncentive) / annualSavings:
    QTest::newRow("(5000 - 0 - 0) / 1000 = 5.00")
        << 5000.0 << 0.0 << 0.0 << 1000.0 << 5.0 << PaybackCase::Years;
    QTest::newRow("(5001 - 0 - 0) / 1000 = 5.001")
        << 5001.0 << 0.0 << 0.0 << 1000.0 << 5.001 << PaybackCase::MoreThanFiveYears;
    QTest::newRow("(2347 - 0 - 0) / 1000 = 2.347")
        << 2347.0 << 0.0 << 0.0 << 1000.0 << 2.347 << PaybackCase::Years;
    QTest::newRow("(10000 - 4000 - 1000) / 1000 = 5")
        << 10000.0 << 4000.0 << 1000.0 << 1000.0 << 5.0 << PaybackCase::Years;
    // A negative difference raises the cost: 6000 - (-2500) - 1000 = 7500. The expected value is
    // written as a quotient because the rounded 4.1667 would fail the comparison.
    QTest::newRow("(6000 + 2500 - 1000) / 1800 = 4.1667")
        << 6000.0 << -2500.0 << 1000.0 << 1800.0 << 7500.0 / 1800.0 << PaybackCase::Years;
    QTest::newRow("(10 - 0 - 0) / 1000 = 0.01")
        << 10.0 << 0.0 << 0.0 << 1000.0 << 0.01 << PaybackCase::Immediate;
    QTest::newRow("(11 - 0 - 0) / 1000 = 0.011")
        << 11.0 << 0.0 << 0.0 << 1000.0 << 0.011 << PaybackCase::Years;
    // A drive that costs no more than the extra initial cost of the comparison
    // system plus the incentive pays back at once.
    QTest::newRow("(3000 - 2000 - 1000) / 500 = 0")
        << 3000.0 << 2000.0 << 1000.0 << 500.0 << 0.0 << PaybackCase::Immediate;
    // The negative quotient is kept as -1 and not raised to 0; only the class shown is the same as
    // for 0.
    QTest::newRow("(3000 - 2000 - 1500) / 500 = -1")
        << 3000.0 << 2000.0 << 1500.0 << 500.0 << -1.0 << PaybackCase::Immediate;
    // Savings of 0 or less per year never pay back, whatever the costs.
    QTest::newRow("no savings") << 5000.0 << 0.0 << 0.0 << 0.0 << NoPaybackYears
                                << PaybackCase::MoreThanFiveYears;
    // Dividing anyway would give 5000 / -200 = -25, which would be classed as Immediate. The sign
    // of the savings must therefore be judged before the quotient.
    QTest::newRow("losses") << 5000.0 << 0.0 << 0.0 << -200.0 << NoPaybackYears
                            << PaybackCase::MoreThanFiveYears;
    // Here both parts are negative: -1500 / -200 would be a believable 7.5 years.
    QTest::newRow("losses, drive cheaper")
        << 1000.0 << 2000.0 << 500.0 << -200.0 << NoPaybackYears << PaybackCase::MoreThanFiveYears;
}

void tst_Payback::simplePayback()
{
    QFETCH(double, driveCost);
    QFETCH(double, initialCostDifference);
    QFETCH(double, utilityIncentive);
    QFETCH(double, annualSavings);
    QFETCH(double, years);
    QFETCH(PaybackCase, shown);

    // The leading :: is needed because the slot of the same name hides the free function inside
    // this class.
    const Payback payback
        = ::simplePayback(driveCost, initialCostDifference, utilityIncentive, annualSavings);
    QVERIFY(payback.ok);
    // For doubles QCOMPARE allows a relative difference of about 1e-12. An expected 0 leaves no
    // such room, but 3000 - 2000 - 1000 is exact.
    QCOMPARE(payback.years, years);
    QCOMPARE(payback.shown, shown);
}

void tst_Payback::simplePaybackFailures_data()
{
    QTest::addColumn<double>("driveCost");
    QTest::addColumn<double>("annualSavings");

    // 1e10 / 1e-310 is beyond the largest double.
    QTest::newRow("quotient overflows") << 1e10 << 1e-310;
    // 5000 / Inf is 0, a finite result that would show as Immediate, so checking the quotient
    // alone is not enough.
    QTest::newRow("infinite savings") << 5000.0 << Inf;
    QTest::newRow("NaN savings") << 5000.0 << NaN;
    QTest::newRow("infinite drive cost") << Inf << 1000.0;
    // Savings of 0 are normally a valid result without payback; the NaN cost must still make the
    // call fail.
    QTest::newRow("NaN drive cost, no savings") << NaN << 0.0;
}

void tst_Payback::simplePaybackFailures()
{
    QFETCH(double, driveCost);
    QFETCH(double, annualSavings);

    const Payback payback = ::simplePayback(driveCost, 0, 0, annualSavings);
    QVERIFY(!payback.ok);
    // A failure carries the same years and class as a drive that never pays back, so callers can
    // tell the two apart only by ok.
    QCOMPARE(payback.years, NoPaybackYears);
    QCOMPARE(payback.shown, PaybackCase::MoreThanFiveYears);
}

void tst_Payback::series_data()
{
    // The incentive comes first here and the drive cost third, unlike in simplePayback. All are
    // doubles, so a swapped pair would compile.
    QTest::addColumn<double>("utilityIncentive");
    QTest::addColumn<double>("initialCostDifference");
    QTest::addColumn<double>("driveCost");
    QTest::addColumn<double>("annualSavings");
    QTest::addColumn<PaybackSeries>("series");

    // Start 500 + 1000 - 5000 = -3500, then 1200 more each year.
    QTest::newRow("extra investment") << 500.0 << 1000.0 << 5000.0 << 1200.0
                                      << PaybackSeries { -3500, -2300, -1100, 100, 1300, 2500 };
    // Start 1000 + 8000 - 5000 = 4000: ahead from the start.
    QTest::newRow("ahead from the start") << 1000.0 << 8000.0 << 5000.0 << 200.0
                                          << PaybackSeries { 4000, 4200, 4400, 4600, 4800, 5000 };
    // Losses make the line fall: start 0 + 0 - 2000 = -2000, 300 less each year.
    QTest::newRow("losses") << 0.0 << 0.0 << 2000.0 << -300.0
                            << PaybackSeries { -2000, -2300, -2600, -2900, -3200, -3500 };
    QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << 0.0 << PaybackSeries {};
}

void tst_Payback::series()
{
    QFETCH(double, utilityIncentive);
    QFETCH(double, initialCostDifference);
    QFETCH(double, driveCost);
    QFETCH(double, annualSavings);
    QFETCH(PaybackSeries, series);

    // Starts as false, so that the check below passes only if the call sets it.
    bool ok = false;
    const PaybackSeries result
        = paybackSeries(utilityIncentive, initialCostDifference, driveCost, annualSavings, &ok);
    QVERIFY(ok);
    QCOMPARE(result.size(), std::size_t(6));
    QCOMPARE(result, series);
}

void tst_Payback::seriesFailures()
{
    // Set to true before each call, so that false can only come from that call.
    bool ok = true;
    // 1e308 x 2 and more are beyond the largest double; years 0 and 1 are not.
    const PaybackSeries huge = paybackSeries(0, 0, 0, 1e308, &ok);
    QVERIFY(!ok);
    // The outer parentheses keep the preprocessor from splitting the braced list at its commas.
    // Years before the overflow keep their values, and the rest are 0.
    QCOMPARE(huge, (PaybackSeries { 0, 1e308, 0, 0, 0, 0 }));

    ok = true;
    // Inf x 0 is NaN: not even year 0 survives.
    const PaybackSeries infinite = paybackSeries(0, 0, 0, Inf, &ok);
    QVERIFY(!ok);
    QCOMPARE(infinite, PaybackSeries {});

    ok = true;
    QCOMPARE(paybackSeries(NaN, 0, 0, 100, &ok), PaybackSeries {});
    QVERIFY(!ok);
}

void tst_Payback::axis_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("fixedMinimum");
    QTest::addColumn<double>("minimum");

    // 10 % below a negative start: 1.1 x -3500 = -3850.
    QTest::newRow("-3500") << -3500.0 << true << -3850.0;
    QTest::newRow("-1") << -1.0 << true << -1.1;
    QTest::newRow("0") << 0.0 << false << 0.0;
    QTest::newRow("4000") << 4000.0 << false << 0.0;
    // 1.1 x -1.7e308 is beyond the largest double (1.8e308): the axis stays automatic.
    QTest::newRow("-1.7e308") << -1.7e308 << false << 0.0;
    // 1.1e308 still fits, so it is the product that decides, not the size of the start.
    QTest::newRow("-1e308") << -1e308 << true << -1.1e308;
}

void tst_Payback::axis()
{
    QFETCH(double, start);
    QFETCH(bool, fixedMinimum);
    QFETCH(double, minimum);

    // Only year 0 varies, so the rows show what the start alone does to the axis.
    const PaybackAxis axis = paybackAxis(PaybackSeries { start, 0, 0, 0, 0, 0 });
    QCOMPARE(axis.fixedMinimum, fixedMinimum);
    QCOMPARE(axis.minimum, minimum);
}

void tst_Payback::chartYears_data()
{
    // Valid indexes 0 to 4 give index + 1 years. In the years column 0 means that no value is
    // expected.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("years");

    QTest::newRow("1 Year") << 0 << 1;
    QTest::newRow("3 Years") << 2 << 3;
    QTest::newRow("5 Years") << 4 << 5;
    QTest::newRow("nothing chosen") << -1 << 0;
    QTest::newRow("past the list") << 5 << 0;
}

void tst_Payback::chartYears()
{
    QFETCH(int, index);
    QFETCH(int, years);

    const std::optional<int> result = paybackChartYears(index);
    QCOMPARE(result.has_value(), years != 0);
    // An empty optional must not be dereferenced, so the value is read only where one is expected.
    if (years != 0)
        QCOMPARE(*result, years);
}

QTEST_APPLESS_MAIN(tst_Payback)
#include "tst_Payback.moc"
