#pragma once

#include "core/engine/ConsistencyChecks.h"
#include "core/engine/CurveModel.h"
#include "core/engine/CurveReset.h"
#include "core/engine/EnergyAndCosts.h"
#include "core/engine/EngineCharts.h"
#include "core/engine/PlausibilityNote.h"

class Analysis;

// The engine on the analysis form: the curve model with its recalculation,
// and its parts, which all work on that model: the consistency checks, the
// charts, and the energy and costs.
class Engine
{
public:
    explicit Engine(Analysis& analysis);

    // The curve model, when its curve values are derived again.
    CurveModel& curveModel() { return m_curveModel; }
    const CurveModel& curveModel() const { return m_curveModel; }
    CurveChangeState& curveChange() { return m_curveChange; }

    ConsistencyChecks& checks() { return m_checks; }
    EngineCharts& charts() { return m_charts; }
    EnergyAndCosts& energy() { return m_energy; }
    const EnergyAndCosts& energy() const { return m_energy; }
    // Our own notes beside the data: the curve data reset with its undo, and
    // the figures that look wrong.
    CurveReset& curveReset() { return m_curveReset; }
    PlausibilityNote& plausibility() { return m_plausibility; }
    // Sets the notes' texts again in the language of the texts.
    void retranslateNotes();

    void Recalculate();
    void BuildCurveModel();
    void ResetCurveModel();
    void NoteSystemDataChange();
    // Stores the design head and shaft power as entered, without marking a change
    // (after an analysis file was read, so that its curve values are kept).
    void RememberSystemData();
    // The texts of the curve data fields A144..A159 in white (hidden) and back.
    void HideAdvancedFieldText();
    void ShowAdvancedFieldText();
    // Refits and redraws the curve when the curve at point 1 turns (not) horizontal.
    void HORIZClick();

    // Gives the commands of the curve-shape check box (HORIZ), the comparison
    // system buttons (R1, R2, R4, R5), the graph buttons, DrawIt and a click
    // on Chart1, and follows the payback years (YearsCombo). Safe to call again.
    void connectControls();

private:
    void recalculateAnalysis();

    Analysis& m_analysis;
    CurveModel m_curveModel;
    CurveChangeState m_curveChange;
    ConsistencyChecks m_checks;
    EngineCharts m_charts;
    EnergyAndCosts m_energy;
    CurveReset m_curveReset;
    PlausibilityNote m_plausibility;
    bool m_yearsFollowed = false;
};
