/*
 * Fills a designed report document with the texts, charts and a few figures of one analysis
 * window. BuildReport drives it: the header first, then FillAnalysisReport for the active
 * application. The tables at the top pair report item names with window field names; the fill
 * methods walk them, reading through shown() and writing through item() into m_report. Some state
 * passes through the report itself: fillCostDetails writes headings and lines, fillQuadrantTotals
 * blanks the quadrants without a total and settles NotDefinedLabel, and fillCharts reads that
 * label to size the cost band, so this order must hold.
 */
#include "core/report/TOVRV.h"

#include "core/analysis/Analysis.h"
#include "core/app/AppState.h"
#include "core/report/ReportLayout.h"
#include "core/settings/SettingChoices.h"
#include "core/text/NumberText.h"
#include "core/text/TranslationTable.h"

#include <QDate>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>

namespace {

// Each duty-cycle row of the summary: the flow, the main window's time
// share, hours, comparison and drive energy labels with their limit marks.
struct DutyRow
{
    const char* flow;
    const char* share;
    const char* hours;
    const char* compare;
    const char* compareMark;
    const char* drive;
    const char* driveMark;
};

// Runs from 100% down to 10%, the reverse of dutyCycle().percent, which fillDutyCycleRows indexes
// from its end. That loop runs to DutyStepCount, so the table needs at least that many rows.
const DutyRow dutyRows[] = {
    { "100%", "OT100P", "OT100H", "ENC100", "SURGE100", "END100", "SD100" },
    { "90%", "OT90P", "OT90H", "ENC90", "SURGE090", "END90", "SD090" },
    { "80%", "OT80P", "OT80H", "ENC80", "SURGE080", "END80", "SD080" },
    { "70%", "OT70P", "OT70H", "ENC70", "SURGE070", "END70", "SD070" },
    { "60%", "OT60P", "OT60H", "ENC60", "SURGE060", "END60", "SD060" },
    { "50%", "OT50P", "OT50H", "ENC50", "SURGE050", "END50", "SD050" },
    { "40%", "OT40P", "OT40H", "ENC40", "SURGE040", "END40", "SD040" },
    { "30%", "OT30P", "OT30H", "ENC30", "SURGE030", "END30", "SD030" },
    { "20%", "OT20P", "OT20H", "ENC20", "SURGE020", "END20", "SD020" },
    { "10%", "OT10P", "OT10H", "ENC10", "SURGE010", "END10", "SD010" },
};

// A line of the cost details: the amount field, its name (a caption or a
// cost name typed by the user) and the currency label beside the field.
struct CostLine
{
    // Null marks the end of a quadrant's lines: a quadrant listing fewer than five leaves the rest
    // zero-initialized, and fillCostDetails stops at the first null.
    const char* field;
    const char* name;
    const char* currency;
};

// A quarter of the cost details: its memos, the lines, and the main window's
// total with the report's total, "Total:" label, heading and underline.
struct CostQuadrant
{
    const char* names;
    const char* amounts;
    CostLine lines[5];
    const char* windowTotal;
    const char* total;
    const char* totalLabel;
    const char* heading;
    const char* underline;
};

// The first two quadrants use all five lines, the last two only four. Each window total here must
// belong to the same quadrant as its lines, because a zero total blanks them all.
const CostQuadrant costQuadrants[] = {
    { "InitialCostCurrent", "InitialCostCurrent2",
        { { "A131", "L1", "E1" }, { "A132", "L2", "E2" }, { "A133", "L3", "E3" },
            { "A134", "OTHER1_INI_C", "E4" }, { "A135", "OTHER2_INI_C", "E5" } },
        "TOTAL_INI_COST_COMPARE", "TOTAL01", "T01", "LBL01", "LN01" },
    { "InitialCostDrive", "InitialCostDrive2",
        { { "A126", "L4", "E6" }, { "A127", "L5", "E7" }, { "A128", "L6", "E8" },
            { "A129", "OTHER1_INI_D", "E9" }, { "A130", "OTHER2_INI_D", "E10" } },
        "TOTAL_INI_COST_DRIVE", "TOTAL02", "T02", "LBL02", "LN02" },
    { "AnnualCostCurrent", "AnnualCostCurrent2",
        { { "A140", "L7", "E11" }, { "A141", "OTHER1_ANU_C", "E12" },
            { "A142", "OTHER2_ANU_C", "E13" }, { "A143", "OTHER3_ANU_C", "E14" } },
        "TOTAL_ANU_COST_COMPARE", "TOTAL03", "T03", "LBL03", "LN03" },
    { "AnnualCostDrive", "AnnualCostDrive2",
        { { "A136", "L8", "E15" }, { "A137", "OTHER1_ANU_D", "E16" },
            { "A138", "OTHER2_ANU_D", "E17" }, { "A139", "OTHER3_ANU_D", "E18" } },
        "TOTAL_ANU_COST_DRIVE", "TOTAL04", "T04", "LBL04", "LN04" },
};

// The savings section: each report memo and the main window's captions it lists.
struct SavingsMemo
{
    const char* memo;
    // The lists' backing arrays live as long as this namespace-scope table, so the pointers stay
    // valid whenever the fill methods run.
    std::initializer_list<const char*> captions;
};

// The memos come in neighbouring pairs with equally many captions, first the names and then the
// values. Adding a caption to one needs its partner in the other at the same position, or the
// lines no longer match.
const SavingsMemo savingsMemos[] = {
    { "COSTSAVINGSLIST", { "COMP3", "COMP1", "COMP2" } },
    { "COSTSAVINGSLIST2", { "INITCOSTCOMPARE", "ENERGYCOSTCOMPARE", "OTHERCOSTCOMPARE" } },
    { "DRIVESYSTEMA", { "DrivePriceLabel", "DRIVE3", "DRIVE1", "DRIVE2" } },
    { "DRIVESYSTEM2", { "DRIVEPR", "INITCOSTDRIVE", "ENERGYCOSTDRIVE", "OTHERCOSTDRIVE" } },
    { "DRIVESYSTEMB", { "Save01", "Save02", "Save03", "Save04" } },
    { "DRIVESYSTEM2A",
        { "INITIALCOSTSAVINGS", "UTILITYINCENTIVE", "ENERGYCOSTSAVINGS", "ANNUALCOSTSAVINGS" } },
    { "PAYBACKMEMO", { "Simple01" } },
    { "PAYBACKMEMO2", { "PAYBACKLABEL" } },
};

// The chart choices of the report step, the chart each one places, and the
// slots they fill in order.
struct ChartChoice
{
    const char* box;
    const char* chart;
};

const ChartChoice chartChoices[] = {
    { "G1", "DutyChart3" },
    { "G2", "ControlChart2" },
    { "G3", "PowerChart1" },
    { "G4", "PowerChart2" },
    { "G5", "PayBackChart1" },
};

// Needs at least as many slots as chartChoices has rows, since all the choices may be ticked at
// once.
const char* const chartSlots[] = { "Chart1", "CHART2", "CHART3", "CHART4", "CHART5" };

// A total of nothing as the window shows money: "0", a space and the
// currency symbol (at most 12 characters); without a symbol, "0" alone, as
// the window writes it then.
QString zeroAmount()
{
    // The result is compared with window texts to tell whether a total is zero, so it must match
    // the window's money format character for character. With the symbol "EUR" it is "0 EUR". If
    // the two formats drift apart, zero totals count as real amounts.
    const QString symbol = appState().CurrencySymbol;
    return symbol.isEmpty() ? QStringLiteral("0") : (QStringLiteral("0 ") + symbol).left(12);
}

// Drops only lines of length zero: "A\n\nB" gives "A" and "B", while a line holding just a space
// is kept.
QStringList nonEmptyLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.isEmpty())
            lines << line;
    return lines;
}

} // namespace

// m_languageNumber must stay declared before m_report in the class, because members are
// initialized in declaration order and designedReport needs the number. The analysis and its form
// are held by reference and must outlive the report.
TOVRV::TOVRV(const Analysis& analysis, int language)
    : m_analysis(analysis)
    , m_form(analysis.form())
    , m_languageNumber(languageNumberFor(language))
    , m_report(designedReport(m_languageNumber))
{
}

// Returns a reference into m_report, so a caller's changes land in the document directly. The name
// must exist in the layout: the assertion names a missing one in debug builds but is compiled out
// of release builds.
ReportItem& TOVRV::item(const char* name)
{
    ReportItem* found = m_report.item(QLatin1String(name));
    Q_ASSERT_X(found, "TOVRV", name);
    return *found;
}

QString TOVRV::shown(const char* name) const
{
    return m_form.text(QLatin1String(name));
}

void TOVRV::blank(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        item(name).blank();
}

void TOVRV::FillReportHeader()
{
    const QDate today = QDate::currentDate();
    item("QDATE").enabled = true;
    if (today.isValid())
        item("QDATE").setText(QLocale::system().toString(today, QLocale::ShortFormat));
    else
        blank({ "QRLabel21", "QDATE" });

    // An empty project number blanks the caption along with the field, so no label is left
    // standing alone.
    if (!shown("QNUM").isEmpty())
        item("QNUM").setText(shown("QNUM"));
    else
        blank({ "QRLabel23", "QNUM" });

    item("QRCompanyInfo").lines.clear();
    item("PrepBy").lines.clear();
    item("PREPFOR2").lines.clear();
    // Both captions start blank and get their text back below only when their block has content.
    blank({ "PreparedByLabel", "ToLabel" });

    const SettingsWindowState& settings = appState().SettingsWindow;
    const QStringList company = settings.CompanyInfo.split(QLatin1Char('\n'));
    // Only decides whether there is any company text at all. The lines themselves come from the
    // plain split, so empty lines between them keep their place.
    const bool companyGiven = !nonEmptyLines(settings.CompanyInfo).isEmpty();
    item("QRCompanyInfo").lines = companyGiven ? company : QStringList { QString() };

    const QString customer = shown("PREPFORMEMO");
    if (!customer.isEmpty()) {
        item("ToLabel").setText(shown("To_Label"));
        QStringList& lines = item("PREPFOR2").lines;
        // Empty lines are dropped before the count, so the limit of ten applies to lines that
        // carry text; further ones are left out.
        for (const QString& line : nonEmptyLines(customer))
            if (lines.size() < 10)
                lines << line + QLatin1Char(' ');
    } else {
        item("PREPFOR2").lines = QStringList { QStringLiteral(" ") };
    }

    if (!nonEmptyLines(settings.PRBY).isEmpty()) {
        item("PrepBy").lines = settings.PRBY.split(QLatin1Char('\n'));
        // The company block gets this height only when a prepared-by block is printed; otherwise
        // it keeps the height of the design.
        item("QRCompanyInfo").geometry.setHeight(97);
        item("PreparedByLabel").setText(shown("Prepared_By_Label"));
    } else {
        item("PrepBy").lines = QStringList { QString() };
    }

    const QString logo = appState().LogoFileName;
    // Without a logo name both image items stay as designed. With a name whose file is missing or
    // cannot be read, picture stays null and the items shrink to width 0.
    if (!logo.isEmpty()) {
        QImage picture;
        if (QFileInfo::exists(logo)) {
            QImageReader reader(logo);
            picture = reader.read();
        }
        for (const char* name : { "QImg", "QImg2" }) {
            ReportItem& image = item(name);
            image.enabled = true;
            image.image = picture;
            image.geometry.setWidth(picture.isNull() ? 0 : 250);
        }
    }
}

void TOVRV::fillSystemData(double driveCost)
{
    // Names on the left, each field with its unit on the right.
    const auto fill
        = [this](const char* names, const char* values, std::initializer_list<const char*> fields) {
              QStringList& nameLines = item(names).lines;
              QStringList& valueLines = item(values).lines;
              nameLines.clear();
              valueLines.clear();
              for (const char* field : fields) {
                  const QString name = QLatin1String(field);
                  nameLines << m_form.text(name + QLatin1String("Label"));
                  valueLines << m_form.text(name) + QLatin1Char(' ')
                          + m_form.text(name + QLatin1String("Ext"));
              }
          };
    fill("DATATITLE", "DATATITLE2", { "A120", "A121", "A122", "A123" });
    fill("MOTORDATA", "MOTORDATA2", { "A105", "A106" });
    fill("DRIVEDATA", "DRIVEDATA2", { "A125", "A107" });
    // Has to follow the fill of the same two memos, which clears them first. The amount is
    // formatted anew from the parsed number instead of copying the window's text.
    if (driveCost > 0) {
        item("DRIVEDATA").lines << shown("A109Label");
        item("DRIVEDATA2").lines << FormatGrouped(driveCost) + QLatin1Char(' ') + shown("A109Ext");
    }
    fill("ELECDATA", "ELECDATA2", { "A104", "A108" });
}

void TOVRV::fillDutyCycleRows()
{
    const char* const memos[]
        = { "FLOW", "FLOWTIMEPERC", "FLOWTIMEHRS", "EnergyCompareMemo", "EnergyDriveMemo" };
    for (const char* memo : memos)
        item(memo).lines.clear();
    const DutyCycle& duty = m_analysis.engine().energy().dutyCycle();
    for (int row = 0; row < DutyStepCount; ++row) {
        // Row 0 is the 100% row and reads the last element of percent, row 1 the one before it. A
        // step without time is skipped in all five memos at once, so the remaining lines still
        // stand side by side.
        if (duty.percent[DutyStepCount - 1 - row] <= 0)
            continue;
        const DutyRow& shownRow = dutyRows[row];
        item("FLOW").lines << QLatin1String(shownRow.flow);
        item("FLOWTIMEPERC").lines << shown(shownRow.share);
        item("FLOWTIMEHRS").lines << shown(shownRow.hours);
        // The limit mark follows the value directly, with no space between them.
        item("EnergyCompareMemo").lines << shown(shownRow.compare) + shown(shownRow.compareMark);
        item("EnergyDriveMemo").lines << shown(shownRow.drive) + shown(shownRow.driveMark);
    }
}

void TOVRV::fillSavingsSection(bool withDriveCost)
{
    for (const SavingsMemo& memo : savingsMemos)
        item(memo.memo).lines.clear();
    // Without a drive cost there is nothing to compare, so captions and memos are blanked and the
    // shape behind them turns white, which does not show on white paper.
    if (!withDriveCost) {
        blank({ "EnergyLabel01", "EnergyLabel02", "EnergyLabel03", "EnergyLabel04", "EnergyLabel05",
            "EnergyLabel06", "EnergyLabel07", "CostSavings1" });
        for (const SavingsMemo& memo : savingsMemos)
            item(memo.memo).blank();
        item("QRShape6").color = Qt::white;
        return;
    }
    item("QRShape6").color = QColor(192, 192, 192);
    item("CostSavings1").setText(shown("SystemCompareLabel2"));
    for (const SavingsMemo& memo : savingsMemos)
        for (const char* caption : memo.captions)
            item(memo.memo).lines << shown(caption);
    item("EnergyLabel05").setText(shown("NoteLabel"));
}

void TOVRV::fillCostDetails(Application kind)
{
    for (const CostQuadrant& quadrant : costQuadrants) {
        item(quadrant.names).lines.clear();
        item(quadrant.amounts).lines.clear();
    }
    // All four headings are set here regardless of content; fillQuadrantTotals later blanks those
    // whose total is zero. Run the other way round, the headings would come back over empty
    // quadrants.
    item("LBL01").setText(shown("LabelL1"));
    item("LBL02").setText(shown("LabelL2"));
    item("LBL03").setText(shown("LabelL3"));
    item("LBL04").setText(shown("LabelL4"));
    for (const CostQuadrant& quadrant : costQuadrants) {
        QStringList amounts;
        for (const CostLine& line : quadrant.lines) {
            if (!line.field)
                break;
            const QString amount = shown(line.field);
            // Only the exact text "0" drops a line, and the skip comes before both appends, so
            // names and amounts keep the same number of lines.
            if (amount == QLatin1String("0"))
                continue;
            item(quadrant.names).lines << shown(line.name) + QLatin1Char(':');
            amounts << (kind == Application::Fan ? amount + QLatin1Char(' ') + shown(line.currency)
                                                 : shown(line.currency) + amount);
        }
        item(quadrant.amounts).lines << amounts;
    }
}

void TOVRV::fillQuadrantTotals()
{
    // Starts as "Not Defined" and is blanked as soon as one quadrant has a total, so it survives
    // only when all four are zero. fillCharts compares with the same literal; change both
    // together.
    item("NotDefinedLabel").setText(QStringLiteral("Not Defined"));
    const QString zero = zeroAmount();
    for (const CostQuadrant& quadrant : costQuadrants) {
        const QString total = shown(quadrant.windowTotal);
        // This is a comparison of texts, not numbers: with the symbol "$", a total of "0 $" blanks
        // the whole quadrant, including the lines fillCostDetails wrote.
        if (total != zero) {
            item(quadrant.total).setText(total);
            item(quadrant.totalLabel).setText(shown("Label187"));
            item("NotDefinedLabel").blank();
        } else {
            blank({ quadrant.total, quadrant.totalLabel, quadrant.heading, quadrant.underline,
                quadrant.names, quadrant.amounts });
        }
    }
    if (shown("DRIVEPR") != zero) {
        item("DriveCostLabel").setText(shown("A109Label"));
        item("DriveCostLabel02").setText(shown("DRIVEPR"));
    } else {
        blank({ "DriveCostLabel", "DriveCostLabel02" });
    }
}

void TOVRV::fillIncentive(Application kind)
{
    // A zero incentive removes all four labels and their line LN05, so no part of the calculation
    // is printed.
    if (shown("UTILITYINCENTIVE") == zeroAmount()) {
        blank({ "IncentiveLabel", "IncentiveLabel02", "IncentiveLabel03", "IncentiveLabel04",
            "LN05" });
        return;
    }
    const QString currency = appState().CurrencySymbol;
    const QString power = unitText(appState().PowerUnitText, m_languageNumber);
    const QString perPower = QLatin1Char('/') + power;
    item("IncentiveLabel").setText(shown("A108Label"));
    item("IncentiveLabel02").setText(shown("UTILITYINCENTIVE"));
    item("IncentiveLabel03")
        .setText(kind == Application::Fan ? currency + QLatin1Char(' ') + shown("A108") + perPower
                                          : shown("A108") + QLatin1Char(' ') + currency + perPower);
    // The multiplier beside the rate per power unit: with A105 "150" and the unit "kW" it reads
    // "X150kW".
    item("IncentiveLabel04").setText(QLatin1Char('X') + shown("A105") + power);
}

void TOVRV::fillCharts(bool withDriveCost)
{
    int placed = 0;
    for (const ChartChoice& choice : chartChoices) {
        const bool payback = QLatin1String(choice.chart) == QLatin1String("PayBackChart1");
        // The payback chart needs a drive cost, so its ticked box is ignored without one.
        if (!m_form.checked(QLatin1String(choice.box)) || (payback && !withDriveCost))
            continue;
        // The counter moves only when a chart is placed, so the slots fill without gaps: with just
        // G2 and G4 ticked, ControlChart2 goes to Chart1 and PowerChart2 to CHART2.
        ReportItem& slot = item(chartSlots[placed++]);
        slot.chart = m_form.chart(QLatin1String(choice.chart));
        slot.hasChart = true;
    }
    ReportBand& charts = *m_report.band(QStringLiteral("ChartBand"));
    // With no chart placed, the band is switched off, starts no page and has no height, so it
    // cannot leave an empty page behind.
    charts.enabled = placed > 0;
    charts.startsNewPage = placed > 0;
    charts.height = placed > 0 ? 700 : 0;
    // Reads the outcome of fillQuadrantTotals, which must have run before. A cost band without any
    // defined quadrant gets height 0.
    const bool costsDefined = item("NotDefinedLabel").text() != QLatin1String("Not Defined");
    m_report.band(QStringLiteral("CostBand"))->height = costsDefined ? 723 : 0;
}

void TOVRV::FillAnalysisReport(Application kind)
{
    // The second label wins when both carry text; when both are empty the item stays blank.
    item("SURGELABELREP").blank();
    if (!shown("SurgeLabel").isEmpty())
        item("SURGELABELREP").setText(shown("SurgeLabel"));
    if (!shown("SurgeLabel2").isEmpty())
        item("SURGELABELREP").setText(shown("SurgeLabel2"));

    // Parsed once here, the drive cost decides three things: the cost line in the drive data, the
    // whole savings section and whether the payback chart may appear.
    const double driveCost = TextToReal(shown("A109")).value;
    const bool withDriveCost = driveCost > 0;
    fillSystemData(driveCost);
    item("COMPLABEL").setText(shown("SystemName"));
    fillDutyCycleRows();

    item("TOTKWHRCOMP").setText(shown("COMPARETOTALKWHR"));
    item("TOTKWHRDRIVE").setText(shown("DRIVETOTALKWHR"));
    item("SAVINGSMONEY").setText(shown("ENERGYCOSTSAVINGS"));
    item("DUTYCYCLE").setText(shown("SYSTEMFLOWTOTAL"));
    const EnergyAndCosts& energy = m_analysis.engine().energy();
    // Comparison energy minus drive energy: 120000 against 90000 gives 30000, and the figure turns
    // negative when the drive system uses more.
    item("SAVINGSKWR")
        .setText(
            FormatGrouped(energy.selectedComparisonEnergy() - energy.profiles().Drive.TotalEnergy));

    fillSavingsSection(withDriveCost);
    fillCostDetails(kind);
    fillQuadrantTotals();
    fillIncentive(kind);
    // The export type is read while filling, so it must be set before BuildReport is called; a
    // finished report does not follow later changes.
    if (appState().LastExportType == 4) {
        item("BoxShape").geometry.setSize(QSizeF(0, 0));
    }
    fillCharts(withDriveCost);
}

std::unique_ptr<TOVRV> BuildReport(const Analysis& analysis)
{
    auto report = std::make_unique<TOVRV>(analysis, appState().Language);
    report->FillReportHeader();
    // Clears these items in case neither application is active and FillAnalysisReport never runs;
    // otherwise it fills them again.
    report->item("DUTYCYCLE").blank();
    report->item("DATATITLE").lines.clear();
    report->item("DATATITLE2").lines.clear();
    const AnalysisState& state = analysis.state();
    if (state.FanActive) {
        report->item("APPNAME").setText(
            analysis.form().text(QStringLiteral("Fan_Application_Name")));
        report->FillAnalysisReport(Application::Fan);
    }
    if (state.PumpActive) {
        report->item("APPNAME").setText(
            analysis.form().text(QStringLiteral("Pump_Application_Name")));
        report->FillAnalysisReport(Application::Pump);
    }
    return report;
}
