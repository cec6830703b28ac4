#pragma once

#include <QString>

class Analysis;
struct CurveModel;

// The consistency checks of the system data (step 2) and of the curve data
// (advanced mode), and the check note of the curve data. The curve check
// relates the design flow to the curve model's shaft power and design head.
class ConsistencyChecks
{
public:
    ConsistencyChecks(Analysis& analysis, const CurveModel& model);

    // With dialogs a failing rule shows its message.
    bool CheckSystemData(bool dialogs);
    bool CheckCurveData(bool dialogs);

    // The check note of the curve data: NOTE1, NOTE2 and BEVELNOTE; an empty text
    // hides it. `key` names the message the text comes from, if any.
    void ShowCurveNote(const QString& text, const QString& key = {});

private:
    Analysis& m_analysis;
    const CurveModel& m_curveModel;
};
