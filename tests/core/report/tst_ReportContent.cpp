/*
 * Builds the report from example analyses and compares its named items with the texts and charts
 * of the form behind them. A test opens an example, sets form fields or application state, calls
 * BuildReport and reads the items back by name through lines(), text() and chartIn(). The report
 * takes its values while it is built, so changes come before that call, and a test that changes
 * something later builds again. The application state is shared by all tests; init() resets the
 * part that belongs to the settings window.
 */
#include "ReportAnalysis.h"
#include "core/engine/DutyCycle.h"
#include "core/report/TOVRV.h"
#include "core/settings/SettingChoices.h"
#include "core/text/NumberText.h"
#include "core/text/TranslationTable.h"

#include <QTest>

using namespace Qt::StringLiterals;

// What the report shows: the main window's texts at this moment, put into
// the designed places by the fill rules.
class tst_ReportContent : public QObject
{
    Q_OBJECT

private:
    // An unknown name gives a marker instead of a null pointer, so a comparison fails with a
    // readable text and the run goes on.
    static QStringList lines(const TOVRV& report, const char* name)
    {
        const ReportItem* item = report.REP1().item(QLatin1String(name));
        return item ? item->lines : QStringList { QStringLiteral("<missing>") };
    }

    // The marker is not empty, so a check that an item is blank also fails when the item does not
    // exist.
    static QString text(const TOVRV& report, const char* name)
    {
        const ReportItem* item = report.REP1().item(QLatin1String(name));
        return item ? item->text() : QStringLiteral("<missing>");
    }

    // The slot must exist, as the item is not checked for null. The reference points into the
    // report and must not outlive it.
    static const ChartData& chartIn(const TOVRV& report, const char* slot)
    {
        return report.REP1().item(QLatin1String(slot))->chart;
    }

private slots:
    // Qt Test calls this before each test and each data row. Without it the company and preparer
    // lines set in headerBlocks() would show up in the reports of later tests.
    void init() { appState().SettingsWindow = SettingsWindowState {}; }

    // A fan analysis: every block takes what the window shows.
    void aFanReportShowsTheWindowsTexts()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        const AnalysisForm& form = fan.form();
        const auto report = BuildReport(fan.analysis());
        // Reads the form by the name of the field, so the expected texts come from the same
        // example and none of them is written into the test.
        const auto shown = [&form](const char* name) {
            return form.text(QLatin1String(name));
        };

        QCOMPARE(text(*report, "APPNAME"), shown("Fan_Application_Name"));
        QCOMPARE(text(*report, "COMPLABEL"), shown("SystemName"));
        QCOMPARE(lines(*report, "DATATITLE"),
            (QStringList {
                shown("A120Label"), shown("A121Label"), shown("A122Label"), shown("A123Label") }));
        // A value and its unit are two fields of the form and one line of the report, joined by a
        // space.
        QCOMPARE(lines(*report, "DATATITLE2").first(),
            shown("A120") + QLatin1Char(' ') + shown("A120Ext"));
        QCOMPARE(lines(*report, "MOTORDATA2").last(),
            shown("A106") + QLatin1Char(' ') + shown("A106Ext"));
        QCOMPARE(text(*report, "TOTKWHRCOMP"), shown("COMPARETOTALKWHR"));
        QCOMPARE(text(*report, "TOTKWHRDRIVE"), shown("DRIVETOTALKWHR"));
        QCOMPARE(text(*report, "SAVINGSMONEY"), shown("ENERGYCOSTSAVINGS"));
        QCOMPARE(text(*report, "DUTYCYCLE"), shown("SYSTEMFLOWTOTAL"));
        QCOMPARE(lines(*report, "PAYBACKMEMO2"), QStringList { shown("PAYBACKLABEL") });

        // The one figure the report computes: the annual energy saving.
        const EnergyAndCosts& energy = fan.analysis().engine().energy();
        // Comparison less drive: 120000 against 80000 would be a saving of 40000, then formatted
        // with grouping. The check after it rules out that both sides agree only because both are
        // blank.
        QCOMPARE(text(*report, "SAVINGSKWR"),
            FormatGrouped(energy.selectedComparisonEnergy() - energy.profiles().Drive.TotalEnergy));
        QVERIFY(!text(*report, "SAVINGSKWR").isEmpty());

        // One duty row for each flow step with a share, from 100 % down.
        const DutyCycle& duty = energy.dutyCycle();
        QStringList flows;
        QStringList shares;
        QStringList driveEnergy;
        // The steps are walked from the highest down because the report lists them that way. Steps
        // without a share are passed over in all three lists, which keeps their rows side by side.
        for (int step = DutyStepCount - 1; step >= 0; --step) {
            if (duty.percent[step] <= 0)
                continue;
            const int flow = dutyStepFlow(step);
            flows << QStringLiteral("%1%").arg(flow);
            shares << form.text(QStringLiteral("OT%1P").arg(flow));
            // The flow is part of the field names: 90 reads OT90P, END90 and SD090, the last one
            // padded to three digits. Amount and unit are joined without a space here.
            driveEnergy << form.text(QStringLiteral("END%1").arg(flow))
                    + form.text(QStringLiteral("SD%1").arg(flow, 3, 10, QLatin1Char('0')));
        }
        // With a single row neither the order nor the skipping of steps would be tested.
        QVERIFY(flows.size() > 1);
        QCOMPARE(lines(*report, "FLOW"), flows);
        QCOMPARE(lines(*report, "FLOWTIMEPERC"), shares);
        QCOMPARE(lines(*report, "EnergyDriveMemo"), driveEnergy);

        // Every chart chosen, in slot order, from the form's chart data.
        QCOMPARE(chartIn(*report, "Chart1"), form.chart(QStringLiteral("DutyChart3")));
        QCOMPARE(chartIn(*report, "CHART2"), form.chart(QStringLiteral("ControlChart2")));
        QCOMPARE(chartIn(*report, "CHART5"), form.chart(QStringLiteral("PayBackChart1")));
        QVERIFY(!chartIn(*report, "CHART3").series.isEmpty());
        // The three pages hold with all five charts chosen.
        QCOMPARE(layoutPages(report->REP1()).size(), 3);
    }

    // The pump report joins amounts and currency the other way round.
    void aPumpReportJoinsCurrencyFirst()
    {
        ReportAnalysis pump(QStringLiteral("chilled-water-pump-throttling-valve.DMC"));
        QVERIFY(pump.ready());
        AnalysisForm& form = pump.form();
        // These fields have to be set before the report is built. The incentive must not be a zero
        // amount, since that would blank the incentive lines checked below.
        form.setText(QStringLiteral("A126"), QStringLiteral("1500"));
        form.setText(QStringLiteral("A108"), QStringLiteral("50"));
        form.setText(QStringLiteral("UTILITYINCENTIVE"), QStringLiteral("500 $"));
        const auto report = BuildReport(pump.analysis());
        QCOMPARE(text(*report, "APPNAME"), form.text(QStringLiteral("Pump_Application_Name")));
        // Here the currency text comes first and without a space, giving E6 followed directly by
        // 1500, where the fan report puts the amount first.
        QVERIFY(lines(*report, "InitialCostDrive2")
                    .contains(form.text(QStringLiteral("E6")) + QStringLiteral("1500")));
        // The power unit as the report's language spells it ("л. с.").
        const QString power
            = unitText(appState().PowerUnitText, languageNumberFor(appState().Language));
        // An empty unit would let the two comparisons below pass with the unit missing on both
        // sides.
        QVERIFY(!power.isEmpty());
        QCOMPARE(text(*report, "IncentiveLabel03"),
            QStringLiteral("50 ") + appState().CurrencySymbol + QLatin1Char('/') + power);
        QCOMPARE(text(*report, "IncentiveLabel04"),
            QLatin1Char('X') + form.text(QStringLiteral("A105")) + power);
    }

    // The customer block: non-empty lines only, at most ten, each with a
    // space at its end; company lines that are all empty count as none.
    void headerBlocks()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        QStringList customer;
        for (int i = 1; i <= 14; ++i)
            customer << QStringLiteral("line %1").arg(i) << QString();
        fan.form().setText(QStringLiteral("PREPFORMEMO"), customer.join(QLatin1Char('\n')));
        // Nothing but line breaks: the block must come out as one empty line, not as three.
        appState().SettingsWindow.CompanyInfo = QStringLiteral("\n\n");
        appState().SettingsWindow.PRBY = QStringLiteral("A. Engineer\nVelmora");
        fan.form().setText(QStringLiteral("QNUM"), QString());

        const auto report = BuildReport(fan.analysis());
        const QStringList block = lines(*report, "PREPFOR2");
        QCOMPARE(block.size(), 10);
        QCOMPARE(block.first(), QStringLiteral("line 1 "));
        QCOMPARE(block.last(), QStringLiteral("line 10 "));
        QCOMPARE(lines(*report, "QRCompanyInfo"), QStringList { QString() });
        // Unlike the customer lines, the preparer's lines are taken without a space at the end.
        QCOMPARE(lines(*report, "PrepBy"), (QStringList { u"A. Engineer"_s, u"Velmora"_s }));
        QCOMPARE(
            text(*report, "PreparedByLabel"), fan.form().text(QStringLiteral("Prepared_By_Label")));
        // The company block has this height even though it has no text.
        QCOMPARE(report->REP1().item(QStringLiteral("QRCompanyInfo"))->geometry.height(), 97.0);
        // No project: its caption and value are blank.
        QVERIFY(text(*report, "QRLabel23").isEmpty());
        QVERIFY(text(*report, "QNUM").isEmpty());
        QVERIFY(!text(*report, "QDATE").isEmpty());
    }

    // A missing logo file leaves no room for a logo; no setting keeps the design.
    void aMissingLogoTakesNoRoom()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        // A path that does not exist is a different case from no path at all: the first takes the
        // width of the logo away, the second leaves it at the designed 250.
        appState().LogoFileName = QStringLiteral("/nonexistent/logo.png");
        auto report = BuildReport(fan.analysis());
        QCOMPARE(report->REP1().item(QStringLiteral("QImg"))->geometry.width(), 0.0);
        appState().LogoFileName.clear();
        report = BuildReport(fan.analysis());
        QCOMPARE(report->REP1().item(QStringLiteral("QImg"))->geometry.width(), 250.0);
    }

    // Cost lines: a field reading exactly "0" leaves its line out.
    void costLinesCompareText()
    {
        // The rule looks at the text and not at the number: "0" drops the line, while "0.00" is
        // kept although it is worth nothing. Of the five fields only A132 and A133 are left, which
        // give the captions L2 and L3 and the amounts with E2 and E3.
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        AnalysisForm& form = fan.form();
        form.setText(QStringLiteral("A131"), QStringLiteral("0"));
        form.setText(QStringLiteral("A132"), QStringLiteral("0.00"));
        form.setText(QStringLiteral("A133"), QStringLiteral("2500"));
        form.setText(QStringLiteral("A134"), QStringLiteral("0"));
        form.setText(QStringLiteral("A135"), QStringLiteral("0"));
        // The total must not read as zero, or the whole quadrant would be blanked and no cost line
        // would be left to compare.
        form.setText(QStringLiteral("TOTAL_INI_COST_COMPARE"), QStringLiteral("2 500 $"));
        const auto report = BuildReport(fan.analysis());
        QCOMPARE(lines(*report, "InitialCostCurrent"),
            (QStringList { form.text(QStringLiteral("L2")) + QLatin1Char(':'),
                form.text(QStringLiteral("L3")) + QLatin1Char(':') }));
        // Captions and amounts are two separate memos read side by side, so a line left out of one
        // has to be left out of the other.
        QCOMPARE(lines(*report, "InitialCostCurrent2"),
            (QStringList { QStringLiteral("0.00 ") + form.text(QStringLiteral("E2")),
                QStringLiteral("2500 ") + form.text(QStringLiteral("E3")) }));
    }

    // Without a drive cost: no drive-cost line, an empty unframed savings
    // section, and no payback chart even when it is chosen.
    void noDriveCostNoSavingsSection()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        fan.form().setText(QStringLiteral("A109"), QStringLiteral("0"));
        const auto report = BuildReport(fan.analysis());
        QCOMPARE(lines(*report, "DRIVEDATA").size(), 2);
        // The emptied memo holds one line with a single space, not an empty list.
        QCOMPARE(lines(*report, "PAYBACKMEMO2"), QStringList { QStringLiteral(" ") });
        QVERIFY(text(*report, "EnergyLabel01").isEmpty());
        // The frame stays in the report but is drawn in white, so it does not show on the paper.
        QCOMPARE(report->REP1().item(QStringLiteral("QRShape6"))->color, QColor(Qt::white));
        // The fourth slot still has its chart, so the missing drive cost removes the payback chart
        // alone. Its box was not unticked here.
        QVERIFY(!report->REP1().item(QStringLiteral("CHART4"))->chart.series.isEmpty());
        QVERIFY(!report->REP1().item(QStringLiteral("CHART5"))->hasChart);
    }

    // The chosen charts fill the slots in order, without gaps; no chart, no chart page.
    void chosenChartsFillTheSlots()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        AnalysisForm& form = fan.form();
        // With G1, G3 and G5 off, the second and fourth chart remain. They move up into the first
        // and second slot, and the third stays without a chart.
        for (const char* box : { "G1", "G3", "G5" })
            form.setChecked(QLatin1String(box), false);
        auto report = BuildReport(fan.analysis());
        QCOMPARE(chartIn(*report, "Chart1"), form.chart(QStringLiteral("ControlChart2")));
        QCOMPARE(chartIn(*report, "CHART2"), form.chart(QStringLiteral("PowerChart2")));
        QVERIFY(!report->REP1().item(QStringLiteral("CHART3"))->hasChart);
        QVERIFY(report->REP1().band(QStringLiteral("ChartBand"))->enabled);

        for (const char* box : { "G2", "G4" })
            form.setChecked(QLatin1String(box), false);
        // The first report does not follow the form, so the change needs a new one. The band is
        // then both disabled and without height.
        report = BuildReport(fan.analysis());
        QVERIFY(!report->REP1().band(QStringLiteral("ChartBand"))->enabled);
        QCOMPARE(report->REP1().band(QStringLiteral("ChartBand"))->height, 0.0);
    }

    // Quadrant totals of nothing ("0 <currency>", or "0" as the window shows
    // money without a currency symbol) blank their quadrant; all four leave
    // the cost details out.
    void zeroTotalsLeaveTheCostDetailsOut_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("zero");
        QTest::newRow("dollar") << u"$"_s << u"0 $"_s;
        QTest::newRow("no symbol") << QString() << u"0"_s;
    }

    void zeroTotalsLeaveTheCostDetailsOut()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, zero);
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        // The symbol decides which text counts as nothing: "0 $" with the dollar, a bare "0"
        // without a symbol. It is set before the build together with the matching totals.
        appState().CurrencySymbol = symbol;
        AnalysisForm& form = fan.form();
        // First only the comparison's initial cost and the incentive are nothing. The drive's
        // total keeps its quadrant, which shows that each is blanked on its own and that the band
        // keeps its full height of 723.
        form.setText(QStringLiteral("TOTAL_INI_COST_COMPARE"), zero);
        form.setText(QStringLiteral("TOTAL_INI_COST_DRIVE"), u"3 100"_s);
        form.setText(QStringLiteral("UTILITYINCENTIVE"), zero);
        auto report = BuildReport(fan.analysis());
        QVERIFY(text(*report, "TOTAL01").isEmpty());
        QVERIFY(text(*report, "LBL01").isEmpty());
        QCOMPARE(lines(*report, "InitialCostCurrent"), QStringList { QStringLiteral(" ") });
        QCOMPARE(text(*report, "TOTAL02"), u"3 100"_s);
        QVERIFY(text(*report, "IncentiveLabel03").isEmpty());
        QCOMPARE(report->REP1().band(QStringLiteral("CostBand"))->height, 723.0);

        // The comparison's initial cost is still zero from above, so these three make all four
        // totals nothing. Only then does the band lose its height and the "Not Defined" text
        // appear.
        for (const char* total :
            { "TOTAL_INI_COST_DRIVE", "TOTAL_ANU_COST_COMPARE", "TOTAL_ANU_COST_DRIVE" })
            form.setText(QLatin1String(total), zero);
        report = BuildReport(fan.analysis());
        QCOMPARE(text(*report, "NotDefinedLabel"), QStringLiteral("Not Defined"));
        QCOMPARE(report->REP1().band(QStringLiteral("CostBand"))->height, 0.0);
    }

    // Built for the RTF export, the cost details lose their frame.
    void theRtfExportHasNoCostFrame()
    {
        ReportAnalysis fan(QStringLiteral("supply-fan-outlet-dampers.DMC"));
        QVERIFY(fan.ready());
        appState().LastExportType = 4;
        const auto report = BuildReport(fan.analysis());
        // The type is read during the build and can be put back at once. This stands before the
        // comparison because a failing QCOMPARE leaves the function, and the tests after it would
        // then build their reports for RTF.
        appState().LastExportType = 0;
        QCOMPARE(report->REP1().item(QStringLiteral("BoxShape"))->geometry.size(), QSizeF(0, 0));
        // A second report built with the type back at 0 has its frame again, so the missing frame
        // above came from the export type and not from the example.
        QCOMPARE(
            BuildReport(fan.analysis())->REP1().item(QStringLiteral("BoxShape"))->geometry.width(),
            720.0);
    }
};

// Items and page layout are compared here without painting anything, so a core application without
// a GUI is enough.
QTEST_GUILESS_MAIN(tst_ReportContent)
#include "tst_ReportContent.moc"
