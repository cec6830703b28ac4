#pragma once

struct AppState;

// Every item of the global state gets its start value: the program's state,
// and the curve-fit matrices.
void resetGlobalState();

// The global state as it was when `state` was taken from a started program:
// the program's state from it, the curve-fit matrices at their start values.
// Cheaper than a reset followed by the copy: the reset asks the system for
// the program's folders.
void restoreGlobalState(const AppState& state);
