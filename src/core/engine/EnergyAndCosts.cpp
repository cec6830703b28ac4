#include "core/analysis/Analysis.h"
#include "core/app/AppState.h"
#include "core/form/AnalysisComponents.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/Energy.h"
#include "core/engine/Engine.h"
#include "core/engine/SystemProfile.h"
#include "core/text/NumberText.h"

#include <QRegularExpression>
#include <cmath>
#include <span>

// The duty cycle, the operating time, the cost totals, the savings and the
// payback on the form: the fields are read, the core computes, the labels
// of the duty cycle view, of step 4, step 5 and step 6 are written.

namespace {

// The duty cycle fields from 100 % down to 10 % flow.
constexpr const char* DutyFields[DutyStepCount]
    = { "A110", "A111", "A112", "A113", "A114", "A115", "A116", "A117", "A118", "A119" };

// A duty cycle share is read from the first five characters of its field.
constexpr int DutyTextLength = 5;

// The cost items, each block in the order in which it is added up.
constexpr const char* DriveInitialFields[] = { "A126", "A127", "A128", "A129", "A130" };
constexpr const char* CompareInitialFields[] = { "A131", "A132", "A133", "A134", "A135" };
constexpr const char* DriveAnnualFields[] = { "A136", "A137", "A138", "A139" };
constexpr const char* CompareAnnualFields[] = { "A140", "A141", "A142", "A143" };

QString fieldText(const Analysis& analysis, const char* name)
{
    return analysis.form().text(QLatin1String(name));
}

// A field as a number in the notation of the program; a text that is not a
// complete number counts with its usable start, as the entry checks take it
// (0 when there is none).
double fieldValue(const Analysis& analysis, const char* name)
{
    return TextToReal(fieldText(analysis, name)).value;
}

// A number written with a plain "." and no grouping (hours per day and weeks
// per year are shown so in every notation): its usable start, 0 when there is none.
double plainValue(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = match.captured(0).trimmed().toDouble(&ok);
    return ok ? value : 0;
}

void setLabel(Analysis& analysis, const QString& name, const QString& text)
{
    if (analysis.form().has(name))
        analysis.form().setText(name, text);
}

void setLabel(Analysis& analysis, const char* name, const QString& text)
{
    setLabel(analysis, QLatin1String(name), text);
}

// Money: the whole amount with thousands separators, a space and the
// currency symbol; without a symbol the amount alone.
QString money(double amount)
{
    const QString symbol = appState().CurrencySymbol;
    const QString figure = FormatGrouped(amount);
    return symbol.isEmpty() ? figure : figure + QLatin1Char(' ') + symbol;
}

QString message(Analysis& analysis, const char* key)
{
    return analysis.table().message(QLatin1String(key));
}

} // namespace

void Engine::ProcessDutyCycle()
{
    // The shares, from A119 (10 %) up to A110 (100 %); the field texts are cut.
    std::array<int, DutyStepCount> shares {};
    std::array<QString, DutyStepCount> shareTexts;
    for (int i = 0; i < DutyStepCount; ++i) {
        shareTexts[i] = fieldText(m_analysis, DutyFields[i]).left(DutyTextLength);
        shares[i] = TextToInteger(shareTexts[i]).value;
    }
    m_dutyCycle = dutyCycleFrom100To10(shares);
    m_dutyTotal = dutyTotal(m_dutyCycle);

    AnalysisForm& form = m_analysis.form();
    const QString total = QStringLiteral("DUTYTOTAL");
    if (form.has(total)) {
        form.setText(total, QString::number(m_dutyTotal) + QStringLiteral(" %"));
        form.setLook(total,
            dutyTotalIsComplete(m_dutyCycle) ? AnalysisForm::Look::Normal : AnalysisForm::Look::Alert);
    }
    DrawDutyCharts();

    OperatingHours hours;
    if (!readOperatingTime(hours)) {
        m_analysis.state().SystemDataInvalid = true;
        return;
    }
    m_operatingHours = hours.hours;
    const DutyHours perStep = dutyHours(m_dutyCycle, m_operatingHours);
    m_hoursAtStep = perStep.atStep;

    const QString hoursText = FormatGrouped(m_operatingHours);
    setLabel(m_analysis, "SYSTEMFLOWTOTAL", hoursText);
    const QString totalHours = hoursText + QLatin1Char(' ')
        + message(m_analysis, hours.captionedPerYear ? "IDS_92" : "IDS_93");
    setLabel(m_analysis, "TOTHOURS", totalHours);
    setLabel(m_analysis, "TOTHOURS2", totalHours);

    // The operating time table of step 5, 100 % first.
    for (int i = 0; i < DutyStepCount; ++i) {
        const int step = DutyStepCount - 1 - i; // index of the flow in the duty cycle
        const QString flow = QString::number(dutyStepFlow(step));
        setLabel(m_analysis, QStringLiteral("OT%1H").arg(flow), FormatGrouped(perStep.inTable[step]));
        setLabel(m_analysis, QStringLiteral("OT%1P").arg(flow), shareTexts[i]);
    }
}

// The operating time from the duty cycle view while it is open, otherwise
// from step 2. False when the hours are not a usable number.
bool Engine::readOperatingTime(OperatingHours& hours) const
{
    const AnalysisForm& form = m_analysis.form();
    const QString dutyView = QStringLiteral("DutyCyclePanel");
    const bool fromDutyView = form.has(dutyView) && form.shown(dutyView);
    const auto field = [&](const char* name) {
        return form.text(QLatin1String(name) + (fromDutyView ? QStringLiteral("A") : QString()));
    };
    hours = operatingHours(
        plainValue(field("A101")), TextToReal(field("A102")).value, plainValue(field("A103")));
    return hours.ok;
}

double Engine::dutyCycleTotal() const
{
    return double(m_dutyTotal);
}

void Engine::ComputeCostTotals()
{
    // Each total on its own, in the order of the step-4 table; a total that
    // fails leaves itself and those after it as they were.
    struct Block
    {
        std::span<const char* const> fields;
        std::span<double> (*amounts)(CostItems&);
        double CostTotals::*total;
        const char* label;
    };
    const Block blocks[] = {
        { DriveInitialFields, [](CostItems& c) -> std::span<double> { return c.driveInitial; },
            &CostTotals::driveInitial, "TOTAL_INI_COST_DRIVE" },
        { CompareInitialFields, [](CostItems& c) -> std::span<double> { return c.compareInitial; },
            &CostTotals::compareInitial, "TOTAL_INI_COST_COMPARE" },
        { DriveAnnualFields, [](CostItems& c) -> std::span<double> { return c.driveAnnual; },
            &CostTotals::driveAnnual, "TOTAL_ANU_COST_DRIVE" },
        { CompareAnnualFields, [](CostItems& c) -> std::span<double> { return c.compareAnnual; },
            &CostTotals::compareAnnual, "TOTAL_ANU_COST_COMPARE" },
    };
    for (const Block& block : blocks) {
        CostItems items;
        const std::span<double> amounts = block.amounts(items);
        for (std::size_t i = 0; i < block.fields.size() && i < amounts.size(); ++i)
            amounts[i] = fieldValue(m_analysis, block.fields[i]);

        const CostTotals sums = computeCostTotals(items);
        if (!sums.ok)
            return;
        m_costTotals.*block.total = sums.*block.total;
        setLabel(m_analysis, block.label, money(sums.*block.total));
    }
}

void Engine::ComputeSavings()
{
    AnalysisState& state = m_analysis.state();
    const Application application = m_analysis.application();
    SystemProfiles& profiles = m_profiles;

    // The energy of the drive and of the checked comparison system, from their
    // input power, the duty cycle and the electricity price.
    const double price = fieldValue(m_analysis, "A104");
    const AnnualEnergy drive = annualEnergy(profiles.Drive.InputPower, m_hoursAtStep, price);
    const SystemProfile* compared
        = profileOf(profiles, checkedComparisonSystem(m_analysis.form()), application);
    bool ok = drive.ok;
    if (compared) {
        const AnnualEnergy energy = annualEnergy(compared->InputPower, m_hoursAtStep, price);
        ok = ok && energy.ok;
        m_compareEnergyCost = energy.cost;
    }

    // The incentive is per unit of the power the window shows (its label reads
    // "<currency>/HP" or "<currency>/kW"), so it multiplies the motor power as shown.
    const double motorPower = fieldValue(m_analysis, "A105");
    ok = ok && toBaseUnits(application, Quantity::Power, appState().PowerUnit, motorPower).has_value();

    SavingsInput input;
    input.costs = m_costTotals;
    input.driveCost = fieldValue(m_analysis, "A109");
    input.driveEnergyCost = drive.cost;
    input.compareEnergyCost = m_compareEnergyCost;
    input.incentivePerPower = fieldValue(m_analysis, "A108");
    input.motorPower = motorPower;
    m_savings = computeSavings(input);
    if (!ok || !m_savings.ok)
        state.SystemDataInvalid = true;

    setLabel(m_analysis, "DRIVETOTALKWHR", FormatGrouped(drive.total));
    setLabel(m_analysis, "ENERGYCOSTDRIVE", money(drive.cost));
    setLabel(m_analysis, "OTHERCOSTCOMPARE", money(m_costTotals.compareAnnual));
    setLabel(m_analysis, "INITCOSTCOMPARE", money(m_costTotals.compareInitial));
    setLabel(m_analysis, "OTHERCOSTDRIVE", money(m_costTotals.driveAnnual));
    setLabel(m_analysis, "INITCOSTDRIVE", money(m_costTotals.driveInitial));
    setLabel(m_analysis, "DRIVEPR", money(input.driveCost));
    setLabel(m_analysis, "INITIALCOSTSAVINGS", money(m_savings.driveExtraInitialCost));
    setLabel(m_analysis, "ANNUALCOSTSAVINGS", money(m_savings.annualCostSavings));
    setLabel(m_analysis, "ENERGYCOSTSAVINGS", money(m_savings.energyCostSavings));
    setLabel(m_analysis, "UTILITYINCENTIVE", money(m_savings.utilityIncentive));

    QString payback;
    switch (m_savings.payback.shown) {
    case PaybackCase::Immediate:
        payback = message(m_analysis, "IDS_91");
        break;
    case PaybackCase::MoreThanFiveYears:
        payback = message(m_analysis, "IDS_90");
        break;
    case PaybackCase::Years:
        // Two decimals with a plain "." whatever the notation, halves away from zero.
        payback = FieldText(2, 0, m_savings.payback.years).chopped(1) + QLatin1Char(' ')
            + message(m_analysis, "IDS_89");
        break;
    }
    setLabel(m_analysis, "PAYBACKLABEL", payback);

    DrawPaybackChart(m_savings.series);
}

void Engine::ShowDutyCycleScreen()
{
    m_analysis.navigation().DutyScreenClick();
}

void Engine::YearsComboChange(int index)
{
    const std::optional<int> years = paybackChartYears(index);
    AnalysisForm& form = m_analysis.form();
    const QString name = QStringLiteral("PayBackChart1");
    if (!years || !form.has(name))
        return;
    ChartData chart = form.chart(name);
    chart.bottom.maximum = *years;
    // One tick a year.
    chart.bottom.tickCount = *years + 1;
    chart.bottom.dynamicTicks = false;
    form.setChart(name, chart);
}
