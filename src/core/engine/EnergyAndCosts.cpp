#include "core/engine/EnergyAndCosts.h"

#include "core/analysis/Analysis.h"
#include "core/analysis/WizardNavigation.h"
#include "core/app/AppState.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/ConsistencyChecks.h"
#include "core/engine/CurveModel.h"
#include "core/engine/Energy.h"
#include "core/engine/EngineCharts.h"
#include "core/engine/EngineFields.h"
#include "core/form/AnalysisComponents.h"
#include "core/form/AnalysisForm.h"
#include "core/services/Services.h"
#include "core/text/NumberText.h"
#include "core/text/TranslationTable.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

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

// The flow steps of the energy calculations, 100 % first, and the suffixes of
// their labels: POWER100 / SURGE100, POWER90 / SURGE090, ...
QString stepSuffix(int percent)
{
    return QString::number(percent);
}

QString paddedStepSuffix(int percent)
{
    const char digits[] = { char('0' + percent / 100 % 10), char('0' + percent / 10 % 10),
        char('0' + percent % 10) };
    return QString::fromLatin1(digits, 3);
}

// The name of the design-limit note, as the caption of its (hidden) name label gives it.
constexpr HiddenCaption DesignLimitsNote
    = { "System_Design_Limits", QT_TRANSLATE_NOOP("TFANFORM", " * = System Design Limits") };

// A number as the window shows a power, an energy or an amount: grouped and
// whole; a value that is not finite shows as 0 (it never should).
QString grouped(double x)
{
    return FormatGrouped(std::isfinite(x) ? x : 0.0);
}

} // namespace

EnergyAndCosts::EnergyAndCosts(
    Analysis& analysis, CurveModel& model, EngineCharts& charts, ConsistencyChecks& checks)
    : m_analysis(analysis)
    , m_curveModel(model)
    , m_charts(charts)
    , m_checks(checks)
{
}

void EnergyAndCosts::ProcessDutyCycle()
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
    m_charts.DrawDutyCharts();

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
        + (hours.captionedPerYear
                ? message(m_analysis, "IDS_92")
                : m_analysis.table().countedMessage(QStringLiteral("IDS_93"), m_operatingHours));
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
bool EnergyAndCosts::readOperatingTime(OperatingHours& hours) const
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

double EnergyAndCosts::dutyCycleTotal() const
{
    return double(m_dutyTotal);
}

void EnergyAndCosts::ClearLimitMarks()
{
    const EngineFields fields(m_analysis);
    fields.setCaption(QStringLiteral("SurgeLabel"), QString());
    fields.setCaption(QStringLiteral("SurgeLabel2"), QString());
    for (int percent = 100; percent >= 10; percent -= 10) {
        fields.setCaption(QStringLiteral("SURGE") + paddedStepSuffix(percent), QStringLiteral(" "));
        fields.setCaption(QStringLiteral("SD") + paddedStepSuffix(percent), QStringLiteral(" "));
    }
}

void EnergyAndCosts::ComputeSystemEnergy()
{
    AnalysisState& state = m_analysis.state();
    try {
        const EngineFields fields(m_analysis);
        const Application application = fields.application();
        const bool fan = application == Application::Fan;

        const double shaftPower = fields.base("A122", Quantity::Power);
        const double motorPower = fields.base("A105", Quantity::Power);
        // The drive power takes part in the system data checks only.
        fields.base("A125", Quantity::Power);
        const std::optional<MotorData> motor
            = motorData(shaftPower, motorPower, fields.value("A106"), fields.value("A107"));
        if (!motor)
            throw EngineFailure {};
        const double electricityPrice = fields.value("A104");

        CurveModel& model = m_curveModel;
        const bool horizontal = fields.checked("HORIZ");
        // Drawing the curves refreshed the surge line's anchor; the same
        // again here, so that the limits never depend on a stale anchor.
        updateSurgeReference(model, horizontal);

        SystemProfiles& profiles = m_profiles;
        const ProfileStatus status
            = computeSystemProfiles(application, model, horizontal, *motor, profiles);
        if (status == ProfileStatus::NegativeSystemHead) {
            askMessage(m_analysis.services(), m_analysis.table(),
                fan ? QStringLiteral("IDS_16") : QStringLiteral("IDS_17"), DialogKind::Information,
                DialogButton::Ok);
            // Back to the basic view of the system data.
            m_analysis.navigation().selectPageQuietly(1);
            fields.setShown({ "CalcPanel", "EnergySavingsPanel", "Step2" }, true);
            fields.setShown(
                { "GraphPanel", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH" }, false);
            return;
        }
        if (status != ProfileStatus::Ok)
            throw EngineFailure {};

        // Annual energy of every system the application has.
        std::vector<SystemProfile*> computed = { &profiles.Drive, &profiles.damper(application),
            &profiles.Cycling, &profiles.ConstantVolume };
        if (fan)
            computed.push_back(&profiles.GuideVane);
        for (SystemProfile* profile : computed) {
            const AnnualEnergy energy
                = annualEnergy(profile->InputPower, m_hoursAtStep, electricityPrice);
            if (!energy.ok)
                throw EngineFailure {};
            profile->AnnualEnergy = energy.perStep;
            profile->TotalEnergy = energy.total;
            profile->EnergyCost = energy.cost;
        }

        // The drive column of the energy calculations, with its limit marks.
        const SystemProfile& drive = profiles.Drive;
        ClearLimitMarks();
        m_charts.setSurgeSeriesActive(false);
        if (hasLimitFlag(drive)) {
            fields.setCaption(QStringLiteral("SurgeLabel2"), fields.nameCaption(DesignLimitsNote));
            m_charts.setSurgeSeriesActive(true);
        }
        for (int percent = 100; percent >= 10; percent -= 10) {
            const size_t step = size_t(percent / 10 - 1);
            fields.setCaption(QStringLiteral("SD") + paddedStepSuffix(percent),
                drive.LimitFlag[size_t(percent)] ? QStringLiteral("*") : QStringLiteral(" "));
            fields.setCaption(QStringLiteral("POWERD") + stepSuffix(percent),
                grouped(kilowattsFromHorsepower(drive.InputPower[size_t(percent)])));
            fields.setCaption(
                QStringLiteral("END") + stepSuffix(percent), grouped(drive.AnnualEnergy[step]));
        }
        fields.setCaption(QStringLiteral("DRIVETOTALKWHR"), grouped(drive.TotalEnergy));
        m_charts.DrawDrivePowerCharts(drive);
    } catch (const EngineFailure&) {
        if (state.PageChangeInProgress)
            askMessage(m_analysis.services(), m_analysis.table(), QStringLiteral("IDS_18"),
                DialogKind::Information, DialogButton::Ok);
        m_checks.ShowCurveNote(
            GetText(m_analysis.table(), QStringLiteral("IDS_19")), QStringLiteral("IDS_19"));
        state.SystemDataInvalid = true;
    }
}

void EnergyAndCosts::ShowComparisonSystem(ComparisonSystem system)
{
    const EngineFields fields(m_analysis);
    const Application application = fields.application();
    // A pump has no inlet guide vanes: its damper stands in for them.
    if (system == ComparisonSystem::GuideVane && application == Application::Pump)
        system = ComparisonSystem::Damper;
    const SystemProfile* profile = profileOf(m_profiles, system, application);
    if (!profile)
        return;

    fields.setCaption(
        QStringLiteral("SystemName"), fields.nameCaption(nameOf(system, application)));
    for (int percent = 100; percent >= 10; percent -= 10) {
        const size_t step = size_t(percent / 10 - 1);
        fields.setCaption(QStringLiteral("POWER") + stepSuffix(percent),
            grouped(kilowattsFromHorsepower(profile->InputPower[size_t(percent)])));
        fields.setCaption(
            QStringLiteral("ENC") + stepSuffix(percent), grouped(profile->AnnualEnergy[step]));
    }
    m_charts.DrawComparisonPowerCharts(*profile);
    fields.setCaption(QStringLiteral("COMPARETOTALKWHR"), grouped(profile->TotalEnergy));
    m_selectedComparisonEnergy = profile->TotalEnergy;
    fields.setCaption(QStringLiteral("ENERGYCOSTCOMPARE"),
        grouped(profile->EnergyCost) + QLatin1Char(' ') + appState().CurrencySymbol);

    // Outlet dampers (throttling valve) and inlet guide vanes mark the steps
    // outside the system design limits; constant volume and cycling have no
    // limits, so the marks of a system shown before them go.
    const bool marked = marksDesignLimits(system) && hasLimitFlag(*profile);
    fields.setCaption(
        QStringLiteral("SurgeLabel"), marked ? fields.nameCaption(DesignLimitsNote) : QString());
    for (int percent = 100; percent >= 10; percent -= 10)
        fields.setCaption(QStringLiteral("SURGE") + paddedStepSuffix(percent),
            marked && profile->LimitFlag[size_t(percent)] ? QStringLiteral("*")
                                                          : QStringLiteral(" "));
}

void EnergyAndCosts::R1Click()
{
    ShowComparisonSystem(ComparisonSystem::ConstantVolume);
}

void EnergyAndCosts::R2Click()
{
    ShowComparisonSystem(ComparisonSystem::Cycling);
}

void EnergyAndCosts::R4Click()
{
    ShowComparisonSystem(ComparisonSystem::Damper);
}

void EnergyAndCosts::R5Click()
{
    ShowComparisonSystem(ComparisonSystem::GuideVane);
}

double EnergyAndCosts::selectedComparisonEnergy() const
{
    return m_selectedComparisonEnergy;
}

void EnergyAndCosts::ComputeCostTotals()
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

void EnergyAndCosts::ComputeSavings()
{
    AnalysisState& state = m_analysis.state();
    const Application application = m_analysis.application();
    const SystemProfiles& profiles = m_profiles;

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
            + message(m_analysis, "IDS_89_FRACTION");
        break;
    }
    setLabel(m_analysis, "PAYBACKLABEL", payback);

    m_charts.DrawPaybackChart(m_savings.series);
}

void EnergyAndCosts::YearsComboChange(int index)
{
    if (const std::optional<int> years = paybackChartYears(index))
        m_charts.FitPaybackChart(*years);
}
