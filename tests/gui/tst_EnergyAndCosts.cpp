#include "core/analysis/GlobalState.h"
#include "core/app/AppState.h"
#include "core/engine/EnergyAndCosts.h"
#include "core/engine/SystemProfile.h"
#include "gui/mainwindow/TFANFORM.h"
#include "support/ScriptedServices.h"
#include "support/TemporarySettings.h"

#include <QAbstractButton>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <limits>
#include <memory>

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
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<ScriptedServices> m_services;
    std::unique_ptr<TFANFORM> m_window;

    template<class T = QWidget> T* get(const QString& name) const
    {
        T* widget = m_window->findChild<T*>(name);
        if (!widget)
            qFatal("no component %s", qPrintable(name));
        return widget;
    }

    QString label(const QString& name) const { return get<QLabel>(name)->text(); }
    EnergyAndCosts& energy() const { return m_window->engine().energy(); }

    static QStringList texts(std::initializer_list<const char*> entries)
    {
        QStringList list;
        for (const char* entry : entries)
            list << QString::fromUtf8(entry);
        return list;
    }

    // Applies "NAME=text" entries: the text of a field, or "1" to check a button.
    void type(const QStringList& entries)
    {
        for (const QString& entry : entries) {
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            const QString name = entry.left(equals);
            const QString text = entry.mid(equals + 1);
            if (auto* button = m_window->findChild<QAbstractButton*>(name))
                button->setChecked(text == QLatin1String("1"));
            else
                get<QLineEdit>(name)->setText(text);
        }
    }

    // Every "NAME=text" entry names a label that shows the text.
    void expectLabels(const QStringList& entries)
    {
        for (const QString& entry : entries) {
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            QCOMPARE(label(entry.left(equals)), entry.mid(equals + 1));
        }
    }

    // No label of the window shows a number that is not finite.
    void expectFiniteLabels()
    {
        static const QRegularExpression notFinite(
            QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption);
        for (const QLabel* shown : m_window->findChildren<QLabel*>())
            QVERIFY2(!shown->text().contains(notFinite),
                qPrintable(shown->objectName() + QLatin1String(": ") + shown->text()));
    }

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
        type(texts({ "A101=8", "A102=5.0", "A103=50", "A104=0.1", "A105=50", "A108=0", "A109=0" }));
        for (int field = 126; field <= 143; ++field)
            type({ QStringLiteral("A%1=0").arg(field) });
    }

    void processAll()
    {
        energy().ProcessDutyCycle();
        energy().ComputeCostTotals();
        energy().ComputeSavings();
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELMORA/KRV"),
            QStringLiteral("SETUP"))
            .setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));
        m_services = std::make_unique<ScriptedServices>();
        resetGlobalState();
        m_window = std::make_unique<TFANFORM>(*m_services);
        QVERIFY(m_window->created());
        m_window->show();
        m_window->analysis().chooseLanguage(EnglishLanguage);
        m_window->commands().FanAnalysisClick();
        m_window->analysis().showWizard();
        setNotation(false);
        appState().CurrencySymbol = QStringLiteral("$");
        // The profiles of each test are set by hand.
        energy().profiles() = SystemProfiles {};
        typeNeutralData();
        type(texts({ "R5=1" }));
        m_window->analysis().state().SystemDataInvalid = false;
        m_services->clearRecords();
    }

    void cleanup()
    {
        m_window->analysis().state().Modified = false;
        m_window->analysis().state().FanActive = m_window->analysis().state().PumpActive = false;
        m_window.reset();
        m_services.reset();
        m_settings.reset();
    }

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
        type(fields);
        get(QStringLiteral("DutyCyclePanel"))->setVisible(fromDutyView);

        energy().ProcessDutyCycle();

        QVERIFY(!m_window->analysis().state().SystemDataInvalid);
        const QString total = hours + QLatin1Char(' ') + caption;
        QCOMPARE(label(QStringLiteral("SYSTEMFLOWTOTAL")), hours);
        QCOMPARE(label(QStringLiteral("TOTHOURS")), total);
        QCOMPARE(label(QStringLiteral("TOTHOURS2")), total);
    }

    // Hours that do not fit a whole number of the program make the data
    // invalid; the figures shown stay those of the last usable time.
    void operatingTimeOutOfRange()
    {
        energy().ProcessDutyCycle();
        QCOMPARE(label(QStringLiteral("SYSTEMFLOWTOTAL")), QStringLiteral("2,000"));
        type(texts({ "A101=1e9", "A111=2" }));

        energy().ProcessDutyCycle();

        QVERIFY(m_window->analysis().state().SystemDataInvalid);
        QCOMPARE(label(QStringLiteral("SYSTEMFLOWTOTAL")), QStringLiteral("2,000"));
        QCOMPARE(label(QStringLiteral("TOTHOURS2")), QStringLiteral("2,000 hours"));
        QCOMPARE(energy().operatingHoursPerYear(), 2000);
        // The duty cycle itself was read before the time.
        QCOMPARE(label(QStringLiteral("DUTYTOTAL")), QStringLiteral("99 %"));
        expectFiniteLabels();
    }

    // The operating time table of step 5 with the default duty cycle
    // (0, 3, 9, 21, 23, 23, 16, 5, 0, 0 % from 100 % down to 10 %) and
    // 8 x 5 x 50 = 2000 hours: a 23 % step gets 460 hours.
    void operatingTimeTable()
    {
        energy().ProcessDutyCycle();
        expectLabels(
            texts({ "OT100H=0", "OT90H=60", "OT80H=180", "OT70H=420", "OT60H=460", "OT50H=460",
                "OT40H=320", "OT30H=100", "OT20H=0", "OT10H=0", "OT100P=0", "OT90P=3", "OT80P=9",
                "OT70P=21", "OT60P=23", "OT50P=23", "OT40P=16", "OT30P=5", "OT20P=0", "OT10P=0" }));
        QCOMPARE(energy().operatingHoursPerYear(), 2000);
        QCOMPARE(energy().hoursAtStep()[4], 460.0); // 50 % flow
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
        type(fields);

        energy().ProcessDutyCycle();

        QCOMPARE(energy().dutyCycleTotal(), double(total));
        auto* shown = get<QLabel>(QStringLiteral("DUTYTOTAL"));
        QCOMPARE(shown->text(), QString::number(total) + QStringLiteral(" %"));
        QCOMPARE(shown->palette().color(QPalette::WindowText),
            total == 100 ? QColor(Qt::black) : QColor(Qt::red));
        expectLabels(shares);
        QVERIFY(!m_window->analysis().state().SystemDataInvalid);
        // The duty cycle bars follow: a bar at 0 % flow, then 10 % .. 100 %.
        const QBarSet* bars = nullptr;
        for (QAbstractSeries* series :
            get<QChartView>(QStringLiteral("DutyChart"))->chart()->series())
            if (auto* barSeries = qobject_cast<QBarSeries*>(series))
                for (QBarSet* set : barSeries->barSets())
                    if (set->objectName() == QLatin1String("DutySeries1"))
                        bars = set;
        QVERIFY(bars);
        QCOMPARE(bars->count(), 11);
        qreal sum = 0;
        for (int i = 0; i < bars->count(); ++i)
            sum += bars->at(i);
        QCOMPARE(sum, qreal(total));

        // Leaving the duty cycle view is refused unless the total is 100.
        m_window->navigation().BitBtn3Click();
        QCOMPARE(m_services->messageKeys(),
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
        type(fields);

        energy().ComputeCostTotals();
        expectLabels(totals);

        // The savings page shows the same totals.
        energy().ComputeSavings();
        QCOMPARE(
            label(QStringLiteral("INITCOSTDRIVE")), label(QStringLiteral("TOTAL_INI_COST_DRIVE")));
        QCOMPARE(label(QStringLiteral("INITCOSTCOMPARE")),
            label(QStringLiteral("TOTAL_INI_COST_COMPARE")));
        QCOMPARE(
            label(QStringLiteral("OTHERCOSTDRIVE")), label(QStringLiteral("TOTAL_ANU_COST_DRIVE")));
        QCOMPARE(label(QStringLiteral("OTHERCOSTCOMPARE")),
            label(QStringLiteral("TOTAL_ANU_COST_COMPARE")));
        expectFiniteLabels();
    }

    // 10 HP at 50 % flow for 460 hours a year (23 % of 2000) is
    // 0.746 x 460 x 10 = 3431.6 kWh; at 10 $/kWh that costs 34,316 $.
    void energyOfOneStep()
    {
        energy().profiles().Drive.InputPower[50] = 10;
        type(texts({ "A104=10" }));
        processAll();

        expectLabels(texts({ "DRIVETOTALKWHR=3,432", "ENERGYCOSTDRIVE=34,316 $",
            "ENERGYCOSTSAVINGS=-34,316 $", "PAYBACKLABEL=More than 5 years" }));
        QCOMPARE(energy().savings().energyCostSavings, -34316.0);
        QVERIFY(!m_window->analysis().state().SystemDataInvalid);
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
        type(fields);

        processAll();

        QCOMPARE(label(QStringLiteral("PAYBACKLABEL")), payback);
        QVERIFY(qFuzzyCompare(1 + energy().savings().payback.years, 1 + years));
        QVERIFY(!m_window->analysis().state().SystemDataInvalid);
        expectFiniteLabels();
    }

    // A whole analysis: drive 10 HP and constant volume 20 HP at every flow,
    // 2000 hours, 0.1 $/kWh. Energy: 0.746 x 2000 x 10 = 14920 kWh, 1492 $;
    // constant volume twice that. Energy savings 1492, other annual savings
    // 500 - 100 = 400, so 1892 a year. Drive extra initial cost 10000 -
    // (2000 - 500) = 8500, incentive 10 x 50 = 500, payback 8000 / 1892 = 4.228.
    void savingsPage()
    {
        setFlatPower(energy().profiles().Drive, 10);
        setFlatPower(energy().profiles().ConstantVolume, 20);
        setFlatPower(energy().profiles().Cycling, 5);
        type(texts({ "R1=1", "A109=10000", "A131=2000", "A126=500", "A140=500", "A136=100",
            "A108=10", "A105=50" }));
        processAll();

        expectLabels(texts({ "DRIVETOTALKWHR=14,920", "ENERGYCOSTDRIVE=1,492 $", "DRIVEPR=10,000 $",
            "INITCOSTCOMPARE=2,000 $", "INITCOSTDRIVE=500 $", "OTHERCOSTCOMPARE=500 $",
            "OTHERCOSTDRIVE=100 $", "INITIALCOSTSAVINGS=8,500 $", "ANNUALCOSTSAVINGS=400 $",
            "ENERGYCOSTSAVINGS=1,492 $", "UTILITYINCENTIVE=500 $", "PAYBACKLABEL=4.23 Years" }));

        // The net position after 0..5 years starts at minus the extra investment
        // less the incentive, and the chart's value axis starts 10 % below it.
        const PaybackSeries& series = energy().savings().series;
        const double expected[] = { -8000, -6108, -4216, -2324, -432, 1460 };
        for (int year = 0; year <= 5; ++year)
            QVERIFY2(
                std::fabs(series[year] - expected[year]) < 1e-6, qPrintable(QString::number(year)));
        QVERIFY(energy().savings().axis.fixedMinimum);
        QVERIFY(std::fabs(energy().savings().axis.minimum + 8800) < 1e-6);
        // The payback chart shows the series.
        const QList<QPointF> points = get<QLineSeries>(QStringLiteral("PaybackChart"))->points();
        QCOMPARE(points.size(), 6);
        for (int year = 0; year <= 5; ++year)
            QVERIFY(std::fabs(points[year].y() - expected[year]) < 1e-6);

        // Against cycling (5 HP, 746 $ a year) the drive costs 746 $ more in
        // energy: 400 - 746 < 0 a year, no payback.
        type(texts({ "R2=1" }));
        energy().ComputeSavings();
        expectLabels(texts({ "ENERGYCOSTSAVINGS=-746 $", "PAYBACKLABEL=More than 5 years" }));
        QVERIFY(!m_window->analysis().state().SystemDataInvalid);
        expectFiniteLabels();
    }

    // A power that is not finite makes the data invalid; no label shows it.
    void nonFinitePower()
    {
        energy().profiles().Drive.InputPower[50] = std::numeric_limits<double>::infinity();
        energy().profiles().GuideVane.InputPower[70] = std::numeric_limits<double>::quiet_NaN();
        processAll();

        QVERIFY(m_window->analysis().state().SystemDataInvalid);
        expectFiniteLabels();
        QCOMPARE(label(QStringLiteral("PAYBACKLABEL")), QStringLiteral("More than 5 years"));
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
        m_window->engine().connectControls();
        m_window->engine().connectControls();
        auto* combo = get<QComboBox>(QStringLiteral("YearsCombo"));
        // From another item, so that the choice is a change.
        combo->setCurrentIndex(item == 0 ? 4 : 0);
        combo->setCurrentIndex(item);

        const QList<QAbstractAxis*> axes
            = get<QChartView>(QStringLiteral("PayBackChart1"))->chart()->axes(Qt::Horizontal);
        QCOMPARE(axes.size(), 1);
        auto* axis = qobject_cast<QValueAxis*>(axes.first());
        QVERIFY(axis);
        QCOMPARE(axis->max(), double(years));
        QCOMPARE(axis->min(), 0.0);
    }

    // The duty cycle view needs a complete step 2.
    void dutyCycleScreen()
    {
        type(texts({ "A122=", "A104=" }));
        m_window->navigation().DutyScreenClick();
        QCOMPARE(m_services->messageKeys(), QStringList { QStringLiteral("IDS_20") });
        QVERIFY(get(QStringLiteral("DutyCyclePanel"))->isHidden());

        m_services->clearRecords();
        type(texts({ "A122=10", "A125=50", "A104=0.1", "A101=12" }));
        m_window->navigation().DutyScreenClick();
        QCOMPARE(m_services->messageKeys(), QStringList());
        QVERIFY(!get(QStringLiteral("DutyCyclePanel"))->isHidden());
        QCOMPARE(get<QLineEdit>(QStringLiteral("A101A"))->text(), QStringLiteral("12"));
    }
};

QTEST_MAIN(tst_EnergyAndCosts)
#include "tst_EnergyAndCosts.moc"
