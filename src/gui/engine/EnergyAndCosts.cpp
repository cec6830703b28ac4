#include "engine/Engine.h"

// The duty cycle, annual energy, cost totals, savings and payback on the window.

void Engine::ProcessDutyCycle() { }
void Engine::ComputeCostTotals() { }
void Engine::ComputeSavings() { }

double Engine::dutyCycleTotal() const
{
    return 100;
}
