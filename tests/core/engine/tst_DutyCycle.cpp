/*
 * Checks the duty cycle arithmetic: reversing the shares between entry order and step order, their
 * total, the chart bars, rounding, the yearly operating hours and the hours spent at a step.
 * Shares are written from 100 % flow down and pass through dutyCycleFrom100To10 before the
 * function under test sees them, so an index used in a check counts from 10 % up. Functions with a
 * _data partner run once per row of its table, and the names and types they fetch must match the
 * columns declared there. Rejected operating hours are tested apart from accepted ones, because a
 * failure must also leave the result fields cleared.
 */
#include "core/engine/DutyCycle.h"

#include <QTest>
#include <cmath>
#include <limits>

using Shares = std::array<int, DutyStepCount>;
// Lets Qt Test carry the array through a data column. The alias is needed because the comma in
// std::array<int, DutyStepCount> would split the macro argument in two.
Q_DECLARE_METATYPE(Shares)

namespace {

// The default duty cycle of a new analysis, from 100 % down to 10 % flow.
const Shares DefaultFrom100To10 { 0, 3, 9, 21, 23, 23, 16, 5, 0, 0 };

constexpr int IntMax = std::numeric_limits<int>::max();

} // namespace

class tst_DutyCycle : public QObject
{
    Q_OBJECT

private slots:
    void stepFlows();
    void orderOfTheShares();
    void total_data();
    void total();
    void bars();
    void roundHalfToEven_data();
    void roundHalfToEven();
    void operatingHours_data();
    void operatingHours();
    void operatingHoursFailures_data();
    void operatingHoursFailures();
    void hoursAtStep_data();
    void hoursAtStep();
    void hoursAtStepDivideTheExactProduct();
};

void tst_DutyCycle::stepFlows()
{
    // Index i stands for (i + 1) x 10 % flow, so index 4 gives 50 and the last index, 9, gives
    // 100.
    QCOMPARE(dutyStepFlow(0), 10);
    QCOMPARE(dutyStepFlow(4), 50);
    QCOMPARE(dutyStepFlow(9), 100);
}

// The fields list the shares from 100 % down; index 0 of a DutyCycle is 10 %.
void tst_DutyCycle::orderOfTheShares()
{
    // The default shares are not symmetric, so a missing reversal shows up: unreversed, index 8
    // would hold 0 instead of 3.
    const DutyCycle duty = dutyCycleFrom100To10(DefaultFrom100To10);
    QCOMPARE(duty.percent[9], 0); // 100 %
    QCOMPARE(duty.percent[8], 3); // 90 %
    QCOMPARE(duty.percent[6], 21); // 70 %
    QCOMPARE(duty.percent[3], 16); // 40 %
    QCOMPARE(duty.percent[2], 5); // 30 %
    QCOMPARE(duty.percent[0], 0); // 10 %
    // Converting back must restore the entry order, which also covers the steps not checked one by
    // one above.
    QCOMPARE(dutySharesFrom100To10(duty), DefaultFrom100To10);
}

void tst_DutyCycle::total_data()
{
    QTest::addColumn<Shares>("from100To10");
    // The total is 64 bits wide, and the rows cast with qint64 because the streamed type has to
    // match the column type.
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("complete");

    QTest::newRow("default duty cycle") << DefaultFrom100To10 << qint64(100) << true;
    // The negative share is added as it stands: 100 - 1 = 99. Clamping it to 0 would give a
    // complete 100.
    QTest::newRow("one short") << Shares { 0, 3, 9, 21, 23, 23, 16, 5, 0, -1 } << qint64(99)
                               << false;
    QTest::newRow("99") << Shares { 0, 3, 9, 21, 23, 23, 16, 4, 0, 0 } << qint64(99) << false;
    // Complete means exactly 100, so one too many fails just as one too few does.
    QTest::newRow("101") << Shares { 1, 3, 9, 21, 23, 23, 16, 5, 0, 0 } << qint64(101) << false;
    QTest::newRow("all at full flow")
        << Shares { 100, 0, 0, 0, 0, 0, 0, 0, 0, 0 } << qint64(100) << true;
    QTest::newRow("all at 10 %") << Shares { 0, 0, 0, 0, 0, 0, 0, 0, 0, 100 } << qint64(100)
                                 << true;
    QTest::newRow("empty") << Shares {} << qint64(0) << false;
    // 2 x 2147483647 + 102 = 2^32 + 100: a 32-bit sum would wrap around to 100.
    QTest::newRow("no 32-bit wrap-around")
        << Shares { IntMax, IntMax, 102, 0, 0, 0, 0, 0, 0, 0 } << (qint64(1) << 32) + 100 << false;
}

void tst_DutyCycle::total()
{
    QFETCH(Shares, from100To10);
    QFETCH(qint64, total);
    QFETCH(bool, complete);

    const DutyCycle duty = dutyCycleFrom100To10(from100To10);
    QCOMPARE(dutyTotal(duty), total);
    QCOMPARE(dutyTotalIsComplete(duty), complete);
}

// Eleven bars: 0 at 0 % flow, then 10 %, 20 %, ..., 100 %.
void tst_DutyCycle::bars()
{
    const auto bars = dutyBars(dutyCycleFrom100To10(DefaultFrom100To10));
    const std::array<double, 11> expected { 0, 0, 0, 5, 16, 23, 23, 21, 9, 3, 0 };
    QCOMPARE(bars.size(), std::size_t(11));
    // Whole percentages are exact as doubles, so the arrays can be compared for equality. Bar i +
    // 1 holds the share at index i: the 16 at index 3 (40 %) is bar 4.
    QCOMPARE(bars, expected);

    const auto full = dutyBars(dutyCycleFrom100To10({ 100, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    QCOMPARE(full[0], 0.0);
    QCOMPARE(full[10], 100.0);
}

void tst_DutyCycle::roundHalfToEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("rounded");

    // A tie goes to the even neighbour, here 0, where std::round would give 1.
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    // Separates this rounding from floor(x + 0.5), which gives -3 here.
    QTest::newRow("-3.5") << -3.5 << -4.0;
    // Just beside a half there is no tie, and the nearest whole number wins whether it is even or
    // odd.
    QTest::newRow("2.4999") << 2.4999 << 2.0;
    QTest::newRow("2.5001") << 2.5001 << 3.0;
    QTest::newRow("-0.6") << -0.6 << -1.0;
    QTest::newRow("8736.5") << 8736.5 << 8736.0;
    QTest::newRow("8737.5") << 8737.5 << 8738.0;
    QTest::newRow("whole") << 2000.0 << 2000.0;
}

void tst_DutyCycle::roundHalfToEven()
{
    QFETCH(double, x);
    QFETCH(double, rounded);
    // The leading :: is required, since the test slot of the same name hides the free function.
    QCOMPARE(::roundHalfToEven(x), rounded);
}

void tst_DutyCycle::operatingHours_data()
{
    QTest::addColumn<double>("hoursPerDay");
    QTest::addColumn<double>("daysPerWeek");
    QTest::addColumn<double>("weeksPerYear");
    // The rounded product is kept apart from the hours because the two differ for a full year:
    // 8736 becomes 8760.
    QTest::addColumn<int>("roundedProduct");
    QTest::addColumn<int>("hours");
    QTest::addColumn<bool>("captionedPerYear");

    // 24 x 7 x 52 = 8736 is a full year of 8760 hours, but keeps the "hours" caption.
    QTest::newRow("24 x 7 x 52") << 24.0 << 7.0 << 52.0 << 8736 << 8760 << false;
    QTest::newRow("8 x 5 x 50") << 8.0 << 5.0 << 50.0 << 2000 << 2000 << false;
    // 24 x 7.3 x 50 = 8760 (up to the last bit): a product of 8760 itself is "Hours / Year".
    QTest::newRow("24 x 7.3 x 50") << 24.0 << 7.3 << 50.0 << 8760 << 8760 << true;
    QTest::newRow("24 x 365 x 1") << 24.0 << 365.0 << 1.0 << 8760 << 8760 << true;
    // One week more or less than 52 is left as calculated; the replacement applies to 8736 itself,
    // not to a range around it.
    QTest::newRow("24 x 7 x 53") << 24.0 << 7.0 << 53.0 << 8904 << 8904 << false;
    QTest::newRow("24 x 7 x 51") << 24.0 << 7.0 << 51.0 << 8568 << 8568 << false;
    QTest::newRow("nothing") << 0.0 << 5.0 << 50.0 << 0 << 0 << false;
    // Halves go to the even number.
    QTest::newRow("12.5 hours") << 12.5 << 1.0 << 1.0 << 12 << 12 << false;
    QTest::newRow("13.5 hours") << 13.5 << 1.0 << 1.0 << 14 << 14 << false;
    QTest::newRow("0.5 x 5 x 1 = 2.5") << 0.5 << 5.0 << 1.0 << 2 << 2 << false;
    QTest::newRow("1.5 x 5 x 1 = 7.5") << 1.5 << 5.0 << 1.0 << 8 << 8 << false;
    // 8736.5 rounds to the even 8736, which is then taken as a full year.
    QTest::newRow("8736.5") << 8736.5 << 1.0 << 1.0 << 8736 << 8760 << false;
    // The tie below 8736 goes up to it, so 8735.5 also counts as a full year, while 8737.5 goes to
    // 8738 and stays there.
    QTest::newRow("8735.5") << 8735.5 << 1.0 << 1.0 << 8736 << 8760 << false;
    QTest::newRow("8737.5") << 8737.5 << 1.0 << 1.0 << 8738 << 8738 << false;
    // The caption depends on the rounded product, not the raw one: 8759.6 becomes 8760 and is
    // captioned per year.
    QTest::newRow("8759.6") << 8759.6 << 1.0 << 1.0 << 8760 << 8760 << true;
    QTest::newRow("days as a fraction") << 8.0 << 4.5 << 52.0 << 1872 << 1872 << false;
    // The largest 32-bit integer is exact as a double and is still accepted.
    QTest::newRow("largest") << 2147483647.0 << 1.0 << 1.0 << IntMax << IntMax << false;
}

void tst_DutyCycle::operatingHours()
{
    QFETCH(double, hoursPerDay);
    QFETCH(double, daysPerWeek);
    QFETCH(double, weeksPerYear);
    QFETCH(int, roundedProduct);
    QFETCH(int, hours);
    QFETCH(bool, captionedPerYear);

    const OperatingHours result = ::operatingHours(hoursPerDay, daysPerWeek, weeksPerYear);
    QVERIFY(result.ok);
    QCOMPARE(result.roundedProduct, roundedProduct);
    QCOMPARE(result.hours, hours);
    QCOMPARE(result.captionedPerYear, captionedPerYear);
}

void tst_DutyCycle::operatingHoursFailures_data()
{
    QTest::addColumn<double>("hoursPerDay");
    QTest::addColumn<double>("daysPerWeek");
    QTest::addColumn<double>("weeksPerYear");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite hours") << inf << 5.0 << 50.0;
    // Infinity times 0 is NaN, so a test for infinity alone would miss this row.
    QTest::newRow("infinite times nothing") << inf << 0.0 << 50.0;
    QTest::newRow("not a number") << 8.0 << nan << 50.0;
    // The factors are finite, but 1e200 x 1e200 already overflows to infinity.
    QTest::newRow("overflow") << 1e200 << 1e200 << 1e200;
    // The product 1e12 is a finite double, yet too large for the int result.
    QTest::newRow("beyond 32 bits") << 1e6 << 1e3 << 1e3;
    // 2147483647.5 rounds to the even 2147483648, one past the largest 32-bit integer.
    QTest::newRow("rounds past 32 bits") << 2147483647.5 << 1.0 << 1.0;
    QTest::newRow("below 32 bits") << -1e10 << 1.0 << 1.0;
}

void tst_DutyCycle::operatingHoursFailures()
{
    QFETCH(double, hoursPerDay);
    QFETCH(double, daysPerWeek);
    QFETCH(double, weeksPerYear);

    const OperatingHours result = ::operatingHours(hoursPerDay, daysPerWeek, weeksPerYear);
    QVERIFY(!result.ok);
    // A failed result carries zeros and no caption, not a partly calculated value.
    QCOMPARE(result.hours, 0);
    QCOMPARE(result.roundedProduct, 0);
    QVERIFY(!result.captionedPerYear);
}

void tst_DutyCycle::hoursAtStep_data()
{
    QTest::addColumn<Shares>("from100To10");
    QTest::addColumn<int>("operatingHours");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("hours");

    // 2000 x 23 / 100 = 460 at 60 % and at 50 %.
    QTest::newRow("2000 h, 23 % at 60 %") << DefaultFrom100To10 << 2000 << 5 << 460.0;
    QTest::newRow("2000 h, 23 % at 50 %") << DefaultFrom100To10 << 2000 << 4 << 460.0;
    // 2000 x 5 / 100 = 100 at 30 %; 2000 x 3 / 100 = 60 at 90 %.
    QTest::newRow("2000 h, 5 % at 30 %") << DefaultFrom100To10 << 2000 << 2 << 100.0;
    QTest::newRow("2000 h, 3 % at 90 %") << DefaultFrom100To10 << 2000 << 8 << 60.0;
    QTest::newRow("2000 h, 0 % at 100 %") << DefaultFrom100To10 << 2000 << 9 << 0.0;
    // 8760 x 21 / 100 = 1839.6 at 70 %.
    QTest::newRow("8760 h, 21 % at 70 %") << DefaultFrom100To10 << 8760 << 6 << 1839.6;
    QTest::newRow("8760 h, all at 100 %")
        << Shares { 100, 0, 0, 0, 0, 0, 0, 0, 0, 0 } << 8760 << 9 << 8760.0;
    QTest::newRow("no hours") << DefaultFrom100To10 << 0 << 4 << 0.0;
}

void tst_DutyCycle::hoursAtStep()
{
    QFETCH(Shares, from100To10);
    QFETCH(int, operatingHours);
    QFETCH(int, index);
    QFETCH(double, hours);

    const DutyHours result = dutyHours(dutyCycleFrom100To10(from100To10), operatingHours);
    // QCOMPARE on doubles allows a small relative difference, which 1839.6 needs because it has no
    // exact binary form.
    QCOMPARE(result.atStep[index], hours);
    QCOMPARE(result.inTable[index], hours);
}

// hours x percent is a whole number, so one division by 100 gives the nearest
// double: 100 h x 7 % is exactly 7, where 0.07 x 100 would be 7.000000000000001.
void tst_DutyCycle::hoursAtStepDivideTheExactProduct()
{
    const DutyHours result = dutyHours(dutyCycleFrom100To10({ 7, 0, 0, 0, 0, 0, 0, 0, 0, 0 }), 100);
    // Compared with == on purpose: QCOMPARE would also accept 7.000000000000001. The table value
    // below is held to a tolerance instead. The 7 % is entered first, for 100 % flow, and so lands
    // at index 9.
    QVERIFY(result.atStep[9] == 7.0);
    QVERIFY(std::fabs(result.inTable[9] - 7.0) < 1e-12);
}

// Runs the tests without creating an application object. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(tst_DutyCycle)
#include "tst_DutyCycle.moc"
