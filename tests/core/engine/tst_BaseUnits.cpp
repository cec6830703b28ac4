/*
 * Checks the conversion between the units shown in input fields and the base units, which are cfm,
 * in wg, ft wg, GPM and HP in the rows here. A unit is chosen by application, quantity and a
 * selection code counted from 0; a code outside its table yields an empty optional instead of a
 * number. Worked values pin single factors, the round trip runs over all units that
 * displayUnitCount() reports, and the count test pins how many that must be.
 */
#include "core/engine/BaseUnits.h"

#include <QTest>

// The data tables store their cells by meta type, so both enums have to be declared here, at
// global scope and ahead of the first addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(Application)
Q_DECLARE_METATYPE(Quantity)

class tst_BaseUnits : public QObject
{
    Q_OBJECT

private slots:
    void fieldToBase_data();
    void fieldToBase();
    void codesWithoutUnit_data();
    void codesWithoutUnit();
    void roundTrip_data();
    void roundTrip();
    void unitCounts_data();
    void unitCounts();
    void flowConstants();
};

void tst_BaseUnits::fieldToBase_data()
{
    QTest::addColumn<Application>("application");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<int>("selection");
    QTest::addColumn<double>("field");
    QTest::addColumn<double>("base");

    // base = field / d with the factor d of the selected unit.
    // 382.594775 m3/min / 0.0283 = 13519.25 cfm.
    QTest::newRow("fan flow m3/min")
        << Application::Fan << Quantity::Flow << 1 << 382.594775 << 13519.25;
    // 996.328 Pa / 249.082 = 4 in wg.
    QTest::newRow("fan pressure Pa")
        << Application::Fan << Quantity::Pressure << 2 << 996.328 << 4.0;
    // 5.08 cm wg / 2.54 = 2 in wg.
    QTest::newRow("fan pressure cm wg")
        << Application::Fan << Quantity::Pressure << 1 << 5.08 << 2.0;
    // 0.4719474 m3/s / 0.0004719474 = 1000 cfm.
    QTest::newRow("fan flow m3/s")
        << Application::Fan << Quantity::Flow << 5 << 0.4719474 << 1000.0;
    // 4.335275 PSI / 0.4335275 = 10 ft wg.
    QTest::newRow("pump pressure PSI")
        << Application::Pump << Quantity::Pressure << 0 << 4.335275 << 10.0;
    // 2.98608 kPa / 2.98608 = 1 ft wg (the fan's kPa factor differs).
    QTest::newRow("pump pressure kPa")
        << Application::Pump << Quantity::Pressure << 3 << 2.98608 << 1.0;
    // 3.7853 l/min / 3.7853 = 1 GPM.
    QTest::newRow("pump flow l/min") << Application::Pump << Quantity::Flow << 4 << 37.853 << 10.0;
    // 41 kW / 0.746 = 54.9597855 HP.
    QTest::newRow("power kW") << Application::Fan << Quantity::Power << 1 << 41.0 << 41.0 / 0.746;
    // HP is itself the base unit, so its factor is 1 and the number passes unchanged.
    QTest::newRow("power HP") << Application::Pump << Quantity::Power << 0 << 41.0 << 41.0;
}

void tst_BaseUnits::fieldToBase()
{
    QFETCH(Application, application);
    QFETCH(Quantity, quantity);
    QFETCH(int, selection);
    QFETCH(double, field);
    QFETCH(double, base);

    const std::optional<double> value = toBaseUnits(application, quantity, selection, field);
    QVERIFY(value);
    // The tolerance is relative for large values and absolute below 1: 13519.25 may be off by
    // about 1.4e-5, a base value of 1 by 1e-9.
    QVERIFY2(qAbs(*value - base) < 1e-9 * qMax(1.0, qAbs(base)),
        qPrintable(QString::number(*value, 'g', 17)));
}

// Codes start at 0, so the first code without a unit equals the count. The same code can be valid
// elsewhere: 5 is m3/s for a fan flow but nothing for a fan pressure.
void tst_BaseUnits::codesWithoutUnit_data()
{
    QTest::addColumn<Application>("application");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<int>("selection");

    QTest::newRow("fan pressure 5") << Application::Fan << Quantity::Pressure << 5;
    QTest::newRow("pump flow 5") << Application::Pump << Quantity::Flow << 5;
    QTest::newRow("power 2") << Application::Fan << Quantity::Power << 2;
    QTest::newRow("negative") << Application::Fan << Quantity::Flow << -1;
    QTest::newRow("beyond the table") << Application::Pump << Quantity::Pressure << 6;
}

void tst_BaseUnits::codesWithoutUnit()
{
    QFETCH(Application, application);
    QFETCH(Quantity, quantity);
    QFETCH(int, selection);

    // The factor and both directions must agree on which codes exist, otherwise a value could be
    // shown in a unit from which it cannot be read back.
    QVERIFY(!displayUnitFactor(application, quantity, selection));
    QVERIFY(!toBaseUnits(application, quantity, selection, 1.0));
    QVERIFY(!fromBaseUnits(application, quantity, selection, 1.0));
}

void tst_BaseUnits::roundTrip_data()
{
    QTest::addColumn<Application>("application");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<int>("selection");

    // Rows come from the counts themselves, 5 + 6 + 2 for the fan and 6 + 5 + 2 for the pump, 26
    // in all. A count that is too small would silently drop rows; unitCounts() catches that.
    for (Application application : { Application::Fan, Application::Pump })
        for (Quantity quantity : { Quantity::Pressure, Quantity::Flow, Quantity::Power })
            for (int selection = 0; selection < displayUnitCount(application, quantity);
                 ++selection)
                QTest::addRow("%s %d %d", application == Application::Fan ? "fan" : "pump",
                    int(quantity), selection)
                    << application << quantity << selection;
}

// A wrong factor cancels out on the way there and back, so this test only shows that the two
// directions are inverse. The factors themselves are pinned in fieldToBase().
void tst_BaseUnits::roundTrip()
{
    QFETCH(Application, application);
    QFETCH(Quantity, quantity);
    QFETCH(int, selection);

    // Zero, a negative and a very small value are included because the conversion must not reject
    // or clamp by size or sign.
    for (double base : { 0.0, 13519.25, 4.0, -2.5, 1e-4 }) {
        const std::optional<double> field = fromBaseUnits(application, quantity, selection, base);
        QVERIFY(field);
        const std::optional<double> back = toBaseUnits(application, quantity, selection, *field);
        QVERIFY(back);
        QVERIFY(qAbs(*back - base) <= 1e-12 * qMax(1.0, qAbs(base)));
    }
}

void tst_BaseUnits::unitCounts_data()
{
    QTest::addColumn<Application>("application");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<int>("count");

    // in wg, cm wg, Pa, kPa, mBar / cfm, m3/min, m3/h, l/s, l/min, m3/s /
    // PSI, ft wg, m wg, kPa, MPa, Bar / GPM, m3/min, m3/h, l/s, l/min / HP, kW.
    QTest::newRow("fan pressure") << Application::Fan << Quantity::Pressure << 5;
    QTest::newRow("fan flow") << Application::Fan << Quantity::Flow << 6;
    QTest::newRow("pump pressure") << Application::Pump << Quantity::Pressure << 6;
    QTest::newRow("pump flow") << Application::Pump << Quantity::Flow << 5;
    QTest::newRow("power") << Application::Pump << Quantity::Power << 2;
}

void tst_BaseUnits::unitCounts()
{
    QFETCH(Application, application);
    QFETCH(Quantity, quantity);
    QFETCH(int, count);

    QCOMPARE(displayUnitCount(application, quantity), count);
}

// These constants scale the design flow: 6362 x 0.85 x 10 / 4 gives 13519.25 cfm, while 6356 would
// give 13506.5.
void tst_BaseUnits::flowConstants()
{
    // 6362 for fans, not the often quoted 6356.
    QCOMPARE(flowConstant(Application::Fan), 6362.0);
    QCOMPARE(flowConstant(Application::Pump), 3960.0);
}

QTEST_APPLESS_MAIN(tst_BaseUnits)
#include "tst_BaseUnits.moc"
