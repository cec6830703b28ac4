#include "engine/Engine.h"

// The charts of the main window: curves, duty cycle, power, energy and payback.

void Engine::DrawCurves() { }
