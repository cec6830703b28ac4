/*
 * Checks the four cost sums, initial and annual for the drive and for the alternative it is
 * compared with. Each row feeds arrays of items to computeCostTotals() and compares all four
 * totals, so a sum that picks up a neighbour's item is noticed. The success rows also pin the
 * order of addition. The failure rows show that a sum that is not finite clears ok and becomes 0,
 * while the other sums keep their values.
 */
#include "core/engine/CostTotals.h"

#include <QTest>
#include <cmath>
#include <limits>

using Initial = std::array<double, 5>;
using Annual = std::array<double, 4>;
// The aliases are needed here: the comma in std::array<double, 5> would split the macro argument
// in two. The arrays differ in length, so they are distinct types and can both be registered.
Q_DECLARE_METATYPE(Initial)
Q_DECLARE_METATYPE(Annual)

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

class tst_CostTotals : public QObject
{
    Q_OBJECT

private slots:
    void totals_data();
    void totals();
    void failures_data();
    void failures();
};

void tst_CostTotals::totals_data()
{
    QTest::addColumn<Initial>("driveInitial");
    QTest::addColumn<Initial>("compareInitial");
    QTest::addColumn<Annual>("driveAnnual");
    QTest::addColumn<Annual>("compareAnnual");
    QTest::addColumn<double>("driveInitialTotal");
    QTest::addColumn<double>("compareInitialTotal");
    QTest::addColumn<double>("driveAnnualTotal");
    QTest::addColumn<double>("compareAnnualTotal");

    // Empty braces set all items to 0, so no costs at all is a valid case with ok set and not a
    // failure.
    QTest::newRow("nothing") << Initial {} << Initial {} << Annual {} << Annual {} << 0.0 << 0.0
                             << 0.0 << 0.0;
    // 1000 + 250.5 + 3000 + 0 + 49.5 = 4300; 200 + 300 + 0 + 0 + 0 = 500;
    // 150 + 25 + 0 + 0 = 175; 400 + 0 + 0 + 12.5 = 412.5.
    QTest::newRow("every sum separate")
        << Initial { 1000, 250.5, 3000, 0, 49.5 } << Initial { 200, 300, 0, 0, 0 }
        << Annual { 150, 25, 0, 0 } << Annual { 400, 0, 0, 12.5 } << 4300.0 << 500.0 << 175.0
        << 412.5;
    // Only the last item of each sum.
    QTest::newRow("last items") << Initial { 0, 0, 0, 0, 1 } << Initial { 0, 0, 0, 0, 2 }
                                << Annual { 0, 0, 0, 3 } << Annual { 0, 0, 0, 4 } << 1.0 << 2.0
                                << 3.0 << 4.0;
    // Credits are negative items.
    QTest::newRow("a credit") << Initial { 5000, -1500, 0, 0, 0 } << Initial {}
                              << Annual { 100, -300, 0, 0 } << Annual {} << 3500.0 << 0.0 << -200.0
                              << 0.0;
    // Left to right: 1e16 + 1 is 1e16 again (the doubles there are 2 apart and
    // the tie goes to the even one), and so is the next + 1; right to left
    // the two ones would make 2 first and give 1e16 + 2.
    QTest::newRow("from left to right")
        << Initial { 1e16, 1, 1, 0, 0 } << Initial { 0, 0, 1, 1, 1e16 } << Annual { 1e16, 1, 1, 0 }
        << Annual { 1, 1, 1e16, 0 } << 1e16 << 1e16 + 2 << 1e16 << 1e16 + 2;
}

void tst_CostTotals::totals()
{
    QFETCH(Initial, driveInitial);
    QFETCH(Initial, compareInitial);
    QFETCH(Annual, driveAnnual);
    QFETCH(Annual, compareAnnual);
    QFETCH(double, driveInitialTotal);
    QFETCH(double, compareInitialTotal);
    QFETCH(double, driveAnnualTotal);
    QFETCH(double, compareAnnualTotal);

    // The drive and comparison arrays of a kind have the same type, so swapping them would still
    // compile. The rows with different totals on the two sides catch such a swap.
    const CostTotals totals
        = computeCostTotals(CostItems { driveInitial, compareInitial, driveAnnual, compareAnnual });
    QVERIFY(totals.ok);
    // Exact: every sum here is exact in binary or decided by the order of addition.
    QVERIFY(totals.driveInitial == driveInitialTotal);
    QVERIFY(totals.compareInitial == compareInitialTotal);
    QVERIFY(totals.driveAnnual == driveAnnualTotal);
    QVERIFY(totals.compareAnnual == compareAnnualTotal);
}

// Only one initial and one annual array vary, one from each side. The remaining two stay fixed and
// show that a failure does not spread to them.
void tst_CostTotals::failures_data()
{
    QTest::addColumn<Initial>("driveInitial");
    QTest::addColumn<Annual>("compareAnnual");
    QTest::addColumn<double>("driveInitialTotal");
    QTest::addColumn<double>("compareAnnualTotal");

    // The other two sums hold 100 + 200 = 300 (initial) and 10 + 20 = 30 (annual).
    QTest::newRow("infinite drive item")
        << Initial { 1, Inf, 0, 0, 0 } << Annual { 5, 0, 0, 0 } << 0.0 << 5.0;
    QTest::newRow("NaN comparison item")
        << Initial { 1, 2, 0, 0, 0 } << Annual { 5, NaN, 0, 0 } << 3.0 << 0.0;
    // Both items are finite, but 2e308 exceeds the largest double, about 1.8e308. Checking the
    // items alone would miss this; the sum itself has to be tested.
    QTest::newRow("sum overflows")
        << Initial { 1e308, 1e308, 0, 0, 0 } << Annual { 5, 0, 0, 0 } << 0.0 << 5.0;
    // Inf - Inf is NaN, not 0.
    QTest::newRow("infinities cancelling")
        << Initial { 1, 2, 0, 0, 0 } << Annual { Inf, -Inf, 0, 0 } << 3.0 << 0.0;
}

void tst_CostTotals::failures()
{
    QFETCH(Initial, driveInitial);
    QFETCH(Annual, compareAnnual);
    QFETCH(double, driveInitialTotal);
    QFETCH(double, compareAnnualTotal);

    const CostTotals totals = computeCostTotals(CostItems {
        driveInitial, Initial { 100, 200, 0, 0, 0 }, Annual { 10, 20, 0, 0 }, compareAnnual });
    // A single bad sum is enough to clear ok, even though three usable totals are still returned.
    QVERIFY(!totals.ok);
    QCOMPARE(totals.driveInitial, driveInitialTotal);
    QCOMPARE(totals.compareInitial, 300.0);
    QCOMPARE(totals.driveAnnual, 30.0);
    QCOMPARE(totals.compareAnnual, compareAnnualTotal);
}

QTEST_APPLESS_MAIN(tst_CostTotals)
#include "tst_CostTotals.moc"
