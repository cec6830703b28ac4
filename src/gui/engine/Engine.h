#pragma once

class TFANFORM;

// The engine's operations on the main window: they read the fields of the
// system data, curve data, duty cycle and costs, compute, and write the
// figures, labels and charts back.
class Engine
{
public:
    explicit Engine(TFANFORM& form);

    void Recalculate();
    void BuildCurveModel();
    void ResetCurveModel();
    void NoteSystemDataChange();
    void DrawCurves();
    void ProcessDutyCycle();
    void ComputeCostTotals();

    // The consistency checks; with dialogs a failing rule shows its message.
    bool CheckSystemData(bool dialogs);
    bool CheckCurveData(bool dialogs);

private:
    TFANFORM& m_form;
};
