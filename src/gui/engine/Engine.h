#pragma once

class QString;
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

    // Shows the chosen comparison system (1, 2, 4 or 5 for R1, R2, R4, R5) on step 5.
    void ShowComparisonSystem(int system);
    // The figures of the Energy Savings page, the payback and its chart.
    void ComputeSavings();
    // The total of the ten duty cycle percentages as last processed.
    double dutyCycleTotal() const;

    // The consistency checks; with dialogs a failing rule shows its message.
    bool CheckSystemData(bool dialogs);
    bool CheckCurveData(bool dialogs);

    // The check note of the curve data: NOTE1, NOTE2 and BEVELNOTE; an empty text hides it.
    void ShowCurveNote(const QString& text);

private:
    TFANFORM& m_form;
};
