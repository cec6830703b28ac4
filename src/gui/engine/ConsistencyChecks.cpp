#include "engine/Engine.h"

// The consistency checks of the system data and of the curve data.

bool Engine::CheckSystemData(bool)
{
    return true;
}

bool Engine::CheckCurveData(bool)
{
    return true;
}

void Engine::ShowCurveNote(const QString&) { }
