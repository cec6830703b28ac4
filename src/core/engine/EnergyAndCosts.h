#pragma once

#include "core/engine/ComparisonSystem.h"
#include "core/engine/CostTotals.h"
#include "core/engine/DutyCycle.h"
#include "core/engine/Savings.h"
#include "core/engine/SystemProfile.h"

#include <QtGlobal>
#include <array>

class Analysis;
class ConsistencyChecks;
class EngineCharts;
struct CurveModel;

// The duty cycle and the operating time, the power and annual energy of the
// drive and of every comparison system, the cost totals, the savings and the
// payback: the fields are read, the engine computes, and the labels of the
// duty cycle view, of step 4, step 5 and step 6 and their charts are written.
class EnergyAndCosts
{
public:
    EnergyAndCosts(
        Analysis& analysis, CurveModel& model, EngineCharts& charts, ConsistencyChecks& checks);

    // The duty cycle, its total and the operating time with the hours at each
    // flow step, and the operating time table of step 5.
    void ProcessDutyCycle();
    // The power of the drive and of every comparison system at part flow, the
    // annual energy, and the drive column of the energy calculations.
    void ComputeSystemEnergy();

    // Shows a comparison system on step 5.
    void ShowComparisonSystem(ComparisonSystem system);
    void R1Click(); // constant volume
    void R2Click(); // cycling
    void R4Click(); // outlet dampers, for a pump the throttling valve
    void R5Click(); // inlet guide vanes

    // The four cost totals of step 4.
    void ComputeCostTotals();
    // The figures of the Energy Savings page, the payback and its chart.
    void ComputeSavings();
    // The years shown by the payback chart: item 0..4 of YearsCombo is 1..5 years.
    void YearsComboChange(int index);

    // The duty cycle, its total and the operating hours as last processed.
    const DutyCycle& dutyCycle() const { return m_dutyCycle; }
    double dutyCycleTotal() const;
    qint32 operatingHoursPerYear() const { return m_operatingHours; }
    // The hours per year at 10 %, 20 %, ..., 100 % flow: what the annual energy is weighted with.
    const std::array<double, DutyStepCount>& hoursAtStep() const { return m_hoursAtStep; }
    // The power and energy of the drive and of every comparison system.
    SystemProfiles& profiles() { return m_profiles; }
    const SystemProfiles& profiles() const { return m_profiles; }
    // The annual energy (kWh) of the comparison system shown last.
    double selectedComparisonEnergy() const;
    // The savings and payback as last computed, with the cumulative savings
    // after 0..5 years and the value axis of the payback chart.
    const Savings& savings() const { return m_savings; }

private:
    bool readOperatingTime(OperatingHours& hours) const;
    // Empties the design-limit notes and marks of the energy calculations.
    void ClearLimitMarks();

    Analysis& m_analysis;
    CurveModel& m_curveModel;
    EngineCharts& m_charts;
    ConsistencyChecks& m_checks;

    DutyCycle m_dutyCycle;
    qint64 m_dutyTotal = 0;
    qint32 m_operatingHours = 0;
    std::array<double, DutyStepCount> m_hoursAtStep {};
    SystemProfiles m_profiles;
    double m_selectedComparisonEnergy = 0;
    CostTotals m_costTotals;
    double m_compareEnergyCost = 0;
    Savings m_savings;
};
