#pragma once

#include "core/engine/Payback.h"

class Analysis;
struct CurveModel;
struct SystemProfile;

// The fill of the analysis's charts from the engine's values: the curves of
// the curve model, the duty cycle, the power and energy of the drive and of a
// comparison system, the payback; and the buttons that show the graphs.
class EngineCharts
{
public:
    EngineCharts(Analysis& analysis, CurveModel& model);

    // The fan curve, the surge line and the control curve of the four curve
    // charts; the heads of the curve model are read again on the way (DrawIt).
    void DrawCurves();
    // The duty cycle bars of DutyChart, DutyCycleChart and DutyChart3 from
    // the fields A110..A119; DutySeries2 shows whether they add up to 100 %.
    void DrawDutyCharts();
    // The drive series of the power and energy charts; the surge series
    // active only while the drive leaves its design limits.
    void DrawDrivePowerCharts(const SystemProfile& drive);
    // The comparison series of the power and energy charts, named as SystemName.
    void DrawComparisonPowerCharts(const SystemProfile& profile);
    // The payback chart: the net savings after 0..5 years, with its value axis.
    // The years axis shows the years chosen in YearsCombo.
    void DrawPaybackChart(const PaybackSeries& series);
    // The years axis from 0 to the given years, one tick a year, and the
    // money axis fitted to the savings of those years.
    void FitPaybackChart(int years);
    // Clears the curve, control curve and surge series of the four curve
    // charts and gives their axes the start range and the pressure unit.
    void ClearCurveCharts();
    // The axes of the curve charts in the units the fields show: the pressure
    // of all four, the flow of the two that do not show it in percent.
    void TitleCurveCharts();
    void setSurgeSeriesActive(bool active);

    void GraphClick(); // BitBtn29, GraphStep6, GraphButton
    void GraphStep5Click(); // GraphStep5
    void ZoomGraphClick(); // BitBtn37 and a click on Chart1
    void BitBtn36Click(); // back from the enlarged graph

private:
    Analysis& m_analysis;
    CurveModel& m_curveModel;
};
