#include "engine/Engine.h"

// The curve model and the comparison systems on the window: reading the
// system and curve data, recalculating, showing the chosen comparison system.

Engine::Engine(TFANFORM& form)
    : m_form(form)
{
}

void Engine::Recalculate() { }
void Engine::BuildCurveModel() { }
void Engine::ResetCurveModel() { }
void Engine::NoteSystemDataChange() { }
void Engine::ShowComparisonSystem(int) { }
