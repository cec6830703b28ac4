#include "core/engine/Energy.h"

#include <QTest>
#include <cmath>
#include <limits>

using Power = std::array<double, PowerPointCount>;
using StepHours = std::array<double, DutyStepCount>;
Q_DECLARE_METATYPE(Power)
Q_DECLARE_METATYPE(StepHours)

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Input power p / 10 HP at p % flow: k HP at the step k x 10 %.
Power tenthOfFlow()
{
    Power power {};
    for (int p = 0; p < PowerPointCount; ++p)
        power[p] = p / 10.0;
    return power;
}

// Only the steps 10 %, 20 %, ..., 100 % count: every other point is huge.
Power hugeBetweenSteps(double atSteps)
{
    Power power {};
    for (int p = 0; p < PowerPointCount; ++p)
        power[p] = p % 10 == 0 ? atSteps : 1e9;
    return power;
}

// The hours of 8 x 5 x 50 = 2000 h with the default duty cycle (0, 0, 5, 16, 23,
// 23, 21, 9, 3, 0 % from 10 % up to 100 %): 2000 x share / 100.
const StepHours DefaultAt2000 { 0, 0, 100, 320, 460, 460, 420, 180, 60, 0 };

} // namespace

class tst_Energy : public QObject
{
    Q_OBJECT

private slots:
    void kilowatts();
    void annualEnergy_data();
    void annualEnergy();
    void perStep();
    void failures_data();
    void failures();
    void powerCurve();
    void bars();
};

void tst_Energy::kilowatts()
{
    QCOMPARE(kilowattsFromHorsepower(10), 7.46);
    QCOMPARE(kilowattsFromHorsepower(1), 0.746);
    QCOMPARE(kilowattsFromHorsepower(0), 0.0);
}

void tst_Energy::annualEnergy_data()
{
    QTest::addColumn<Power>("power");
    QTest::addColumn<StepHours>("hours");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("cost");

    // 10 HP at 50 % for 460 h: 0.746 x 460 x 10 = 3431.6 kWh; at 0.10 per kWh 343.16.
    Power tenAtHalf {};
    tenAtHalf[50] = 10;
    QTest::newRow("10 HP at 50 % for 460 h")
        << tenAtHalf << StepHours { 0, 0, 0, 0, 460, 0, 0, 0, 0, 0 } << 0.10 << 3431.6 << 343.16;
    // k HP at step k for the default 2000 h: the sum of hours x k is
    // 100 x 3 + 320 x 4 + 460 x 5 + 460 x 6 + 420 x 7 + 180 x 8 + 60 x 9 = 11560,
    // times 0.746 is 8623.76 kWh; at 0.08 per kWh 689.9008.
    QTest::newRow("default duty at 2000 h")
        << tenthOfFlow() << DefaultAt2000 << 0.08 << 8623.76 << 689.9008;
    // The points between the steps are never used: 1 HP at every step,
    // 2000 h in all, 0.746 x 2000 = 1492 kWh.
    QTest::newRow("only the steps count")
        << hugeBetweenSteps(1) << DefaultAt2000 << 1.0 << 1492.0 << 1492.0;
    // The power at 0 % flow is not a step either: 5 HP there and nothing else.
    Power onlyAtZero {};
    onlyAtZero[0] = 5;
    QTest::newRow("0 % flow is no step") << onlyAtZero << DefaultAt2000 << 1.0 << 0.0 << 0.0;
    QTest::newRow("no hours") << tenthOfFlow() << StepHours {} << 0.08 << 0.0 << 0.0;
    QTest::newRow("free electricity") << tenthOfFlow() << DefaultAt2000 << 0.0 << 8623.76 << 0.0;
}

void tst_Energy::annualEnergy()
{
    QFETCH(Power, power);
    QFETCH(StepHours, hours);
    QFETCH(double, price);
    QFETCH(double, total);
    QFETCH(double, cost);

    const AnnualEnergy energy = ::annualEnergy(power, hours, price);
    QVERIFY(energy.ok);
    QVERIFY(std::fabs(energy.total - total) < 1e-9);
    QVERIFY(std::fabs(energy.cost - cost) < 1e-9);
}

// Each step by hand from 0.746 x hours x k HP (see annualEnergy_data).
void tst_Energy::perStep()
{
    const AnnualEnergy energy = ::annualEnergy(tenthOfFlow(), DefaultAt2000, 0.08);
    const StepHours expected { 0, 0, 223.8, 954.88, 1715.8, 2058.96, 2193.24, 1074.24, 402.84, 0 };
    for (int i = 0; i < DutyStepCount; ++i)
        QVERIFY2(std::fabs(energy.perStep[i] - expected[i]) < 1e-9, qPrintable(QString::number(i)));
}

namespace {

Power tenthOfFlowWith(int point, double value)
{
    Power power = tenthOfFlow();
    power[point] = value;
    return power;
}

} // namespace

void tst_Energy::failures_data()
{
    QTest::addColumn<Power>("power");
    QTest::addColumn<double>("price");
    QTest::addColumn<bool>("ok");

    QTest::newRow("infinite power at a step") << tenthOfFlowWith(50, Inf) << 0.1 << false;
    QTest::newRow("NaN power at a step") << tenthOfFlowWith(100, NaN) << 0.1 << false;
    // NaN x 0 hours is still NaN.
    QTest::newRow("NaN power at a step without hours") << tenthOfFlowWith(10, NaN) << 0.1 << false;
    // 0.746 x 460 x 1e307 is beyond the largest double.
    QTest::newRow("overflow at a step") << tenthOfFlowWith(50, 1e307) << 0.1 << false;
    // 1.5e305 HP everywhere: each step at most 0.746 x 460 x 1.5e305 = 5.1e307,
    // but the total 0.746 x 2000 x 1.5e305 = 2.2e308 is beyond the largest double.
    QTest::newRow("total overflows") << hugeBetweenSteps(1.5e305) << 0.1 << false;
    QTest::newRow("infinite price") << tenthOfFlow() << Inf << false;
    QTest::newRow("NaN price") << tenthOfFlow() << NaN << false;
    QTest::newRow("cost overflows") << tenthOfFlowWith(50, 1e300) << 1e10 << false;
    // Points between the steps and at 0 % flow are never read.
    QTest::newRow("NaN between steps") << tenthOfFlowWith(55, NaN) << 0.1 << true;
    QTest::newRow("infinite at 0 %") << tenthOfFlowWith(0, Inf) << 0.1 << true;
}

void tst_Energy::failures()
{
    QFETCH(Power, power);
    QFETCH(double, price);
    QFETCH(bool, ok);

    const AnnualEnergy energy = ::annualEnergy(power, DefaultAt2000, price);
    QCOMPARE(energy.ok, ok);
    QVERIFY(std::isfinite(energy.total));
    QVERIFY(std::isfinite(energy.cost));
    for (double kwh : energy.perStep)
        QVERIFY(std::isfinite(kwh));
    if (!ok) {
        QCOMPARE(energy.total, 0.0);
        QCOMPARE(energy.cost, 0.0);
        QCOMPARE(energy.perStep, StepHours {});
    }
}

// One point per percent, 0.746 x the input power: p / 10 HP gives 0.0746 p kW.
void tst_Energy::powerCurve()
{
    const auto curve = powerCurveKw(tenthOfFlow());
    QCOMPARE(curve.size(), std::size_t(101));
    QCOMPARE(curve[0], 0.0);
    QVERIFY(std::fabs(curve[50] - 3.73) < 1e-12);
    QVERIFY(std::fabs(curve[37] - 2.7602) < 1e-12);
    QVERIFY(std::fabs(curve[100] - 7.46) < 1e-12);
}

// Eleven bars: 0 at 0 % flow, then the steps from 10 % up.
void tst_Energy::bars()
{
    const AnnualEnergy energy = ::annualEnergy(tenthOfFlow(), DefaultAt2000, 0.08);
    const auto bars = annualEnergyBars(energy);
    QCOMPARE(bars.size(), std::size_t(11));
    QCOMPARE(bars[0], 0.0);
    for (int i = 0; i < DutyStepCount; ++i)
        QCOMPARE(bars[i + 1], energy.perStep[i]);
}

QTEST_APPLESS_MAIN(tst_Energy)
#include "tst_Energy.moc"
