/*
 * Puts the program's shared state and matrices back to a known starting point.
 */
#include "core/analysis/GlobalState.h"

#include "core/app/AppState.h"
#include "core/app/Matrix.h"

void resetGlobalState()
{
    resetAppState();
    resetMatrices();
}

void restoreGlobalState(const AppState& state)
{
    appState() = state;
    resetMatrices();
}
