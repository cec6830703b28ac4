#pragma once

#include "core/engine/ComparisonSystem.h"
#include "core/engine/CostTotals.h"
#include "core/engine/CurveModel.h"
#include "core/engine/DutyCycle.h"
#include "core/engine/Savings.h"
#include "core/engine/SystemProfile.h"

#include <QString>
#include <array>


class Analysis;

// The engine's operations on the analysis form: they read the fields of the
// system data, curve data, duty cycle and costs, compute, and write the
// figures, labels and charts back.
class Engine
{
public:
    explicit Engine(Analysis& analysis);

    // The curve model, when its curve values are derived again, and the power
    // and energy of the drive and of every comparison system.
    CurveModel& curveModel() { return m_curveModel; }
    const CurveModel& curveModel() const { return m_curveModel; }
    CurveChangeState& curveChange() { return m_curveChange; }
    SystemProfiles& profiles() { return m_profiles; }
    const SystemProfiles& profiles() const { return m_profiles; }

    void Recalculate();
    void BuildCurveModel();
    void ResetCurveModel();
    void NoteSystemDataChange();
    void DrawCurves();
    void ProcessDutyCycle();
    void ComputeCostTotals();

    // Shows a comparison system on step 5.
    void ShowComparisonSystem(ComparisonSystem system);
    void R1Click(); // constant volume
    void R2Click(); // cycling
    void R4Click(); // outlet dampers, for a pump the throttling valve
    void R5Click(); // inlet guide vanes
    // The figures of the Energy Savings page, the payback and its chart.
    void ComputeSavings();
    // The total of the ten duty cycle percentages as last processed.
    double dutyCycleTotal() const;

    // The consistency checks; with dialogs a failing rule shows its message.
    bool CheckSystemData(bool dialogs);
    bool CheckCurveData(bool dialogs);

    // The check note of the curve data: NOTE1, NOTE2 and BEVELNOTE; an empty text
    // hides it. `key` names the message the text comes from, if any.
    void ShowCurveNote(const QString& text, const QString& key = {});

    // The fill of every chart and the buttons of the graphs.
    // The duty cycle bars of DutyChart, DutyCycleChart and DutyChart3 from
    // the fields A110..A119; DutySeries2 shows whether they add up to 100 %.
    void DrawDutyCharts();
    // The drive series of the power and energy charts from the drive profile;
    // the surge series active only while the drive leaves its design limits.
    void DrawDrivePowerCharts();
    // The comparison series of the power and energy charts of a system; None
    // takes the checked one.
    void DrawComparisonPowerCharts(ComparisonSystem system = ComparisonSystem::None);
    // The payback chart: the net savings after 0..5 years, with its value axis.
    void DrawPaybackChart(const std::array<double, 6>& series);
    // Clears the curve, control curve and surge series of the four curve
    // charts and gives their axes the start range and the pressure unit.
    void ClearCurveCharts();
    // The pressure axis of the four curve charts in the unit the fields show.
    void TitleCurveCharts();
    void setSurgeSeriesActive(bool active);
    void GraphClick(); // BitBtn29, GraphStep6, GraphButton
    void GraphStep5Click(); // GraphStep5
    void ZoomGraphClick(); // BitBtn37 and a click on Chart1
    void BitBtn36Click(); // back from the enlarged graph

    // Gives the commands of the curve-shape check box (HORIZ), the comparison
    // system buttons (R1, R2, R4, R5), the graph buttons above, DrawIt and a
    // click on Chart1, and follows the payback years (YearsCombo). Safe to
    // call again.
    void connectControls();
    // Stores the design head and shaft power as entered, without marking a change
    // (after an analysis file was read, so that its curve values are kept).
    void RememberSystemData();
    // The texts of the curve data fields A144..A159 in white (hidden) and back.
    void HideAdvancedFieldText();
    void ShowAdvancedFieldText();
    // Refits and redraws the curve when the curve at point 1 turns (not) horizontal.
    void HORIZClick();
    // The power of the drive and of every comparison system at part flow, the
    // annual energy, and the drive column of the energy calculations.
    void ComputeSystemEnergy();
    // Empties the design-limit notes and marks of the energy calculations.
    void ClearLimitMarks();
    // The annual energy (kWh) of the comparison system shown last.
    double selectedComparisonEnergy() const;

private:
    bool m_yearsFollowed = false;
    double m_selectedComparisonEnergy = 0;

public:
    // The duty cycle, operating time, cost totals, savings and payback.
    // The duty cycle view (BitBtn6 and a click on the step-2 duty chart).
    void ShowDutyCycleScreen();
    // The years shown by the payback chart: item 0..4 of YearsCombo is 1..5 years.
    void YearsComboChange(int index);
    // The duty cycle and the operating hours as last processed.
    const DutyCycle& dutyCycle() const { return m_dutyCycle; }
    qint32 operatingHoursPerYear() const { return m_operatingHours; }
    // The hours per year at 10 %, 20 %, ..., 100 % flow: what the annual energy is weighted with.
    const std::array<double, DutyStepCount>& hoursAtStep() const { return m_hoursAtStep; }
    // The four cost totals as last computed.
    const CostTotals& costTotals() const { return m_costTotals; }
    // The savings and payback as last computed, with the cumulative savings
    // after 0..5 years and the value axis of the payback chart.
    const Savings& savings() const { return m_savings; }
    const PaybackSeries& currentPaybackSeries() const { return m_savings.series; }
    const PaybackAxis& currentPaybackAxis() const { return m_savings.axis; }

private:
    bool readOperatingTime(OperatingHours& hours) const;
    DutyCycle m_dutyCycle;
    qint64 m_dutyTotal = 0;
    qint32 m_operatingHours = 0;
    std::array<double, DutyStepCount> m_hoursAtStep {};
    CostTotals m_costTotals;
    double m_compareEnergyCost = 0;
    Savings m_savings;
    CurveModel m_curveModel;
    CurveChangeState m_curveChange;
    SystemProfiles m_profiles;

    Analysis& m_analysis;
};
