/*
 * Runs the plausibility rules on sets of fan figures and compares all resulting warnings, written
 * as one text, with the expected text, so that an extra, missing or reordered warning fails the
 * row. In the tables NaN marks a figure that was not entered, since a column of doubles has no
 * empty value, and it becomes an empty optional before the call. A second test checks the search
 * for the lowest point of a drawn curve, which is the kind of point the negative pressure rule
 * takes as input.
 */
#include "core/engine/BaseUnits.h"
#include "core/engine/PlausibilityRules.h"

#include <QTest>
#include <cmath>

// The plausibility rules on plain figures of a fan in in wg, cfm and HP:
// which warnings they give, in their order, with the figure that looks
// wrong and the one it is measured against.
class tst_PlausibilityRules : public QObject
{
    Q_OBJECT

private:
    // "Rule figure/reference" for each warning, joined by "; ".
    static QString described(const QList<PlausibilityWarning>& warnings)
    {
        // Indexed by the numeric value of the rule, so the names must stand in the order of the
        // enumerators. A new rule needs its name here too, or the index runs past the end.
        static const char* const names[] = { "LowDesignEfficiency", "HeadBeyondShaftPower",
            "NegativeCurvePressure", "DriveBelowMotor" };
        QStringList parts;
        for (const PlausibilityWarning& warning : warnings)
            parts << QStringLiteral("%1 %2/%3")
                         .arg(QLatin1String(names[static_cast<int>(warning.rule)]))
                         .arg(warning.figure, 0, 'f', 2)
                         .arg(warning.reference, 0, 'f', 2);
        return parts.join(QStringLiteral("; "));
    }

    // Keeps NaN out of the rules: they get either a number or an empty optional, never a NaN that
    // would make every comparison false.
    static std::optional<double> given(double figure)
    {
        return std::isnan(figure) ? std::nullopt : std::optional<double>(figure);
    }

private slots:
    void warnings_data()
    {
        QTest::addColumn<double>("designFlow"); // NaN: not entered
        QTest::addColumn<double>("shaftPower");
        QTest::addColumn<double>("peak");
        QTest::addColumn<double>("motor");
        QTest::addColumn<double>("drive");
        QTest::addColumn<double>("lowestPressure"); // at 30000 cfm; NaN: no curve
        QTest::addColumn<QString>("expected");
        // The usual flow of 13519.25 is 85 % of 15905, so those rows sit exactly at the peak
        // efficiency and leave both efficiency rules silent.
        const double none = std::nan("");
        // Design head 4 in wg throughout; 6362 x 10 HP / 4 in wg = 15905 cfm
        // at 100 % efficiency.
        QTest::newRow("plausible") << 13519.25 << 10.0 << 85.0 << 15.0 << 15.0 << 0.5 << QString();
        // 5000 / 15905 = 31.44 %, below half of 85 %.
        QTest::newRow("efficiency below half of the peak")
            << 5000.0 << 10.0 << 85.0 << 15.0 << 15.0 << 0.5
            << QStringLiteral("LowDesignEfficiency 31.44/85.00");
        // 6800 / 15905 = 42.75 %, just above 42.5 %.
        QTest::newRow("just above half") << 6800.0 << 10.0 << 85.0 << 15.0 << 15.0 << 0.5
                                         << QString();
        // 20000 / 15905 = 125.75 %.
        QTest::newRow("head beyond the shaft power")
            << 20000.0 << 10.0 << 85.0 << 15.0 << 15.0 << 0.5
            << QStringLiteral("HeadBeyondShaftPower 125.75/100.00");
        // 15905 x 4 / (6362 x 10) is exactly 1, so the rule must warn only above 100 %, not at it.
        QTest::newRow("exactly 100 % passes")
            << 15905.0 << 10.0 << 100.0 << 15.0 << 15.0 << 0.5 << QString();
        // With 10 HP this flow gives 125.75 %; without a shaft power there is nothing to divide
        // by.
        QTest::newRow("no shaft power: no efficiency")
            << 20000.0 << none << 85.0 << 15.0 << 15.0 << 0.5 << QString();
        QTest::newRow("no design flow: no efficiency")
            << none << 10.0 << 85.0 << 15.0 << 15.0 << 0.5 << QString();
        // The same flow gives a warning when the peak of 85 % is known. The 31.44 % alone is no
        // reason for one.
        QTest::newRow("no peak: the low rule cannot judge")
            << 5000.0 << 10.0 << none << 15.0 << 15.0 << 0.5 << QString();
        // The reference in this warning is the flow at which the pressure occurs, not a limit.
        QTest::newRow("negative curve pressure")
            << 13519.25 << 10.0 << 85.0 << 15.0 << 15.0 << -0.3
            << QStringLiteral("NegativeCurvePressure -0.30/30000.00");
        QTest::newRow("zero curve pressure passes")
            << 13519.25 << 10.0 << 85.0 << 15.0 << 15.0 << 0.0 << QString();
        // The rule needs a small tolerance below zero, or curves that just touch zero would warn
        // by chance.
        QTest::newRow("a rounding error below zero passes")
            << 13519.25 << 10.0 << 85.0 << 15.0 << 15.0 << -1e-9 << QString();
        QTest::newRow("no curve") << 13519.25 << 10.0 << 85.0 << 15.0 << 15.0 << none << QString();
        QTest::newRow("drive below the motor")
            << 13519.25 << 10.0 << 85.0 << 15.0 << 10.0 << 0.5
            << QStringLiteral("DriveBelowMotor 10.00/15.00");
        QTest::newRow("drive as large as the motor")
            << 13519.25 << 10.0 << 85.0 << 15.0 << 15.0 << 0.5 << QString();
        QTest::newRow("no drive power yet")
            << 13519.25 << 10.0 << 85.0 << 15.0 << none << 0.5 << QString();
        // Three is the most that one set can give while the peak is at most 100 %: an efficiency
        // cannot be below half the peak and above 100 % at once.
        QTest::newRow("three at once, in their order")
            << 20000.0 << 10.0 << 85.0 << 15.0 << 7.5 << -1.0
            << QStringLiteral("HeadBeyondShaftPower 125.75/100.00; NegativeCurvePressure "
                              "-1.00/30000.00; DriveBelowMotor 7.50/15.00");
    }

    void warnings()
    {
        QFETCH(double, designFlow);
        QFETCH(double, shaftPower);
        QFETCH(double, peak);
        QFETCH(double, motor);
        QFETCH(double, drive);
        QFETCH(double, lowestPressure);
        QFETCH(QString, expected);
        PlausibilityFigures figures;
        figures.flowConstant = FanFlowConstant;
        figures.designHead = 4.0;
        figures.shaftPower = given(shaftPower);
        figures.designFlow = given(designFlow);
        figures.peakEfficiencyPercent = given(peak);
        figures.motorPower = given(motor);
        figures.drivePower = given(drive);
        // Flow and pressure are set as a pair; without a curve the optional stays empty.
        if (!std::isnan(lowestPressure))
            figures.lowestCurvePoint = CurvePressure { 30000, lowestPressure };
        QCOMPARE(described(plausibilityWarnings(figures)), expected);
    }

    // The lowest point of the drawn curve 2 - q^2 (design head 1, design
    // flow 100): the curve is drawn at whole percents from the start to the
    // end point.
    void lowestDrawnPressure_data()
    {
        QTest::addColumn<double>("startFlow");
        QTest::addColumn<double>("endFlow");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("flow");
        QTest::addColumn<double>("pressure");
        QTest::newRow("up to the design flow") << 0.0 << 100.0 << true << 100.0 << 1.0;
        QTest::newRow("up to twice the design flow") << 0.0 << 200.0 << true << 200.0 << -2.0;
        // Only whole percents count, so the last point is 150 %: 2 - 1.5^2 = -0.25. The slightly
        // lower pressure at 150.5 is not reported.
        QTest::newRow("end between two percents") << 0.0 << 150.5 << true << 150.0 << -0.25;
        // No percent lies between start and end, so there is no lowest point; the two zeros are
        // not compared.
        QTest::newRow("start after the end") << 150.0 << 100.0 << false << 0.0 << 0.0;
    }

    void lowestDrawnPressure()
    {
        QFETCH(double, startFlow);
        QFETCH(double, endFlow);
        QFETCH(bool, found);
        QFETCH(double, flow);
        QFETCH(double, pressure);
        CurveModel model;
        model.DesignHead = 1;
        // With a design flow of 100, flow and percent are the same number, and a design head of 1
        // leaves the polynomial unscaled.
        model.DesignFlow = 100;
        model.StartFlow = startFlow;
        model.EndFlow = endFlow;
        // The first coefficient belongs to q^2 and the third is the constant, which gives 2 - q^2.
        model.CurveCoefficients = { -1, 0, 2, 0 };
        // The :: reaches the free function, which this slot's own name would hide.
        const std::optional<CurvePressure> lowest = ::lowestDrawnPressure(model, false);
        QCOMPARE(lowest.has_value(), found);
        if (found) {
            QCOMPARE(lowest->flow, flow);
            QCOMPARE(lowest->pressure, pressure);
        }
    }
};

QTEST_APPLESS_MAIN(tst_PlausibilityRules)
#include "tst_PlausibilityRules.moc"
