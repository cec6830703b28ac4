/*
 * Checks the whole savings calculation in one call: a set of costs goes in, and the cost
 * differences, the incentive, the payback, the yearly series and the chart axis come out together.
 * The successful rows carry figures worked out by hand for the intermediate results as well, so a
 * wrong step shows up where it begins and not just in the payback. The failing rows expect a
 * cleared ok flag and also that no infinite or NaN figure remains in the result.
 */
#include "core/engine/Savings.h"

#include <QTest>
#include <cmath>
#include <limits>

// Each row passes its complete input as one column of type SavingsInput, so that type has to be
// known to the Qt meta-type system like the two result types.
Q_DECLARE_METATYPE(SavingsInput)
Q_DECLARE_METATYPE(PaybackCase)
Q_DECLARE_METATYPE(PaybackSeries)

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Builds a row's input in one expression. All nine arguments are doubles, so the compiler cannot
// notice a swapped pair: initial costs, annual costs and energy costs each take the drive first
// and the comparison second, with the drive cost standing between annual and energy costs.
SavingsInput input(double driveInitial, double compareInitial, double driveAnnual,
    double compareAnnual, double driveCost, double driveEnergyCost, double compareEnergyCost,
    double incentivePerPower, double motorPower)
{
    SavingsInput in;
    in.costs.driveInitial = driveInitial;
    in.costs.compareInitial = compareInitial;
    in.costs.driveAnnual = driveAnnual;
    in.costs.compareAnnual = compareAnnual;
    in.driveCost = driveCost;
    in.driveEnergyCost = driveEnergyCost;
    in.compareEnergyCost = compareEnergyCost;
    in.incentivePerPower = incentivePerPower;
    in.motorPower = motorPower;
    return in;
}

// Looks at the numbers only, not at ok, so it can judge a failed result. The payback years are
// included: the value they hold after a failure has to be finite as well.
bool allFinite(const Savings& s)
{
    bool finite = std::isfinite(s.initialCostDifference) && std::isfinite(s.driveExtraInitialCost)
        && std::isfinite(s.annualCostSavings) && std::isfinite(s.energyCostSavings)
        && std::isfinite(s.utilityIncentive) && std::isfinite(s.totalAnnualSavings)
        && std::isfinite(s.payback.years) && std::isfinite(s.axis.minimum);
    // One bad year is enough, since a later finite year cannot turn the result back to true.
    for (double value : s.series)
        finite = finite && std::isfinite(value);
    return finite;
}

} // namespace

class tst_Savings : public QObject
{
    Q_OBJECT

private slots:
    void savings_data();
    void savings();
    void failures_data();
    void failures();
};

void tst_Savings::savings_data()
{
    QTest::addColumn<SavingsInput>("in");
    QTest::addColumn<double>("initialCostDifference");
    // This is the drive cost minus the initial cost difference, without the incentive: 6000 -
    // (-2500) = 8500 in the first row. The payback subtracts the incentive as well.
    QTest::addColumn<double>("driveExtraInitialCost");
    QTest::addColumn<double>("annualCostSavings");
    QTest::addColumn<double>("energyCostSavings");
    QTest::addColumn<double>("utilityIncentive");
    // Holds the unrounded quotient, negative where the drive pays back at once, or NoPaybackYears
    // where the yearly savings are not positive.
    QTest::addColumn<double>("years");
    QTest::addColumn<PaybackCase>("shown");
    QTest::addColumn<PaybackSeries>("series");
    QTest::addColumn<bool>("fixedMinimum");
    QTest::addColumn<double>("minimum");

    // Initial costs 4000 (drive) and 1500 (comparison): difference 1500 - 4000 = -2500,
    // the drive system costs 6000 + 2500 = 8500 more at the start. Annual costs 200 and
    // 500 save 300, energy costs 1000 and 2500 save 1500, incentive 20 x 50 HP = 1000.
    // S = 1800; payback (6000 + 2500 - 1000) / 1800 = 4.1667 years; the series starts at
    // 1000 - 2500 - 6000 = -7500 and gains 1800 a year; axis minimum 1.1 x -7500 = -8250.
    QTest::newRow("pays back in 4.17 years")
        << input(4000, 1500, 200, 500, 6000, 1000, 2500, 20, 50) << -2500.0 << 8500.0 << 300.0
        << 1500.0 << 1000.0 << 7500.0 / 1800.0 << PaybackCase::Years
        << PaybackSeries { -7500, -5700, -3900, -2100, -300, 1500 } << true << -8250.0;
    // Difference 9000 - 1000 = 8000, extra 5000 - 8000 = -3000; no annual cost savings,
    // energy 1200 - 1000 = 200, incentive 10 x 100 = 1000; payback
    // (5000 - 8000 - 1000) / 200 = -20: immediate. Series from 1000 + 8000 - 5000 = 4000.
    QTest::newRow("immediate") << input(1000, 9000, 0, 0, 5000, 1000, 1200, 10, 100) << 8000.0
                               << -3000.0 << 0.0 << 200.0 << 1000.0 << -20.0
                               << PaybackCase::Immediate
                               << PaybackSeries { 4000, 4200, 4400, 4600, 4800, 5000 } << false
                               << 0.0;
    // Energy costs 2000 (drive) and 1500: -500 a year, annual costs equal: S = -500,
    // no payback. Series from 0 + 0 - 3000 = -3000, falling by 500.
    QTest::newRow("more energy with the drive")
        << input(0, 0, 100, 100, 3000, 2000, 1500, 0, 75) << 0.0 << 3000.0 << 0.0 << -500.0 << 0.0
        << NoPaybackYears << PaybackCase::MoreThanFiveYears
        << PaybackSeries { -3000, -3500, -4000, -4500, -5000, -5500 } << true << -3300.0;
    // Annual cost savings 900 - 400 = 500 and energy cost savings 1000 - 500 = 500:
    // S = 1000, payback (5000 - 0 - 0) / 1000 = 5.00 years exactly.
    QTest::newRow("exactly 5 years")
        << input(0, 0, 400, 900, 5000, 500, 1000, 0, 10) << 0.0 << 5000.0 << 500.0 << 500.0 << 0.0
        << 5.0 << PaybackCase::Years << PaybackSeries { -5000, -4000, -3000, -2000, -1000, 0 }
        << true << -5500.0;
    // The same with a drive costing 5001: 5.001 years, more than five.
    QTest::newRow("5.001 years") << input(0, 0, 400, 900, 5001, 500, 1000, 0, 10) << 0.0 << 5001.0
                                 << 500.0 << 500.0 << 0.0 << 5.001 << PaybackCase::MoreThanFiveYears
                                 << PaybackSeries { -5001, -4001, -3001, -2001, -1001, -1 } << true
                                 << -5501.1;
}

void tst_Savings::savings()
{
    QFETCH(SavingsInput, in);
    QFETCH(double, initialCostDifference);
    QFETCH(double, driveExtraInitialCost);
    QFETCH(double, annualCostSavings);
    QFETCH(double, energyCostSavings);
    QFETCH(double, utilityIncentive);
    QFETCH(double, years);
    QFETCH(PaybackCase, shown);
    QFETCH(PaybackSeries, series);
    QFETCH(bool, fixedMinimum);
    QFETCH(double, minimum);

    // One call gives all the figures. A failed check leaves the slot at once, so ok comes first
    // and no figures of a failed calculation are compared.
    const Savings s = computeSavings(in);
    QVERIFY(s.ok);
    QCOMPARE(s.initialCostDifference, initialCostDifference);
    QCOMPARE(s.driveExtraInitialCost, driveExtraInitialCost);
    QCOMPARE(s.annualCostSavings, annualCostSavings);
    QCOMPARE(s.energyCostSavings, energyCostSavings);
    QCOMPARE(s.utilityIncentive, utilityIncentive);
    // The total has no column of its own; it must be the sum of the two savings, for example 300 +
    // 1500 = 1800. Either part may be negative.
    QCOMPARE(s.totalAnnualSavings, annualCostSavings + energyCostSavings);
    QVERIFY(s.payback.ok);
    QCOMPARE(s.payback.years, years);
    QCOMPARE(s.payback.shown, shown);
    // The years are compared as a whole; the rows use whole numbers, which doubles hold exactly.
    QCOMPARE(s.series, series);
    QCOMPARE(s.axis.fixedMinimum, fixedMinimum);
    // 1.1 x -5001 need not give the very double written as -5501.1. The relative tolerance of
    // QCOMPARE covers a difference in the last digits.
    QCOMPARE(s.axis.minimum, minimum);
}

void tst_Savings::failures_data()
{
    QTest::addColumn<SavingsInput>("in");

    // Inf - 1000 stays infinite, so the energy savings and all that follows from them have no
    // usable value.
    QTest::newRow("infinite comparison energy cost") << input(0, 0, 0, 0, 5000, 1000, Inf, 10, 50);
    QTest::newRow("NaN drive cost") << input(0, 0, 0, 0, NaN, 1000, 2000, 10, 50);
    // Each factor is finite, but the product 1e400 is not, so checking the inputs alone would miss
    // it.
    QTest::newRow("incentive overflows") << input(0, 0, 0, 0, 5000, 1000, 2000, 1e200, 1e200);
    // Inf - Inf is NaN, not 0: two infinite totals must not pass as equal costs.
    QTest::newRow("infinite cost totals") << input(Inf, Inf, 0, 0, 5000, 1000, 2000, 10, 50);
    // 1e308 + 1e308 is beyond the largest double.
    QTest::newRow("savings overflow") << input(0, 0, 0, 1e308, 5000, 0, 1e308, 10, 50);
    // S = 1e308 is fine, but 2 x 1e308 in the series is not.
    QTest::newRow("series overflows") << input(0, 0, 0, 1e308, 5000, 0, 0, 10, 50);
}

void tst_Savings::failures()
{
    QFETCH(SavingsInput, in);

    const Savings s = computeSavings(in);
    QVERIFY(!s.ok);
    // Failing is not enough: a caller that reads the figures in spite of ok being false must still
    // find finite numbers.
    QVERIFY(allFinite(s));
}

QTEST_APPLESS_MAIN(tst_Savings)
#include "tst_Savings.moc"
