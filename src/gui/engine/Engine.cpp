#include "engine/Engine.h"

// The computations arrive with the engine; until then every operation leaves
// the window as it is.

Engine::Engine(TFANFORM& form)
    : m_form(form)
{
}

void Engine::Recalculate() { }
void Engine::BuildCurveModel() { }
void Engine::ResetCurveModel() { }
void Engine::NoteSystemDataChange() { }
void Engine::DrawCurves() { }
void Engine::ProcessDutyCycle() { }
void Engine::ComputeCostTotals() { }
void Engine::ShowComparisonSystem(int) { }
void Engine::ComputeSavings() { }

double Engine::dutyCycleTotal() const
{
    return 100;
}
