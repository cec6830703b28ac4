#include "core/app/AppState.h"
#include "core/engine/EnergyAndCosts.h"
#include "core/engine/SystemProfile.h"
#include "support/MainWindowFixture.h"

#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <limits>

// The duty cycle, the operating time, the cost totals, the savings and the
// payback as the main window shows them. The power profiles are filled by
// hand with simple curves, so every expected figure can be worked out from
// the formulas: energy = 0.746 kWh/HP x hours x input power, cost = price x
// energy, payback = (drive cost - initial cost difference - incentive) /
// (other annual savings + energy cost savings).
class tst_EnergyAndCosts : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

    static void setNotation(bool commaDecimal)
    {
        appState().DecimalChar = QLatin1Char(commaDecimal ? ',' : '.');
        appState().ThousandChar = QLatin1Char(commaDecimal ? '.' : ',');
    }

    // The same input power in HP at every percent of the flow.
    static void setFlatPower(SystemProfile& profile, double hp)
    {
        profile.InputPower.fill(hp);
        profile.InputPower[0] = 0;
    }

    // Step-2 and cost data with no savings of any kind: the default duty
    // cycle, 2000 operating hours, no costs but the drive price.
    void typeNeutralData()
    {
        m_program.type(
            texts({ "A101=8", "A102=5.0", "A103=50", "A104=0.1", "A105=50", "A108=0", "A109=0" }));
        for (int field = 126; field <= 143; ++field)
            m_program.type({ QStringLiteral("A%1=0").arg(field) });
    }

    void processAll()
    {
        m_program.engine().energy().ProcessDutyCycle();
        m_program.engine().energy().ComputeCostTotals();
        m_program.engine().energy().ComputeSavings();
    }

private slots:
    void init()
    {
        m_program.start();
        QVERIFY(m_program.window().created());
        m_program.startAnalysis(Application::Fan);
        setNotation(false);
        appState().CurrencySymbol = QStringLiteral("$");
        // The profiles of each test are set by hand.
        m_program.engine().energy().profiles() = SystemProfiles {};
        typeNeutralData();
        m_program.type(texts({ "R5=1" }));
        m_program.analysis().state().SystemDataInvalid = false;
        m_program.services().clearRecords();
    }

    void cleanup() { m_program.finish(); }

    void operatingTime_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("commaDecimal");
        QTest::addColumn<bool>("fromDutyView");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("caption");

        // 24 x 7 x 52 = 8736 is taken as the 8760 hours of a year, but keeps
        // the "hours" caption; only a product of 8760 itself (24 x 7.3 x 50)
        // is captioned per year. Halves of an hour round to the even number.
        // clang-format off
        QTest::newRow("24 x 7 x 52") << texts({ "A101=24", "A102=7.0", "A103=52" }) << false << false << "8,760" << "hours";
        QTest::newRow("24 x 7.3 x 50") << texts({ "A101=24", "A102=7.3", "A103=50" }) << false << false << "8,760" << "Hours / Year";
        QTest::newRow("8 x 5 x 50") << texts({ "A101=8", "A102=5.0", "A103=50" }) << false << false << "2,000" << "hours";
        QTest::newRow("1 x 2.5 x 1, down to even") << texts({ "A101=1", "A102=2.5", "A103=1" }) << false << false << "2" << "hours";
        QTest::newRow("1 x 3.5 x 1, up to even") << texts({ "A101=1", "A102=3.5", "A103=1" }) << false << false << "4" << "hours";
        QTest::newRow("comma notation") << texts({ "A101=8", "A102=5,0", "A103=50" }) << true << false << "2.000" << "hours";
        // The duty cycle view reads its own copies; step 2 holds other values.
        QTest::newRow("duty cycle view") << texts({ "A101=1", "A102=1.0", "A103=1", "A101A=24", "A102A=7.0", "A103A=52" }) << false << true << "8,760" << "hours";
        QTest::newRow("step 2, view closed") << texts({ "A101=1", "A102=1.0", "A103=1", "A101A=24", "A102A=7.0", "A103A=52" }) << false << false << "1" << "hours";
        // clang-format on
    }

    void operatingTime()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, commaDecimal);
        QFETCH(bool, fromDutyView);
        QFETCH(QString, hours);
        QFETCH(QString, caption);
        setNotation(commaDecimal);
        m_program.type(fields);
        m_program.get("DutyCyclePanel")->setVisible(fromDutyView);

        m_program.engine().energy().ProcessDutyCycle();

        QVERIFY(!m_program.analysis().state().SystemDataInvalid);
        const QString total = hours + QLatin1Char(' ') + caption;
        QCOMPARE(m_program.text("SYSTEMFLOWTOTAL"), hours);
        QCOMPARE(m_program.text("TOTHOURS"), total);
        QCOMPARE(m_program.text("TOTHOURS2"), total);
    }

    // Hours that do not fit a whole number of the program make the data
    // invalid; the figures shown stay those of the last usable time.
    void operatingTimeOutOfRange()
    {
        m_program.engine().energy().ProcessDutyCycle();
        QCOMPARE(m_program.text("SYSTEMFLOWTOTAL"), QStringLiteral("2,000"));
        m_program.type(texts({ "A101=1e9", "A111=2" }));

        m_program.engine().energy().ProcessDutyCycle();

        QVERIFY(m_program.analysis().state().SystemDataInvalid);
        QCOMPARE(m_program.text("SYSTEMFLOWTOTAL"), QStringLiteral("2,000"));
        QCOMPARE(m_program.text("TOTHOURS2"), QStringLiteral("2,000 hours"));
        QCOMPARE(m_program.engine().energy().operatingHoursPerYear(), 2000);
        // The duty cycle itself was read before the time.
        QCOMPARE(m_program.text("DUTYTOTAL"), QStringLiteral("99 %"));
        m_program.expectFiniteNumbers();
    }

    // The operating time table of step 5 with the default duty cycle
    // (0, 3, 9, 21, 23, 23, 16, 5, 0, 0 % from 100 % down to 10 %) and
    // 8 x 5 x 50 = 2000 hours: a 23 % step gets 460 hours.
    void operatingTimeTable()
    {
        m_program.engine().energy().ProcessDutyCycle();
        m_program.expectTexts(
            texts({ "OT100H=0", "OT90H=60", "OT80H=180", "OT70H=420", "OT60H=460", "OT50H=460",
                "OT40H=320", "OT30H=100", "OT20H=0", "OT10H=0", "OT100P=0", "OT90P=3", "OT80P=9",
                "OT70P=21", "OT60P=23", "OT50P=23", "OT40P=16", "OT30P=5", "OT20P=0", "OT10P=0" }));
        QCOMPARE(m_program.engine().energy().operatingHoursPerYear(), 2000);
        QCOMPARE(m_program.engine().energy().hoursAtStep()[4], 460.0); // 50 % flow
    }

    void dutyTotal_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("shares");

        // clang-format off
        QTest::newRow("defaults") << QStringList() << 100 << QStringList();
        QTest::newRow("90 % for 2 instead of 3") << texts({ "A111=2" }) << 99 << texts({ "OT90P=2" });
        QTest::newRow("100 % all the time") << texts({ "A110=100", "A111=0", "A112=0", "A113=0", "A114=0", "A115=0", "A116=0", "A117=0" }) << 100 << texts({ "OT100P=100" });
        QTest::newRow("above 100") << texts({ "A119=50" }) << 150 << texts({ "OT10P=50" });
        // Only the first five characters of a share count.
        QTest::newRow("cut to five characters") << texts({ "A117=000005" }) << 95 << texts({ "OT30P=00000" });
        QTest::newRow("empty share") << texts({ "A116=" }) << 84 << texts({ "OT40P=" });
        // clang-format on
    }

    void dutyTotal()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, total);
        QFETCH(QStringList, shares);
        m_program.type(fields);

        m_program.engine().energy().ProcessDutyCycle();

        QCOMPARE(m_program.engine().energy().dutyCycleTotal(), double(total));
        auto* shown = m_program.get<QLabel>("DUTYTOTAL");
        QCOMPARE(shown->text(), QString::number(total) + QStringLiteral(" %"));
        QCOMPARE(shown->palette().color(QPalette::WindowText),
            total == 100 ? QColor(Qt::black) : QColor(Qt::red));
        m_program.expectTexts(shares);
        QVERIFY(!m_program.analysis().state().SystemDataInvalid);
        // The duty cycle bars follow: a bar at 0 % flow, then 10 % .. 100 %.
        const QBarSet* bars = m_program.bars("DutyChart", "DutySeries1");
        QCOMPARE(bars->count(), 11);
        qreal sum = 0;
        for (int i = 0; i < bars->count(); ++i)
            sum += bars->at(i);
        QCOMPARE(sum, qreal(total));

        // Leaving the duty cycle view is refused unless the total is 100.
        m_program.window().navigation().BitBtn3Click();
        QCOMPARE(m_program.services().messageKeys(),
            total == 100 ? QStringList() : QStringList { QStringLiteral("IDS_14") });
    }

    void costTotals_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("commaDecimal");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QStringList>("totals");

        // Each total is the sum of its items, shown as a whole amount with
        // thousands separators, a space and the currency symbol.
        const QStringList items = texts({ "A126=1000", "A127=2000", "A128=3000", "A129=400",
            "A130=5", "A131=1", "A132=2", "A133=3", "A134=4", "A135=5", "A136=100", "A137=20",
            "A138=3", "A139=0", "A140=1000000", "A141=1000000", "A142=1000000", "A143=1000000" });
        // clang-format off
        QTest::newRow("dollars") << items << false << "$" << texts({ "TOTAL_INI_COST_DRIVE=6,405 $", "TOTAL_INI_COST_COMPARE=15 $", "TOTAL_ANU_COST_DRIVE=123 $", "TOTAL_ANU_COST_COMPARE=4,000,000 $" });
        QTest::newRow("euros, comma notation") << items << true << "€" << texts({ "TOTAL_INI_COST_DRIVE=6.405 €", "TOTAL_INI_COST_COMPARE=15 €", "TOTAL_ANU_COST_DRIVE=123 €", "TOTAL_ANU_COST_COMPARE=4.000.000 €" });
        QTest::newRow("no symbol") << items << false << "" << texts({ "TOTAL_INI_COST_DRIVE=6,405", "TOTAL_INI_COST_COMPARE=15", "TOTAL_ANU_COST_DRIVE=123", "TOTAL_ANU_COST_COMPARE=4,000,000" });
        // 100 + 20 + 3 + 0.5 = 123.5 rounds away from zero.
        QTest::newRow("half up") << texts({ "A136=100", "A137=20", "A138=3", "A139=0.5" }) << false << "$" << texts({ "TOTAL_ANU_COST_DRIVE=124 $", "TOTAL_INI_COST_DRIVE=0 $" });
        // An item that is not a number counts with its usable start.
        QTest::newRow("empty and cut items") << texts({ "A131=", "A132=12x", "A133=3" }) << false << "$" << texts({ "TOTAL_INI_COST_COMPARE=15 $" });
        // clang-format on
    }

    void costTotals()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, commaDecimal);
        QFETCH(QString, currency);
        QFETCH(QStringList, totals);
        setNotation(commaDecimal);
        appState().CurrencySymbol = currency;
        m_program.type(fields);

        m_program.engine().energy().ComputeCostTotals();
        m_program.expectTexts(totals);

        // The savings page shows the same totals.
        m_program.engine().energy().ComputeSavings();
        QCOMPARE(m_program.text("INITCOSTDRIVE"), m_program.text("TOTAL_INI_COST_DRIVE"));
        QCOMPARE(m_program.text("INITCOSTCOMPARE"), m_program.text("TOTAL_INI_COST_COMPARE"));
        QCOMPARE(m_program.text("OTHERCOSTDRIVE"), m_program.text("TOTAL_ANU_COST_DRIVE"));
        QCOMPARE(m_program.text("OTHERCOSTCOMPARE"), m_program.text("TOTAL_ANU_COST_COMPARE"));
        m_program.expectFiniteNumbers();
    }

    // 10 HP at 50 % flow for 460 hours a year (23 % of 2000) is
    // 0.746 x 460 x 10 = 3431.6 kWh; at 10 $/kWh that costs 34,316 $.
    void energyOfOneStep()
    {
        m_program.engine().energy().profiles().Drive.InputPower[50] = 10;
        m_program.type(texts({ "A104=10" }));
        processAll();

        m_program.expectTexts(texts({ "DRIVETOTALKWHR=3,432", "ENERGYCOSTDRIVE=34,316 $",
            "ENERGYCOSTSAVINGS=-34,316 $", "PAYBACKLABEL=More than 5 years" }));
        QCOMPARE(m_program.engine().energy().savings().energyCostSavings, -34316.0);
        QVERIFY(!m_program.analysis().state().SystemDataInvalid);
    }

    void payback_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("powerUnit");
        QTest::addColumn<bool>("commaDecimal");
        QTest::addColumn<QString>("payback");
        QTest::addColumn<double>("years");

        // No energy figures: the savings per year are the comparison system's
        // other annual costs A140 less the drive's A136.
        // clang-format off
        QTest::newRow("5 years") << texts({ "A109=5000", "A140=1000" }) << 0 << false << "5.00 Years" << 5.0;
        QTest::newRow("5.001 years") << texts({ "A109=5001", "A140=1000" }) << 0 << false << "More than 5 years" << 5.001;
        QTest::newRow("2.347 years") << texts({ "A109=2347", "A140=1000" }) << 0 << false << "2.35 Years" << 2.347;
        QTest::newRow("2.345 years, half up") << texts({ "A109=2345", "A140=1000" }) << 0 << false << "2.35 Years" << 2.345;
        QTest::newRow("plain point in comma notation") << texts({ "A109=2347", "A140=1000" }) << 0 << true << "2.35 Years" << 2.347;
        QTest::newRow("0.011 years") << texts({ "A109=11", "A140=1000" }) << 0 << false << "0.01 Years" << 0.011;
        QTest::newRow("0.01 years") << texts({ "A109=10", "A140=1000" }) << 0 << false << "Immediate" << 0.01;
        // The comparison system costs 1000 more at the start than the drive system
        // without the drive: no extra investment at all.
        QTest::newRow("no extra cost") << texts({ "A109=1000", "A131=1000", "A140=1000" }) << 0 << false << "Immediate" << 0.0;
        QTest::newRow("negative") << texts({ "A109=1000", "A131=3000", "A140=1000" }) << 0 << false << "Immediate" << -2.0;
        // 50 $/HP on a 20 HP motor: an incentive of 1000; (3000 - 1000) / 1000.
        QTest::newRow("incentive") << texts({ "A109=3000", "A108=50", "A105=20", "A140=1000" }) << 0 << false << "2.00 Years" << 2.0;
        // With the power in kW the incentive is per kW, as its label says:
        // 50 per kW on a 20 kW motor is 1000 (not 50 x 26.8 HP).
        QTest::newRow("incentive, kW") << texts({ "A109=3000", "A108=50", "A105=20", "A140=1000" }) << 1 << false << "2.00 Years" << 2.0;
        QTest::newRow("no savings") << texts({ "A109=1000" }) << 0 << false << "More than 5 years" << 10000.0;
        QTest::newRow("savings below 0") << texts({ "A109=1000", "A136=500" }) << 0 << false << "More than 5 years" << 10000.0;
        // clang-format on
    }

    void payback()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, powerUnit);
        QFETCH(bool, commaDecimal);
        QFETCH(QString, payback);
        QFETCH(double, years);
        appState().PowerUnit = powerUnit;
        setNotation(commaDecimal);
        m_program.type(fields);

        processAll();

        QCOMPARE(m_program.text("PAYBACKLABEL"), payback);
        QVERIFY(qFuzzyCompare(1 + m_program.engine().energy().savings().payback.years, 1 + years));
        QVERIFY(!m_program.analysis().state().SystemDataInvalid);
        m_program.expectFiniteNumbers();
    }

    // A whole analysis: drive 10 HP and constant volume 20 HP at every flow,
    // 2000 hours, 0.1 $/kWh. Energy: 0.746 x 2000 x 10 = 14920 kWh, 1492 $;
    // constant volume twice that. Energy savings 1492, other annual savings
    // 500 - 100 = 400, so 1892 a year. Drive extra initial cost 10000 -
    // (2000 - 500) = 8500, incentive 10 x 50 = 500, payback 8000 / 1892 = 4.228.
    void savingsPage()
    {
        setFlatPower(m_program.engine().energy().profiles().Drive, 10);
        setFlatPower(m_program.engine().energy().profiles().ConstantVolume, 20);
        setFlatPower(m_program.engine().energy().profiles().Cycling, 5);
        m_program.type(texts({ "R1=1", "A109=10000", "A131=2000", "A126=500", "A140=500",
            "A136=100", "A108=10", "A105=50" }));
        processAll();

        m_program.expectTexts(texts({ "DRIVETOTALKWHR=14,920", "ENERGYCOSTDRIVE=1,492 $",
            "DRIVEPR=10,000 $", "INITCOSTCOMPARE=2,000 $", "INITCOSTDRIVE=500 $",
            "OTHERCOSTCOMPARE=500 $", "OTHERCOSTDRIVE=100 $", "INITIALCOSTSAVINGS=8,500 $",
            "ANNUALCOSTSAVINGS=400 $", "ENERGYCOSTSAVINGS=1,492 $", "UTILITYINCENTIVE=500 $",
            "PAYBACKLABEL=4.23 Years" }));

        // The net position after 0..5 years starts at minus the extra investment
        // less the incentive, and the chart's value axis starts 10 % below it.
        const PaybackSeries& series = m_program.engine().energy().savings().series;
        const double expected[] = { -8000, -6108, -4216, -2324, -432, 1460 };
        for (int year = 0; year <= 5; ++year)
            QVERIFY2(
                std::fabs(series[year] - expected[year]) < 1e-6, qPrintable(QString::number(year)));
        QVERIFY(m_program.engine().energy().savings().axis.fixedMinimum);
        QVERIFY(std::fabs(m_program.engine().energy().savings().axis.minimum + 8800) < 1e-6);
        // The payback chart shows the series.
        const QList<QPointF> points = m_program.line("PayBackChart1", "PaybackChart")->points();
        QCOMPARE(points.size(), 6);
        for (int year = 0; year <= 5; ++year)
            QVERIFY(std::fabs(points[year].y() - expected[year]) < 1e-6);

        // Against cycling (5 HP, 746 $ a year) the drive costs 746 $ more in
        // energy: 400 - 746 < 0 a year, no payback.
        m_program.type(texts({ "R2=1" }));
        m_program.engine().energy().ComputeSavings();
        m_program.expectTexts(
            texts({ "ENERGYCOSTSAVINGS=-746 $", "PAYBACKLABEL=More than 5 years" }));
        QVERIFY(!m_program.analysis().state().SystemDataInvalid);
        m_program.expectFiniteNumbers();
    }

    // A power that is not finite makes the data invalid; no label shows it.
    void nonFinitePower()
    {
        m_program.engine().energy().profiles().Drive.InputPower[50]
            = std::numeric_limits<double>::infinity();
        m_program.engine().energy().profiles().GuideVane.InputPower[70]
            = std::numeric_limits<double>::quiet_NaN();
        processAll();

        QVERIFY(m_program.analysis().state().SystemDataInvalid);
        m_program.expectFiniteNumbers();
        QCOMPARE(m_program.text("PAYBACKLABEL"), QStringLiteral("More than 5 years"));
    }

    void yearsCombo_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("years");
        QTest::newRow("1 Year") << 0 << 1;
        QTest::newRow("3 Years") << 2 << 3;
        QTest::newRow("5 Years") << 4 << 5;
    }

    void yearsCombo()
    {
        QFETCH(int, item);
        QFETCH(int, years);
        m_program.engine().connectControls();
        m_program.engine().connectControls();
        auto* combo = m_program.get<QComboBox>("YearsCombo");
        // From another item, so that the choice is a change.
        combo->setCurrentIndex(item == 0 ? 4 : 0);
        combo->setCurrentIndex(item);

        const QList<QAbstractAxis*> axes = m_program.chart("PayBackChart1")->axes(Qt::Horizontal);
        QCOMPARE(axes.size(), 1);
        auto* axis = qobject_cast<QValueAxis*>(axes.first());
        QVERIFY(axis);
        QCOMPARE(axis->max(), double(years));
        QCOMPARE(axis->min(), 0.0);
    }

    // The duty cycle view needs a complete step 2.
    void dutyCycleScreen()
    {
        m_program.type(texts({ "A122=", "A104=" }));
        m_program.window().navigation().DutyScreenClick();
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_20") });
        QVERIFY(!m_program.shown("DutyCyclePanel"));

        m_program.services().clearRecords();
        m_program.type(texts({ "A122=10", "A125=50", "A104=0.1", "A101=12" }));
        m_program.window().navigation().DutyScreenClick();
        QCOMPARE(m_program.services().messageKeys(), QStringList());
        QVERIFY(m_program.shown("DutyCyclePanel"));
        QCOMPARE(m_program.text("A101A"), QStringLiteral("12"));
    }
};

QTEST_MAIN(tst_EnergyAndCosts)
#include "tst_EnergyAndCosts.moc"
